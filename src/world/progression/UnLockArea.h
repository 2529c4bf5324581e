#pragma once
// The pay pad of an area. Its price is the area's row in Expand_Areas; it starts only with
// cash in the wallet, while its object is shown and the price is not yet paid. Every paid
// step is saved in the area's record (`filledCurrency`) together with the wallet, so a
// partial payment survives a restart; the area's opening clears it. The inherited `level`
// holds the area's number ("AREA_3": 3).
#include <functional>

#include "engine/scene/Ref.h"
#include "world/progression/UnlockObject.h"

class MonsterBattleConditionPopup;

class UnLockArea : public UnlockObject {
  public:
    using CompletedCallback = std::function<void()>;
    static constexpr int kAttributionAreas = 7;  // areas 1 to 7 have an attribution event each

    CompletedCallback unlockCompleted;

    // The scene's battle-condition bubble, found on first use; null when there is none.
    MonsterBattleConditionPopup* MonsterBattleCondition();

    // Takes the area's price, its record and what has been paid into it.
    void OnSetEventUnLock(CompletedCallback callback);

    void StartChecking(const std::any& checker, CheckCallback callBack) override;
    void OnStopUnlock() override;
    bool UpdateCurrency(int value) override;
    void OnFillCompleted(bool hasEffect) override;

    // The area's number, the integer after "_" in `areaId`; 0 when there is none.
    static int AreaNumber(const std::string& areaId);
    // The attribution token of an area's purchase: the setting "attribution.unlock_area_<n>",
    // supplied with the build's configuration.
    static std::string EventToken(int areaNumber);

  private:
    engine::Ref<MonsterBattleConditionPopup> monsterBattleCondition;
};
