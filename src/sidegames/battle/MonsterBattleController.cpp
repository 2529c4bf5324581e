/*
 * Runs a boss battle from opening the arena to closing it, joining the fighters, cameras, tutorial
 * hints and save data. ShowBattle prepares the fighters and StartBattle sets them attacking; the
 * skill passes through ShowSkillButton, PlayerChargeSkill and PlayerCastSkill; EndBattle settles
 * the save, announces the result and calls HideBattle. Many steps run in delayed calls, so
 * isEndBattle is the shared gate: ShowBattle clears it, EndBattle sets it, and attack or skill
 * steps that find it set leave the fighters alone.
 */
#include "sidegames/battle/MonsterBattleController.h"

#include <algorithm>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "engine/assets/Localization.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/battle/MonsterStats.h"

namespace {

constexpr const char* kAttackHint = "Tap To Attack";
constexpr const char* kSkillHint = "Tap To Charge Skill";
constexpr float kAttackHandRight = 200;  // pixels right of the screen's centre
constexpr engine::Vec3 kSkillHandOffset{50, 50, 0};

// Looked up afresh at each use, including inside delayed calls, so no pointer is kept across a
// wait. Callers must handle null.
TutorialController* Tutorial() {
    return SingletonSceneScript<TutorialController>::TryInstance();
}

void HideHints() {
    if (TutorialController* tutorial = Tutorial()) tutorial->HideTutorial();
}

// The flag is handed on unchanged: false when the battle opens, true once the arena has been
// switched off.
void ShowGameplay(bool show) {
    if (auto* ui = SingletonSceneScript<GameplayUIController>::TryInstance()) ui->HideAllGameplayUI(show);
}

}  // namespace

void MonsterBattleController::ShowBattle(bool isTest, const std::string& cusID, int level,
                                         const std::string& enemyTestID, int enemyLevelTest) {
    Observer::Instance().Notify(ObserverKey::PAUSE_TIME_INTERSTITIALS);
    if (engine::GameObject* field = battleField.Get()) field->SetActive(true);
    isEndBattle = false;
    ShowGameplay(false);
    if (MonsterBattleUI* ui = battleUI.Get()) ui->ShowUI();
    CheckBattleTutorial();
    DelayedCall(kCameraRealSeconds, [this] {
        if (engine::VirtualCamera* camera = battleCamera.Get()) camera->priority = kBattleCameraPriority;
    });
    // A test battle takes its fighters and levels straight from the arguments and returns before
    // the save is read or the start event logged.
    if (isTest) {
        PrepareBattle(cusID, level, enemyTestID, enemyLevelTest);
        return;
    }
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    MonsterLocalData* monsters = saves ? saves->MonsterLocalData() : nullptr;
    PlayerLevelLocalData* player = saves ? saves->PlayerLevelLocalData() : nullptr;
    if (!monsters || !player) return;
    const std::string petId = monsters->GetPetByIndex(0);
    // A pet the save does not hold fights at level 1.
    const int petLevel = monsters->HasMonster(petId) ? monsters->GetMonsterLevel(petId) : 1;
    const int draw = engine::World::Current()->random().Range(kBossDrawLow, kBossDrawHigh + 1);
    // The player's level and the draw choose which boss appears, while its level comes from the
    // highest pet level and the saved boss level. The id is kept in a member because EndBattle
    // adds it to the win or lose event.
    bossId = MonsterStats::BossId(player->GetCurrentLevel(), draw);
    const int bossLevel = MonsterStats::BossLevel(monsters->GetHighestPetLevel(), monsters->GetBossLevel());
    PrepareBattle(petId, petLevel, bossId, bossLevel);
    FireBaseAnalytics::LogEventParams(EventAnalytics::START_BATTLE_BOSS_ + bossId);
}

void MonsterBattleController::PrepareBattle(const std::string& playerMonsterId, int playerLevel,
                                            const std::string& enemyMonsterId, int enemyLevel) {
    MonsterStateController* player = playerMonster.Get();
    MonsterStateController* enemy = enemyMonster.Get();
    // Both fighters are checked before either is touched, so a missing one never leaves the other
    // half prepared.
    if (!player || !enemy) return;
    player->gameObject().SetActive(true);
    enemy->gameObject().SetActive(true);
    player->Initial(playerMonsterId, playerLevel);
    enemy->Initial(enemyMonsterId, enemyLevel);
    engine::Tweens::Scale(player->transform(), 1.0f, kGrowSeconds);
    engine::Tweens::Scale(enemy->transform(), kEnemyScale, kGrowSeconds);
}

