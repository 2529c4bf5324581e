#pragma once
// The weighted pick's data: items that carry a rate, pools of them by id, and what each
// gacha id rewards. The readers are filled by whoever owns the tables; nothing loads them
// on its own.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Base::Gacha {

class IGachaItem {
  public:
    virtual ~IGachaItem() = default;
    virtual float GetRate() const = 0;
};

class IGachaPool {
  public:
    virtual ~IGachaPool() = default;
    virtual int GetPoolCount() const = 0;
};

struct GachaItem {
    std::string gachaId;
    std::string rarity;
    std::string rewards;
};

}  // namespace Base::Gacha

namespace Base::Gacha::GachaData {

using GachaPool = std::vector<std::shared_ptr<IGachaItem>>;

// One entry of a pool: the gacha id it stands for and its weight.
class GachaPoolData : public IGachaItem {
  public:
    GachaPoolData() = default;
    GachaPoolData(std::string id, float weight) : gachaId(std::move(id)), rate(weight) {}
    std::string gachaId;
    float rate = 0;
    float GetRate() const override { return rate; }
};

class GachaPoolDataReader {
  public:
    std::unordered_map<std::string, GachaPool> pools;
    // The pool of this id, or null when there is none.
    const GachaPool* GetGachaPool(const std::string& id) const;
};

class GachaItemDataReader {
  public:
    std::unordered_map<std::string, GachaItem> gachaItems;
    // The rewards text of this gacha id; nothing (and a logged error) for an unknown id.
    std::optional<std::string> GetRewardById(const std::string& id) const;
};

}  // namespace Base::Gacha::GachaData
