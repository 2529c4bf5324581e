/*
 * Draws entries by weight and reads the range texts of reward amounts. A reward by pool id takes
 * three steps: find the pool, draw an entry, then look up that entry's gacha id for its rewards
 * text. The draws share the current world's random source, so they need a world, and an added or
 * reordered draw changes what a seeded run gives afterwards.
 */
#include "screens/kit/GachaSystemController.h"

#include <charconv>
#include <optional>

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"

namespace Base::Gacha {
namespace {

engine::Random& Dice() {
    return engine::World::Current()->random();
}

// Gives at least one part even for an empty text, so callers may read parts[0] unchecked. Each
// dash separates, so a leading one leaves the first part empty: "-5" has no readable lower end and
// comes out as 0.
std::vector<std::string> SplitAtDash(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dash = text.find('-'); dash != std::string::npos; dash = text.find('-', start)) {
        parts.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text as a number (spaces around it allowed), or nothing.
template <typename T>
std::optional<T> ReadNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    T value{};
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    auto [stop, error] = std::from_chars(begin, end, value);
    // Parsing stops at the first character that does not fit, so the end is checked too; otherwise
    // "3x" would read as 3. A number too large for the type sets the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The index of the first running sum that reaches a draw in [0, total], or -1.
template <typename Rate>
int WeightedIndex(size_t count, Rate rateOf) {
    // rateOf runs twice for each index and must answer the same both times, so that the last
    // running sum comes to the total again. With weights 1 and 3 the total is 4: a draw of 0.5
    // picks index 0, and 2.5 passes the sum 1 and picks index 1.
    float total = 0;
    for (size_t i = 0; i < count; ++i) total += rateOf(i);
    const float drawn = Dice().Range(0.0f, total);
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += rateOf(i);
        if (drawn <= sum) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::shared_ptr<IGachaItem> GachaSystemController::GetRandomItem(
    const std::vector<std::shared_ptr<IGachaItem>>& items) const {
    // A null item weighs 0 but keeps its place, so the drawn index still fits the list.
    const int index =
        WeightedIndex(items.size(), [&](size_t i) { return items[i] ? items[i]->GetRate() : 0.0f; });
    return index < 0 ? nullptr : items[static_cast<size_t>(index)];
}

int GachaSystemController::GetRandomIndexItem(const std::vector<float>& weights) const {
    return WeightedIndex(weights.size(), [&](size_t i) { return weights[i]; });
}

std::string GachaSystemController::GetRewardByPoolId(const std::string& poolId) const {
    const GachaData::GachaPool* pool = _gachaPoolDataReader->GetGachaPool(poolId);
    if (!pool) return {};
    // The shared instance makes the pick when there is one, but both tables are read from this
    // object's own readers.
    GachaSystemController* picker = SingletonSceneScript<GachaSystemController>::TryInstance();
    auto picked =
        std::dynamic_pointer_cast<GachaData::GachaPoolData>((picker ? picker : this)->GetRandomItem(*pool));
    // Null also when the drawn entry is some other kind of IGachaItem, since only GachaPoolData
    // carries a gacha id.
    if (!picked) return {};
    return _gachaItemDataReader->GetRewardById(picked->gachaId).value_or(std::string());
}

int GachaSystemController::GetAmountByLimit(const std::string& amountData) {
    const std::vector<std::string> parts = SplitAtDash(amountData);
    const auto low = ReadNumber<int>(parts[0]);
    if (!low) return 0;
    if (parts.size() == 1) return *low;
    const auto high = ReadNumber<int>(parts[1]);
    if (!high) return 0;
    // The whole-number Range leaves out its upper end, hence the + 1: "2-4" draws from 2 up to but
    // not including 5. Parts after the second are ignored.
    return Dice().Range(*low, *high + 1);
}

int GachaSystemController::GetMinAmountByLimit(const std::string& amountData) {
    // The upper end is not looked at, so "2-x" gives 2 here but 0 from GetAmountByLimit.
    return ReadNumber<int>(SplitAtDash(amountData)[0]).value_or(0);
}

float GachaSystemController::GetValueByLimit(const std::string& amountData) {
    const std::vector<std::string> parts = SplitAtDash(amountData);
    const auto low = ReadNumber<float>(parts[0]);
    if (!low) return 0;
    if (parts.size() == 1) return *low;
    const auto high = ReadNumber<float>(parts[1]);
    if (!high) return 0;
    return Dice().Range(*low, *high);
}

float GachaSystemController::GetMinValueByLimit(const std::string& amountData) {
    return ReadNumber<float>(SplitAtDash(amountData)[0]).value_or(0.0f);
}

int GachaSystemController::GetTotalPool(const std::vector<const IGachaPool*>& pools) {
    int total = 0;
    for (const IGachaPool* pool : pools) total += pool ? pool->GetPoolCount() : 0;
    return total;
}

int GachaSystemController::GetPoolIndex(const std::vector<const IGachaPool*>& pools) {
    // Returns early because the draw below needs at least one filled pool.
    if (GetTotalPool(pools) == 0) return 0;
    std::vector<int> filled;
    for (size_t i = 0; i < pools.size(); ++i)
        if (pools[i] && pools[i]->GetPoolCount() != 0) filled.push_back(static_cast<int>(i));
    // Draws among the filled pools and maps back to the original index. Counts 0, 4, 0, 2 leave
    // {1, 3}, and either is equally likely: the counts are not weights.
    return filled[static_cast<size_t>(Dice().Range(0, static_cast<int>(filled.size())))];
}

}  // namespace Base::Gacha
