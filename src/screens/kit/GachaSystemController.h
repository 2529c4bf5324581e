#pragma once
// The weighted random pick and the range texts of reward tables ("3", "2-4"). A draw
// takes a uniform number in [0, total weight] and walks the list: the first entry whose
// running sum reaches it wins, so an entry of weight 0 is never drawn. The random source
// is the world's, so a seeded run draws the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "screens/kit/GachaData.h"

namespace Base::Gacha {

class GachaSystemController : public engine::Component {
  public:
    std::shared_ptr<GachaData::GachaPoolDataReader> _gachaPoolDataReader =
        std::make_shared<GachaData::GachaPoolDataReader>();
    std::shared_ptr<GachaData::GachaItemDataReader> _gachaItemDataReader =
        std::make_shared<GachaData::GachaItemDataReader>();

    // The drawn item, or null for an empty list.
    std::shared_ptr<IGachaItem> GetRandomItem(const std::vector<std::shared_ptr<IGachaItem>>& items) const;
    // The drawn index, or -1 for an empty list.
    int GetRandomIndexItem(const std::vector<float>& weights) const;
    // The rewards text of an entry drawn from the pool; empty when the pool is unknown or
    // empty, or its entry names no gacha item.
    std::string GetRewardByPoolId(const std::string& poolId) const;

    // "n": n. "a-b": a uniform whole number from a to b, both included. Unreadable: 0.
    static int GetAmountByLimit(const std::string& amountData);
    // The lower end, or 0 when it does not read.
    static int GetMinAmountByLimit(const std::string& amountData);
    // "x": x. "a-b": a uniform number from a to b, both included. Unreadable: 0.
    static float GetValueByLimit(const std::string& amountData);
    static float GetMinValueByLimit(const std::string& amountData);
    static int GetTotalPool(const std::vector<const IGachaPool*>& pools);
    // A uniformly drawn index among the pools that hold something; 0 when none does.
    static int GetPoolIndex(const std::vector<const IGachaPool*>& pools);
};

}  // namespace Base::Gacha