// Acts only while Battle is the current step. hasTutorial stays true for kHintRealSeconds plus
// kHintLockRealSeconds, since the second delay starts inside the first; it is cleared even if the
// controller has gone by then.
void MonsterBattleController::CheckBattleTutorial() {
    TutorialController* tutorial = Tutorial();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::Battle)) return;
    hasTutorial = true;
    tutorial->HideTutorial();
    DelayedCall(kHintRealSeconds, [this] {
        if (TutorialController* live = Tutorial()) {
            live->ShowPopupTutorial(engine::Localization::Translate(kAttackHint), PopupPositionType::Top,
                                    false);
            const engine::Vec2 screen = engine::Input::screenSize();
            // The screen's middle in whole pixels.
            const int middleX = static_cast<int>(screen.x) / 2, middleY = static_cast<int>(screen.y) / 2;
            // Integer halves keep the centre on whole pixels: on a 1081 by 1920 screen the middle
            // is 540, 960 and the hand goes to 740, 960.
            const engine::Vec3 hand{static_cast<float>(middleX) + kAttackHandRight,
                                    static_cast<float>(middleY), 0};
            live->ShowTopUITutorial(hand, PopupPositionType::None, false, kHandScale, 0);
        }
        DelayedCall(kHintLockRealSeconds, [this] { hasTutorial = false; });
    });
}

// Hints go away even if the battle is already over. The attack waits for the player's scale tween
// to complete, and isEndBattle is tested again there because the battle may end during it.
void MonsterBattleController::StartBattle() {
    HideHints();
    if (isEndBattle) return;
    MonsterStateController* player = playerMonster.Get();
    if (!player) return;
    engine::Tweens::Scale(player->transform(), 1.0f, kGrowSeconds).OnComplete([this] {
        if (isEndBattle) return;
        if (MonsterStateController* live = playerMonster.Get()) live->ChangeState(ObjectState::Attack);
        if (MonsterStateController* live = enemyMonster.Get()) live->ChangeState(ObjectState::Attack);
        if (MonsterBattleUI* ui = battleUI.Get()) ui->ShowSkillProgress();
    });
}

void MonsterBattleController::ShowSkillButton() {
    MonsterBattleUI* ui = battleUI.Get();
    if (!ui || isEndBattle) return;
    ui->ShowSkillButton();
    TutorialController* tutorial = Tutorial();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::Battle)) return;
    tutorial->HideTutorial();
    DelayedCall(kSkillHintRealSeconds, [this] {
        TutorialController* live = Tutorial();
        MonsterBattleUI* screen = battleUI.Get();
        engine::GameObject* button = screen ? screen->skillButton.Get() : nullptr;
        // The button is looked up and tested when the delay is up, as it may have been switched
        // off meanwhile; the hint is then dropped.
        if (!live || !button || !button->activeInHierarchy()) return;
        live->ShowPopupTutorial(engine::Localization::Translate(kSkillHint), PopupPositionType::Top, false);
        // The offset is subtracted, so a button at 900, 300 puts the hand at 850, 250.
        live->ShowRightUITutorial(button->transform().position() - kSkillHandOffset, PopupPositionType::None,
                                  true, kHandScale);
    });
}

void MonsterBattleController::PlayerChargeSkill() {
    if (isEndBattle) return;
    HideHints();
    if (engine::GameObject* camera = focusCamera.Get()) camera->SetActive(true);
    if (MonsterStateController* player = playerMonster.Get()) player->ChangeState(ObjectState::Charge);
    // The enemy stops attacking while the player charges.
    if (MonsterStateController* enemy = enemyMonster.Get()) enemy->ChangeState(ObjectState::Idle);
}

void MonsterBattleController::PlayerCastSkill() {
    // The focus camera is switched off before the end test, so it is released even when the battle
    // ended during the charge.
    if (engine::GameObject* camera = focusCamera.Get()) camera->SetActive(false);
    if (isEndBattle) return;
    DelayedCall(kCastRealSeconds, [this] {
        // Tested again after the wait, so a battle that ended in between starts no skill.
        if (isEndBattle) return;
        if (MonsterStateController* player = playerMonster.Get()) player->ChangeState(ObjectState::Skill_1);
    });
}

