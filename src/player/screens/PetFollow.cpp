/*
 * Loads the model of the saved pet and steers its body behind the player. Start subscribes to pet
 * changes and popup closings, then loads and shows the pet after a short delay. ChangePet sets
 * `pet` and `isHasMonster`, which ShowPet and LateUpdate rely on, so a model has to be loaded
 * before it can pop in. LateUpdate sends the mover to a point behind the player and passes the
 * mover's walking state on to the model's animation.
 */
#include "player/screens/PetFollow.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PetBlueprintController.h"
#include "world/states/NPCMoveController.h"

Monster* PetFollow::GetMonster() {
    if (!monster) monster = gameObject().GetComponentInChildren<Monster>(true);
    return monster.Get();
}

void PetFollow::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_PET,
                                     Observer::Bind(this, &PetFollow::ChangePetData));
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &PetFollow::ClosePopup));
    DelayedCall(kStartDelaySeconds, [this] {
        ChangePet();
        ShowPet();
    });
}

// An empty id deletes the model and clears isHasMonster, which makes LateUpdate return early. An
// id without a blueprint, or a missing holder, returns before the deletion, so the previous model
// and flag stay as they were.
void PetFollow::ChangePet() {
    slotIndex = 0;
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    const std::string id = saves && saves->MonsterLocalData()
                               ? saves->MonsterLocalData()->GetPetByIndex(slotIndex)
                               : std::string();
    engine::log::Info("petId: {}", id);
    engine::GameObject* holder = petTransform.Get();
    if (id.empty()) {
        isHasMonster = false;
        if (holder) Utils::DeleteChilden(holder->transform());
        return;
    }
    PetBlueprintController* registry = SingletonSceneScript<PetBlueprintController>::Instance();
    const engine::Blueprint* blueprint = registry ? registry->GetPetById(id) : nullptr;
    if (!blueprint || !holder) return;
    Utils::DeleteChilden(holder->transform());
    pet = engine::World::Current()->Instantiate(*blueprint, &holder->transform());
    isHasMonster = true;
}

void PetFollow::ChangePetData(const Observer::Payload&) {
    isChangeMonster = true;
    ChangePet();
}

void PetFollow::ClosePopup(const Observer::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* name = std::any_cast<std::string>(&payload);
    if (name && *name == "MonsterCollectionPopup") ShowPet();
}

void PetFollow::ShowPet() {
    engine::GameObject* model = pet.Get();
    if (!model || model->IsDestroying()) return;
    // Read before the scale is set to zero, because the tween needs it as its target.
    const engine::Vec3 scale = model->transform().localScale();
    model->transform().SetLocalScale(engine::Vec3(0));
    isChangeMonster = false;
    engine::Ref<engine::GameObject> shown = model;
    DelayedCall(kPopDelaySeconds, [this, shown, scale] {
        engine::GameObject* live = shown.Get();
        if (!live) return;
        engine::Tweens::Scale(live->transform(), scale, kPopSeconds);
        if (ZKParticleController* effect = changeMonsterEffect.Get()) effect->Play();
    });
}

void PetFollow::LateUpdate() {
    if (!isHasMonster) return;
    Characters* player = mainCharacter.Get();
    Monster* body = GetMonster();
    NPCMoveController* mover = body ? body->MoveController() : nullptr;
    if (!player || !mover) return;
    // Keep up with the player, a ride's speed included.
    if (engine::NavMeshAgent* agent = mover->agent.Get()) {
        // A negative value means not read yet. The first speed then serves as a floor: with 3 for
        // the body and 4 for the rider, the pet gets max(3, 4.8) = 4.8.
        if (ownSpeed_ < 0) ownSpeed_ = agent->speed;
        if (auto* rider = dynamic_cast<MainCharactersStateManager*>(player))
            mover->SetSpeed(std::max(ownSpeed_, rider->GetSpeed() * kCatchUpFactor));
    }
    engine::Vec3 aim = player->transform().position() - player->transform().forward() * followDistance;
    aim.y = kAimHeight;
    // Compared with the last aim sent, not with last frame's, so small moves add up: at 0.4 a
    // frame in a straight line, the third frame (1.2) sends a new target.
    if (glm::distance(aim, followPosition) > kRefollowDistance) {
        followPosition = aim;
        mover->MoveToTarget(aim);
        if (mover->GetDistanceDestination() > kLongestPath) mover->OnStopMove();
    }
    // The model walks while its body does.
    const bool walking = !mover->IsEndMove();
    // The animation is told only about changes, so it isn't set again on every frame.
    if (walking == walking_) return;
    walking_ = walking;
    if (engine::GameObject* model = pet.Get())
        if (EnumObjectAnimation* animation = model->GetComponentInChildren<EnumObjectAnimation>(true))
            animation->ChangeAnimation(walking ? ObjectState::Move : ObjectState::Idle, true, false);
}
