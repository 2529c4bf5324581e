#pragma once
// A fighter of a monster battle: a character with a monster model under
// `monsterPosition`, stats from its Monsters row and level, and an HP bar whose emptying
// kills it. The player's fighter also carries its three ability templates (attack,
// charge, skill), which bring its battle states with them; the enemy's states are its own
// children. The player's current state is ticked after every frame; the enemy acts only
// through its animation events.
#include <memory>
#include <string>

#include "core/data/FeatureReaders.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "sidegames/battle/HPPresenter.h"
#include "world/states/Characters.h"

class MonsterStateController : public Characters {
  public:
    static constexpr const char* kModelFolder = "Monsters/";
    static constexpr const char* kPortraitFolder = "UI/Monster/Battle/";
    static constexpr float kSkillShakeIntensity = 3;
    static constexpr float kSkillShakeSeconds = 0.5f;

    engine::Ref<HPPresenter> hpPresenter;
    engine::Ref<MonsterStateController> enemyStateController;
    engine::Ref<engine::GameObject> monsterPosition;
    float bonusDamagePercent = 0;  // gathered by the last charge, 0 to 0.5
    std::string monsterId;
    int level = 1;
    float attackDamage = 0;
    std::shared_ptr<CollectionConfigData> collectionConfig;

    void Start() override;
    void Init(const std::any& data) override;
    void LoadConfig() override {}
    void LevelUpCharacter() override {}
    virtual void OnDead() {}
    virtual void LoadMonsterData(const std::string& id, int level);

    // Readies the fighter for a battle: its model, stats and full HP bar.
    void Initial(const std::string& id, int level);
    void TakeDamageToEnemy(int damage);
    // A skill hit: the opponent flinches and the battle camera shakes.
    void TakeDamageSkillToEnemy(int damage);
    void TakeDamage(int damage);
    int GetAttackDamage() const { return static_cast<int>(attackDamage); }
    int GetBonusDamage() const;
    void SetBonusDamagePercent(float percent) { bonusDamagePercent = percent; }
};

class PlayerMonsterState : public MonsterStateController {
  public:
    static constexpr const char* kAttackFolder = "Assets/Abilities/Attack/";
    static constexpr const char* kChargeFolder = "Assets/Abilities/Charge/";
    static constexpr const char* kSkillFolder = "Assets/Abilities/Skill/";
    static constexpr float kRebindRealSeconds = 0.1f;

    engine::Ref<engine::GameObject> abilitiesTransform;

    void OnDead() override;
    void LoadMonsterData(const std::string& id, int level) override;
    void LateUpdate() override;
    static const engine::Blueprint* GetBlueprint(const std::string& path);
};

class EnemyMonsterState : public MonsterStateController {
  public:
    void OnDead() override;
};
