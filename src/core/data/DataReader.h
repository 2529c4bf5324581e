#pragma once
// The configuration readers' bases. A reader loads its table from "Data/" + name once, at
// start, and keeps its records for the whole run; records handed out are shared.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/data/Cells.h"
#include "core/data/RowContainerData.h"
#include "engine/base/Log.h"

namespace DataLoader::Runtime {

// Where table text comes from: the shipped assets, or text that a test hands in.
using TableSource = std::function<std::optional<std::string>(const std::string& path)>;
void SetTableSource(TableSource source);
// The text at a path ("Data/Booster.csv"); a missing table throws TableError.
std::string ReadTable(const std::string& path);

// Row tables.
void LoadAsset(const std::string& path, RowContainerData& data);

template <typename T>
class DataReader {
  public:
    T data{};
    virtual ~DataReader() = default;
    // Row readers call this first, then build their records; typed readers override it.
    virtual void OnLoad(const std::string& path) {
        if constexpr (std::is_same_v<T, RowContainerData>) LoadAsset(path, data);
    }
};

// A reader whose records are kept by string id in row order.
template <typename T, typename TConfig>
class DataDictionaryReader : public DataReader<T> {
  public:
    virtual std::shared_ptr<TConfig> GetConfig(const std::string& id) {
        auto it = configs.find(id);
        if (it == configs.end()) {
            engine::log::Error("Cannot find Config with ID: {}", id);
            return nullptr;
        }
        return it->second;
    }
    std::vector<std::shared_ptr<TConfig>> GetConfigs() const {
        std::vector<std::shared_ptr<TConfig>> all;
        for (const std::string& id : order) all.push_back(configs.at(id));
        return all;
    }

  protected:
    // Rejects a second equal key, as the tables require unique keys.
    void Add(const Cells& cells, size_t keyColumn, std::shared_ptr<TConfig> config) {
        const std::string& id = cells.Text(keyColumn);
        if (!configs.emplace(id, std::move(config)).second)
            cells.Fail(keyColumn, "the key \"" + id + "\" repeats");
        order.push_back(id);
    }
    std::unordered_map<std::string, std::shared_ptr<TConfig>> configs;
    std::vector<std::string> order;
};

// Adds to a map keyed by a cell, failing on a repeated key.
template <typename Map, typename Key, typename Value>
void AddUnique(Map& map, const Cells& cells, size_t keyColumn, const Key& key, Value value) {
    if (!map.emplace(key, std::move(value)).second) cells.Fail(keyColumn, "the key repeats");
}

}  // namespace DataLoader::Runtime
