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
    for (CurrencyCollectEffect* bill : world.FindObjectsOfType<CurrencyCollectEffect>(true)) {
        const auto before = flying_.find(bill);
        const bool wasFlying = before != flying_.end() && before->second;
        if (bill->isCollect && !wasFlying)
            if (const auto* worth = bill->gameObject().GetComponent<CurrencyInfo>())
                collected_ += worth->amount;
        flying[bill] = bill->isCollect;
    }
    flying_ = std::move(flying);
}

long long Ledger::Paid() {
    auto* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!config || !saves || !config->GetAreaDataConfig() || !saves->ObjectInformationLocalData()) return 0;
    long long paid = 0;
    for (const auto& [id, entry] : saves->ObjectInformationLocalData()->GetData().allObjects) {
        paid += entry.filledCurrency;
        const auto room = config->GetAreaDataConfig()->GetRoomInfo(id);
        if (!room) continue;
        for (int level = 1; level <= entry.level && level <= static_cast<int>(room->costUpgrade.size());
             ++level)
            paid += room->costUpgrade[static_cast<size_t>(level - 1)];
    }
    return paid;
}

}  // namespace app
