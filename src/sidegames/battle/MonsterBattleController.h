#pragma once
// The director of a monster battle. A special request opens it: the arena and its screen
// show, the arena camera takes over, and the player's lead monster meets the boss of the
// player's level. The fight button starts the exchange of attacks; taps fill the skill bar,
// the full bar offers the skill button, a press charges the skill for the charge state's
// focus time and the skill fires; then the exchange resumes with an empty bar. The first
// fighter to die decides the battle: the outcome is saved (a monster coin and a higher
// boss level for a win, a lower boss level for a loss), sent on MONSTER_BATTLE_RESULT 2 s
// later, and the arena goes 1 s after that. All delays here count real time.
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "sidegames/battle/MonsterBattleUI.h"
#include "sidegames/battle/MonsterStateController.h"

class MonsterBattleController : public engine::Component {
  public:
    static constexpr int kBattleCameraPriority = 100;
    static constexpr float kCameraRealSeconds = 1;
    static constexpr float kResultRealSeconds = 2;
    static constexpr float kArenaRealSeconds = 1;
    static constexpr float kCastRealSeconds = 0.75f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kEnemyScale = 2;
    static constexpr float kHintRealSeconds = 2;
    static constexpr float kHintLockRealSeconds = 1;
    static constexpr float kSkillHintRealSeconds = 0.25f;
    static constexpr float kHandScale = 2.5f;
    static constexpr int kLastFixedBossLevel = 8;  // from this player level on the boss is drawn
    static constexpr int kBossDrawLow = 2, kBossDrawHigh = 7;

    engine::Ref<MonsterStateController> playerMonster, enemyMonster;
    engine::Ref<engine::GameObject> focusCamera;
    engine::Ref<engine::VirtualCamera> battleCamera;
    engine::Ref<MonsterBattleUI> battleUI;
    engine::Ref<engine::GameObject> battleField;
    bool isEndBattle = true;  // no battle runs until the first opens
    std::string bossId;
    bool hasTutorial = false;
    float shakeTimer = 0, shakeTimerTotal = 0, startingIntensity = 0;
    engine::Ref<engine::VirtualCamera> cameraNoise;

    bool IsEndBattle() const { return isEndBattle; }
    void ShowBattle(bool isTest, const std::string& cusID, int level, const std::string& enemyTestID,
                    int enemyLevelTest);
    void PrepareBattle(const std::string& playerMonsterId, int playerLevel, const std::string& enemyMonsterId,
                       int enemyLevel);
    void StartBattle();
    void ShowSkillButton();
    void PlayerChargeSkill();
    void PlayerCastSkill();
    void EndBattle(bool isWin);
    void HideBattle();
    void ShakeCamera(float intensity, float time);
    void LateUpdate() override;

  private:
    void CheckBattleTutorial();
};
