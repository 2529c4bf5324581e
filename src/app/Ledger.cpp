/*
 * Keeps two cash totals from sources other than the wallet. Watch compares each bill with what the
 * previous look stored in flying_, so it has to run regularly for a flight to be noticed. Paid
 * holds no state: it works the sum out anew from the saved levels and the price tables on each
 * call.
 */
#include "app/Ledger.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "world/money/CurrencyCollectEffect.h"
#include "world/money/CurrencyInfo.h"

namespace app {

void Ledger::Watch(engine::World& world) {
    // Bills are pooled, so a bill counts each time its flight starts, never while it flies.
    std::unordered_map<const void*, bool> flying;
    // Summed afresh on each look, unlike collected_, which only gathers. A bill worth 5 seen
    // flying in three looks adds 5 to collected_ once and 5 to each look's in-flight sum.
    inFlight_ = 0;
    for (CurrencyCollectEffect* bill : world.FindObjectsOfType<CurrencyCollectEffect>(true)) {
        const auto before = flying_.find(bill);
        const bool wasFlying = before != flying_.end() && before->second;
        const auto* worth = bill->gameObject().GetComponent<CurrencyInfo>();
        if (bill->isCollect && worth) {
            if (!wasFlying) collected_ += worth->amount;
            if (bill->gameObject().activeInHierarchy()) inFlight_ += worth->amount;
        }
        // Stored for resting bills too: a bill that has landed is remembered as not flying, so its
        // next flight counts again.
        flying[bill] = bill->isCollect;
    }
    // Replacing the whole map drops bills that are gone from the world.
    flying_ = std::move(flying);
}

long long Ledger::Paid() {
    auto* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!config || !saves || !config->GetAreaDataConfig() || !saves->ObjectInformationLocalData()) return 0;
    // What the levels reached have cost: guest rooms and staff slots per level, side rooms once.
    auto levelCosts = [](const std::vector<int>& costs, int level) {
        // With costs 100, 250 and 400, level 2 gives 350; a level beyond the list stops at its end
        // with 750.
        long long sum = 0;
        for (int step = 0; step < level && step < static_cast<int>(costs.size()); ++step)
            sum += costs[static_cast<size_t>(step)];
        return sum;
    };
    // Looked up in the tables' maps, since a reader logs every id it lacks.
    auto row = [](const auto* reader, const std::string& id) -> decltype(reader->configs.begin()->second) {
        if (!reader) return nullptr;
        const auto found = reader->configs.find(id);
        return found == reader->configs.end() ? nullptr : found->second;
    };
    long long paid = 0;
    // Part payments count for every id. The first table that knows the id then sets the price: a
    // room at level 2 with the costs 100 and 250 and 60 paid into its pad adds 410. Side rooms and
    // areas add their one price whatever level above 0 they have.
    for (const auto& [id, entry] : saves->ObjectInformationLocalData()->GetData().allObjects) {
        paid += entry.filledCurrency;
        if (const auto room = config->GetAreaDataConfig()->GetRoomInfo(id))
            paid += levelCosts(room->costUpgrade, entry.level);
        else if (const auto staff = row(config->NpcUnlockReader(), id))
            paid += levelCosts(staff->npcCosts, entry.level);
        else if (const auto side = row(config->OtherRoomUnlockReader(), id); side && entry.level > 0)
            paid += side->unlockCost;
        else if (const auto area = row(config->ExpandAreasReader(), id); area && entry.level > 0)
            paid += area->cost;
    }
    return paid;
}

}  // namespace app
