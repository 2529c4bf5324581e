/*
 * Loads an area's price and paid amount, lets payment start only when it can proceed, and turns a
 * completed purchase into a callback and analytics events. OnSetEventUnLock must run before
 * paying, because the checks and the fill work from the amounts it sets. UnlockObject then drives
 * the steps: each goes through UpdateCurrency, which stores it, and the last one ends in
 * OnFillCompleted.
 */
#include "world/progression/UnLockArea.h"

#include <charconv>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "screens/levelup/MonsterBattleConditionPopup.h"

// "AREA_3" gives 3, while "AREA_" and "AREA_3b" give 0. A minus sign is parsed too, so callers
// test for numbers below 1.
int UnLockArea::AreaNumber(const std::string& areaId) {
    const size_t mark = areaId.rfind('_');
    if (mark == std::string::npos) return 0;
    int number = 0;
    const char* first = areaId.data() + mark + 1;
    const char* last = areaId.data() + areaId.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Requiring the parse to reach the end rejects a number with trailing text.
    return error == std::errc() && end == last ? number : 0;
}

std::string UnLockArea::EventToken(int areaNumber) {
    engine::World* world = engine::World::Current();
    engine::Platform* platform = world ? world->GetService<engine::Platform>() : nullptr;
    if (!platform || areaNumber < 1) return {};
    return platform->settings().Get("attribution.unlock_area_" + std::to_string(areaNumber));
}

MonsterBattleConditionPopup* UnLockArea::MonsterBattleCondition() {
    if (!monsterBattleCondition)
        monsterBattleCondition = engine::World::Current()->FindObjectOfType<MonsterBattleConditionPopup>();
    return monsterBattleCondition.Get();
}

void UnLockArea::OnSetEventUnLock(CompletedCallback callback) {
    unlockCompleted = std::move(callback);
    // Without a loader or a matching row, currencyNeeded keeps its earlier value.
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance())
        if (auto row = config->ExpandAreasReader()->GetExpandAreasConfig(id)) currencyNeeded = row->cost;
    ReloadSaveData();
    // The record must be reloaded first; a negative stored amount counts as nothing paid.
    currencyFilled = std::max(saveData.filledCurrency, 0);
    UpdateCurrencyText();
    level = AreaNumber(id);
}

void UnLockArea::StartChecking(const std::any& checker, CheckCallback callBack) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    const bool canPay = holder && holder->MoneyLocalData()->GetCurrency() > 0;
    if (!canPay || !gameObject().activeInHierarchy() || currencyFilled >= currencyNeeded) return;
    UnlockObject::StartChecking(checker, std::move(callBack));
}

void UnLockArea::OnStopUnlock() {
    UnlockObject::OnStopUnlock();
    if (MonsterBattleConditionPopup* bubble = MonsterBattleCondition()) bubble->Hide();
}

bool UnLockArea::UpdateCurrency(int value) {
    // As for rooms, the wallet and the pad's saved payment change in one commit.
    engine::PlayerPrefs::Transaction transaction;
    if (!UnlockObject::UpdateCurrency(value)) return false;
    ReloadSaveData();
    // Reached only after the wallet has paid, so a refused step leaves the record alone.
    saveData.filledCurrency = value;
    SaveData(saveData);
    return true;
}

void UnLockArea::OnFillCompleted(bool hasEffect) {
    UnlockObject::OnFillCompleted(hasEffect);
    if (unlockCompleted) unlockCompleted();
    FireBaseAnalytics::LogEventParams(std::string(EventAnalytics::UNLOCK_AREA) + id, {{"room_id", id}});
    // Hidden after the callback, and from then on StartChecking refuses because the object is
    // inactive.
    gameObject().SetActive(false);
    const int number = AreaNumber(id);
    // AREA_7 sends its attribution event; AREA_8 only logs an error.
    if (number < 1 || number > kAttributionAreas)
        engine::log::Error("No attribution event for the purchase of {}", id);
    else
        AdjustAnalytics::LogEvent(EventToken(number));
}
