/*
 * Start gives the bar its range, and each later notice runs ChangeExpInformation, which either
 * moves the fill within that range or sets up a new one. The figures are read from the save
 * holder's level data on every call, so the notice's payload does not matter. Each completed pass
 * ends by announcing the player's level, which IncomeManager hears like that of any other
 * position.
 */
#include "world/progression/CharactersMainInfomation.h"

#include <string>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/tween/Tweens.h"
#include "world/progression/UnlockInfo.h"

namespace {

PlayerLevelLocalData* Levels() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    return holder ? holder->PlayerLevelLocalData() : nullptr;
}

// The lower end of a range: the threshold of the level the player has, when it lies below
// the next one (at the top level they are the same row, and the range starts at 0).
float RangeStart(const PlayerLevelLocalData& levels, int max) {
    // With thresholds of 200 now and 500 next, the range starts at 200. When both rows are the
    // same, 500 < 500 fails and it starts at 0, so the range never shrinks to nothing.
    std::shared_ptr<PlayerLevelConfig> current = levels.GetCurrentLevelConfig();
    return current && current->exp < max ? static_cast<float>(current->exp) : 0.0f;
}

// The experience the bar shows: the player's, or a full bar at the top level, whatever
// the save holds there.
int Shown(const PlayerLevelLocalData& levels, int max) {
    return levels.IsTopLevel() ? max : levels.GetCurrentExp();
}

}  // namespace

void CharactersMainInfomation::Start() {
    Observer::Instance().AddObserver(ObserverKey::UPDATE_EXP_INFOR,
                                     Observer::Bind(this, &CharactersMainInfomation::OnUpdateInformation));
    PlayerLevelLocalData* levels = Levels();
    if (!levels) return;
    lastLevelElement = levels->GetCurrentLevelConfig();
    std::shared_ptr<PlayerLevelConfig> next = levels->GetNextLevelConfig();
    if (next && levelProgressController) {
        levelProgressController->Initialize(static_cast<float>(next->exp), RangeStart(*levels, next->exp),
                                            static_cast<float>(Shown(*levels, next->exp)));
    }
    // Writes the texts and announces the level once at start, without the pulse.
    ChangeExpInformation(false);
}

void CharactersMainInfomation::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UPDATE_EXP_INFOR,
                                        Observer::Bind(this, &CharactersMainInfomation::OnUpdateInformation));
}

void CharactersMainInfomation::OnUpdateInformation(const Observer::Payload&) {
    ChangeExpInformation(true);
}

void CharactersMainInfomation::ChangeExpInformation(bool hasEffect) {
    PlayerLevelLocalData* levels = Levels();
    if (!levels) return;
    std::shared_ptr<PlayerLevelConfig> next = levels->GetNextLevelConfig();
    if (!next) return;
    const int exp = levels->GetCurrentExp();
    const bool top = levels->IsTopLevel();
    Base::UI::LevelProgressController* bar = levelProgressController.Get();
    // The bar's own maximum is tested too, because after a level-up the next threshold has already
    // moved on. With 520 experience, a next threshold of 900 and a bar still ending at 500, 520 <
    // 900 holds but 520 < 500 fails, so the bar is set up again up to 900.
    if (bar && !top && exp < next->exp && exp < bar->MaxValue()) {
        bar->SetProgress(static_cast<float>(exp), true);
    } else {
        if (bar)
            bar->Initialize(static_cast<float>(next->exp), RangeStart(*levels, next->exp),
                            static_cast<float>(Shown(*levels, next->exp)));
        lastLevelElement = next;
        Observer::Instance().Notify(SunvaleQuestKey::Q_7, 1);
    }
    const int level = levels->GetCurrentLevel();
    if (txtLevel) txtLevel->text = std::to_string(level);
    if (txtExp)
        txtExp->text = top ? engine::Localization::Translate(kTopLevelTerm)
                           : std::to_string(exp) + "/" + std::to_string(next->exp);
    if (hasEffect && bar) {
        engine::Transform& shown = bar->gameObject().transform();
        // Grows to 1.3 in 0.1 s, holds for 0.5 s and shrinks in 0.1 s, 0.7 s in all. It ends at
        // scale 1 whatever scale the bar had before.
        engine::Tweens::NewSequence(*this)
            .Append(engine::Tweens::Scale(shown, kPulseScale, kPulseSeconds))
            .AppendInterval(kPulseHoldSeconds)
            .Append(engine::Tweens::Scale(shown, 1.0f, kPulseSeconds));
    }
    // Sent even when the level has not changed; IncomeManager then just replaces its entry for
    // this name.
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{kPlayerLevelPosition, level});
}
