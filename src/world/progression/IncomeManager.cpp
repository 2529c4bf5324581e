/*
 * Keeps the latest level announced for each position and adds up their income from the
 * configuration when asked. Entries come from UNLOCK_POSITION notices, so a position that has not
 * announced itself adds nothing.
 */
#include "world/progression/IncomeManager.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"

void IncomeManager::Awake() {
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_POSITION,
                                     Observer::Bind(this, &IncomeManager::OnUnlockRoom));
}

void IncomeManager::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_POSITION,
                                        Observer::Bind(this, &IncomeManager::OnUnlockRoom));
}

void IncomeManager::OnUnlockRoom(const Observer::Payload& payload) {
    const auto* info = std::any_cast<UnlockInfo>(&payload);
    if (!info) return;
    // Keyed by position, so a level-up replaces the earlier entry and the position is not counted
    // twice.
    dataRoom[info->positionID] = *info;
}

float IncomeManager::GetTotalIncome(float coefficient) {
    // The total is a member, so without this reset each call would add to the last.
    totalValue = 0;
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    if (!config) return 0;
    for (const auto& [positionID, info] : dataRoom)
        totalValue += config->IncomeRemoteLoader()->GetValueIncomeByIdType(positionID, info.level);
    // Positions worth 10 and 15 with a coefficient of 2 give 50; `totalValue` itself stays at 25.
    return coefficient * static_cast<float>(totalValue);
}
