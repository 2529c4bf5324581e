#include "core/save/PlayerPrefData.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace DataLoader::Runtime::ZendrikLocalData {

bool DecodeWholeNumber(const std::string& text, long long& value) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // A number past the 64-bit range reads as unsigned; it is no value the game wrote.
    if (!json.is_number_integer() ||
        (json.is_number_unsigned() &&
         json.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)))
        return false;
    value = json.get<long long>();
    return true;
}

}  // namespace DataLoader::Runtime::ZendrikLocalData
