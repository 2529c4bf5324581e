/*
 * Brings a character to life on waking: Awake calls Init, which builds on the base setup, enters
 * Idle and then runs the unlock effects and the optional highlight.
 */
#include "world/states/NPCCharacter.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/states/INPCHighlightCamera.h"

void NPCCharacter::Awake() {
    Init({});
}

void NPCCharacter::Init(const std::any& data) {
    // The base call must come first, since it creates the machine and collects the states used
    // below.
    Characters::Init(data);
    State* idle = GetStateChange(ObjectState::Idle);
    if (!idle) engine::log::Error("{} has no Idle state to start in", gameObject().name());
    // A missing Idle is logged, yet the machine is still initialised, with null.
    movementStateMachine->Initialize(idle);
    PlayEffects(unlockParticles);
    HighlightNPC();
}

void NPCCharacter::HighlightNPC() {
    if (!isHighlight) return;
    engine::World* world = engine::World::Current();
    // Having no current world is handled like having no camera.
    INPCHighlightCamera* camera = world ? world->FindObjectOfType<INPCHighlightCamera>() : nullptr;
    if (!camera) {
        engine::log::Error("NPCHighlightCamera == null");
        return;
    }
    camera->ShowHighlight(gameObject(), INPCHighlightCamera::kDefaultDuration, true);
}

void NPCCharacter::PlayEffects(const std::vector<engine::Ref<ZKParticleController>>& effects) {
    for (const engine::Ref<ZKParticleController>& effect : effects) {
        if (ZKParticleController* live = effect.Get()) {
            live->Play();
        } else {
            engine::log::Warn("{} has a missing effect in its list", gameObject().name());
        }
    }
}
