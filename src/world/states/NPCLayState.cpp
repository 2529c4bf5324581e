/*
 * Tweens the lying model on entry and exit, and swaps its look by replacing the children of
 * rootModelPlace. That holder object stays, so the tweens and the Animator on it carry over from
 * one variant to the next.
 */
#include "world/states/NPCLayState.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/states/Characters.h"

namespace {
const engine::Vec3 kFacingCamera{0, 180, 0};
}

void NPCLayState::Enter() {
    if (engine::GameObject* model = rootModelPlace.Get())
        engine::Tweens::LocalMove(model->transform(), offset, kModelTweenSeconds);
}

void NPCLayState::Exit() {
    ChangeModel(kAwakeVariant);
    // Exit runs inside StateMachine::ChangeState, before the next state becomes current. A switch
    // to Appear made here directly would be overwritten by it, so it waits for a call of its own.
    DelayedCall(kAppearDelayRealSeconds, [this] {
        Characters* owner = characters.Get();
        if (owner) owner->ChangeState(ObjectState::Appear);
        if (engine::GameObject* model = rootModelPlace.Get())
            engine::Tweens::LocalMove(model->transform(), engine::Vec3(0), kModelTweenSeconds);
        if (owner) engine::Tweens::Rotate(owner->transform(), kFacingCamera, kModelTweenSeconds);
    });
}

void NPCLayState::ChangeModel(int variant) {
    // Checked before the cast, which would turn -1 into a huge index; with three models, 0 to 2
    // pass.
    if (variant < 0 || variant >= static_cast<int>(monsterLevels.size())) return;
    engine::GameObject* model = rootModelPlace.Get();
    const engine::Blueprint* look = monsterLevels[static_cast<size_t>(variant)];
    if (!model || !look) return;
    engine::Transform* place = &model->transform();
    engine::World& world = *engine::World::Current();
    // The old model leaves the tree at once, so that the animator finds only the new one.
    for (engine::Transform* child : std::vector<engine::Transform*>(place->children())) {
        child->gameObject().SetActive(false);
        // Detaching changes the child list, which is why the loop walks a copy.
        child->SetParent(nullptr);
        world.Destroy(&child->gameObject());
    }
    world.Instantiate(*look, place);
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->Rebind();
}
