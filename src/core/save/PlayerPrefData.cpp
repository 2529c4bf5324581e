#include "core/save/PlayerPrefData.h"

#include <nlohmann/json.hpp>

namespace DataLoader::Runtime::ZendrikLocalData {

bool DecodeWholeNumber(const std::string& text, long long& value) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_number_integer()) return false;
    value = json.get<long long>();
    return true;
}

}  // namespace DataLoader::Runtime::ZendrikLocalData