void MonsterBattleController::EndBattle(bool isWin) {
    if (isEndBattle) return;
    // Set before anything is settled: only the first call after ShowBattle counts, and a second
    // one cannot add another coin or move the boss level twice.
    isEndBattle = true;
    // Winning and losing both pass the step; in later battles Battle is no longer current and the
    // call changes nothing.
    if (TutorialController* tutorial = Tutorial()) tutorial->PassTutorial(TutorialIndexEnum::Battle);
    if (engine::GameObject* camera = focusCamera.Get()) camera->SetActive(false);
    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
    MonsterLocalData* monsters = saves ? saves->MonsterLocalData() : nullptr;
    // A win adds one monster coin and raises the saved boss level by 1, a loss lowers it by 1,
    // which feeds the next boss's level. The winning monster is set to Idle; the loser's state is
    // left alone here.
    if (isWin) {
        if (MonsterStateController* player = playerMonster.Get()) player->ChangeState(ObjectState::Idle);
        if (saves && saves->PlayerLevelLocalData()) saves->PlayerLevelLocalData()->AddMonsterCoin(1);
        if (monsters) monsters->AddBossLevel(1);
        FireBaseAnalytics::LogEventParams(EventAnalytics::WIN_BATTLE_BOSS_ + bossId);
    } else {
        if (monsters) monsters->AddBossLevel(-1);
        if (MonsterStateController* enemy = enemyMonster.Get()) enemy->ChangeState(ObjectState::Idle);
        FireBaseAnalytics::LogEventParams(EventAnalytics::LOSE_BATTLE_BOSS_ + bossId);
    }
    if (MonsterBattleUI* ui = battleUI.Get()) {
        ui->HideSkillProgress();
        if (engine::GameObject* button = ui->skillButton.Get()) button->SetActive(false);
    }
    // Closing is a chain of waits counted from the end of the battle: the result and the resumed
    // interstitial timer, paused in ShowBattle, come after kResultRealSeconds, and the arena goes
    // kArenaRealSeconds after that. Switching the arena off comes last so that HideBattle can run
    // while it is still active.
    DelayedCall(kResultRealSeconds, [this, isWin] {
        Observer::Instance().Notify(ObserverKey::MONSTER_BATTLE_RESULT, isWin);
        Observer::Instance().Notify(ObserverKey::CONTINUTE_TIME_INTERSTITIALS);
        HideBattle();
        DelayedCall(kArenaRealSeconds, [this] {
            if (engine::GameObject* field = battleField.Get()) field->SetActive(false);
            ShowGameplay(true);
        });
    });
}

void MonsterBattleController::HideBattle() {
    if (MonsterBattleUI* ui = battleUI.Get()) ui->HideUI();
    if (auto* ui = SingletonSceneScript<GameplayUIController>::TryInstance()) ui->ShowCutscene();
    DelayedCall(kCameraRealSeconds, [this] {
        // Undoes the priority ShowBattle gave the battle camera after the same delay.
        if (engine::VirtualCamera* camera = battleCamera.Get()) camera->priority = 0;
    });
}

// Only sets the starting values; LateUpdate does the fading. A new shake replaces one still
// running instead of adding to it.
void MonsterBattleController::ShakeCamera(float intensity, float time) {
    cameraNoise = battleCamera;
    if (engine::VirtualCamera* camera = cameraNoise.Get()) camera->amplitudeGain = intensity;
    shakeTimer = shakeTimerTotal = time;
    startingIntensity = intensity;
}

void MonsterBattleController::LateUpdate() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::Time::deltaTime();
    // The gain falls in a straight line: intensity 2 over 0.5 seconds gives 1.5 with 0.375 seconds
    // left. On the frame where the timer drops below zero the clamp holds t at 1, so the gain ends
    // at exactly 0 before the early return takes over.
    const float t = shakeTimerTotal > 0 ? std::clamp(1 - shakeTimer / shakeTimerTotal, 0.0f, 1.0f) : 1.0f;
    if (engine::VirtualCamera* camera = cameraNoise.Get())
        camera->amplitudeGain = startingIntensity * (1 - t);
}
