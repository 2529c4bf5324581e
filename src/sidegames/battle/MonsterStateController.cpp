/*
 * Readies a fighter for battle, passes its hits to the opponent and reports its death. A hit goes
 * to the opponent's TakeDamage and on to its HP bar, whose dead action enters the Dead state and
 * calls OnDead, where the two sides report opposite results. The player's fighter also swaps its
 * ability objects whenever its data loads, and binds their states a moment later.
 */
#include "sidegames/battle/MonsterStateController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "sidegames/battle/MonsterBattleController.h"
#include "sidegames/battle/MonsterStats.h"

namespace {

// Children go inactive at once and are destroyed at the end of the frame, so nothing
// finds them meanwhile.
void ClearChildren(engine::GameObject& parent) {
    for (engine::Transform* child : parent.transform().children()) {
        child->gameObject().SetActive(false);
        engine::World::Current()->Destroy(&child->gameObject());
    }
}

}  // namespace

void MonsterStateController::Start() {
    Init({});
    ChangeState(ObjectState::Idle);
    if (HPPresenter* bar = hpPresenter.Get())
        bar->SetDeadAction([this] {
            ChangeState(ObjectState::Dead);
            OnDead();
        });
}

void MonsterStateController::Init(const std::any& data) {
    Characters::Init(data);
    // Runs at Start and again after each ability swap, and each time the state machine begins from
    // Idle.
    movementStateMachine->Initialize(GetStateChange(ObjectState::Idle));
}

void MonsterStateController::Initial(const std::string& id, int fighterLevel) {
    monsterId = id;
    level = fighterLevel;
    if (engine::GameObject* place = monsterPosition.Get()) {
        ClearChildren(*place);
        // The animator belonged to the model just cleared, so the reference to it is dropped too.
        animator = nullptr;
        if (const engine::Blueprint* model = engine::BlueprintLibrary::Load(kModelFolder + id))
            engine::World::Current()->Instantiate(*model, &place->transform());
        else
            engine::log::Error("Can not find monster model {}", id);
    }
    // Has to come before the HP lines, which read the collectionConfig set here. The call is
    // virtual, so for the player it replaces the abilities as well.
    LoadMonsterData(id, fighterLevel);
    // Without a row the fighter gets 1 HP, in step with the attack of 1 from LoadMonsterData, so
    // the bar still has a range above zero.
    const int maxHp = collectionConfig ? MonsterStats::MaxHp(*collectionConfig, fighterLevel) : 1;
    if (HPPresenter* bar = hpPresenter.Get()) {
        bar->Initialize(static_cast<float>(maxHp), 0, static_cast<float>(maxHp));
        bar->SetInformation(MonsterStats::CountedLevel(fighterLevel), kPortraitFolder + id);
    }
}

void MonsterStateController::LoadMonsterData(const std::string& id, int fighterLevel) {
    auto* data = SingletonSceneScript<DataConfigLoader>::TryInstance();
    collectionConfig =
        data && data->CollectionConfigReader() ? data->CollectionConfigReader()->GetConfig(id) : nullptr;
    if (!collectionConfig) {
        engine::log::Error("Can not find Monsters row {}", id);
        attackDamage = 1;
        return;
    }
    attackDamage = MonsterStats::AttackDamage(*collectionConfig, fighterLevel);
}

void MonsterStateController::TakeDamageToEnemy(int damage) {
    if (MonsterStateController* enemy = enemyStateController.Get()) enemy->TakeDamage(damage);
}

void MonsterStateController::TakeDamageSkillToEnemy(int damage) {
    MonsterStateController* enemy = enemyStateController.Get();
    if (!enemy) return;
    enemy->TakeDamage(damage);
    // A hit that empties the bar runs the dead action, and a flinch after that would pull the
    // fighter out of its Dead state.
    if (HPPresenter* bar = enemy->hpPresenter.Get(); bar && bar->currentValue > 0)
        enemy->ChangeState(ObjectState::TakeDamage);
    if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance())
        battle->ShakeCamera(kSkillShakeIntensity, kSkillShakeSeconds);
}

void MonsterStateController::TakeDamage(int damage) {
    if (HPPresenter* bar = hpPresenter.Get()) bar->TakeDamage(damage);
}

int MonsterStateController::GetBonusDamage() const {
    const int attack = GetAttackDamage();
    // Both parts are cut to whole numbers: an attack of 12.9 counts as 12, a bonus of 0.3 adds 3.6
    // cut to 3, and the result is 15.
    return attack + static_cast<int>(bonusDamagePercent * static_cast<float>(attack));
}

void PlayerMonsterState::OnDead() {
    if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance()) battle->EndBattle(false);
}

void EnemyMonsterState::OnDead() {
    if (auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance()) battle->EndBattle(true);
}

const engine::Blueprint* PlayerMonsterState::GetBlueprint(const std::string& path) {
    return engine::BlueprintLibrary::Load(path + ".blueprint");
}

void PlayerMonsterState::LoadMonsterData(const std::string& id, int fighterLevel) {
    MonsterStateController::LoadMonsterData(id, fighterLevel);
    engine::GameObject* abilities = abilitiesTransform.Get();
    // The base call above has to run first, since the ability ids come from the row it finds. With
    // no row the method stops here and the old abilities stay in place.
    if (!abilities || !collectionConfig) return;
    ClearChildren(*abilities);
    for (const std::string& path :
         {kAttackFolder + collectionConfig->attackId, kChargeFolder + collectionConfig->chargeId,
          kSkillFolder + collectionConfig->skillId}) {
        // Each ability loads on its own, so a missing one is logged and the others still appear.
        if (const engine::Blueprint* ability = GetBlueprint(path))
            engine::World::Current()->Instantiate(*ability, &abilities->transform());
        else
            engine::log::Error("Can not find ability {}", path);
    }
    // The new states bind once the old ones have gone at the end of this frame.
    DelayedCall(kRebindRealSeconds, [this] {
        Init({});
        ChangeState(ObjectState::Idle);
    });
}

void PlayerMonsterState::LateUpdate() {
    // This tick lets taps speed up the player's attack and grow the charge. The enemy has no such
    // override here, so the same touches do not boost it.
    if (!movementStateMachine) return;
    if (State* current = movementStateMachine->GetCurrentState()) current->LogicUpdate();
}
