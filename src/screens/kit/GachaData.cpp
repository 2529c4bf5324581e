/*
 * Finds pools and rewards by id; an unknown pool is a silent null.
 */
#include "screens/kit/GachaData.h"

#include "engine/base/Log.h"

namespace Base::Gacha::GachaData {

// The pointer leads into the map: adding other pools leaves it valid, erasing this one does not.
const GachaPool* GachaPoolDataReader::GetGachaPool(const std::string& id) const {
    auto it = pools.find(id);
    return it == pools.end() ? nullptr : &it->second;
}

std::optional<std::string> GachaItemDataReader::GetRewardById(const std::string& id) const {
    auto it = gachaItems.find(id);
    if (it == gachaItems.end()) {
        engine::log::Error("No gacha item with the id {}", id);
        return std::nullopt;
    }
    return it->second.rewards;
}

}  // namespace Base::Gacha::GachaData
