/*
 * Start launches an endless routine once a template is set. Each pass either restarts the existing
 * effect or makes it, then waits. The effectPlayer reference chooses between the two, so an
 * instance destroyed elsewhere is made again on the next pass.
 */
#include "core/ui/ParticleLoopController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/services/SoundController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void ParticleLoopController::Start() {
    if (!chosenEffect) {
        engine::log::Error("ParticleLoopController on {} has no effect template", gameObject().name());
        return;
    }
    StartRoutine(Loop());
}

engine::Routine ParticleLoopController::Loop() {
    for (;;) {
        if (effectPlayer) {
            Replay();
        } else if (!MakeInstance()) {
            // Ends the loop for good, so a template without a particle system is instantiated and
            // logged once, not on every pass.
            co_return;
        }
        co_await Utils::GetWait(loopDuration);
    }
}

bool ParticleLoopController::MakeInstance() {
    engine::GameObject* instance = engine::World::Current()->Instantiate(
        *chosenEffect, transform().position(), engine::Quat(1, 0, 0, 0));
    instance->transform().SetLocalScale(scaleOffset);
    effectPlayer = instance->GetComponentInChildren<engine::ParticleSystem>(true);
    if (effectPlayer) return true;
    engine::log::Error("The effect template {} has no ParticleSystem", chosenEffect->name);
    return false;
}

// The random offset and the sound belong to this path alone; the pass that makes the instance
// applies neither.
void ParticleLoopController::Replay() {
    if (isRandom) {
        engine::Random& random = engine::World::Current()->drawRandom();
        const engine::Vec3 offset(random.Range(-offsetVector.x, offsetVector.x),
                                  random.Range(-offsetVector.y, offsetVector.y),
                                  random.Range(-offsetVector.z, offsetVector.z));
        // Measured from this object, not from the effect's last place, so offsets do not add up:
        // with a range of 1 on x, the effect stays within 1 unit of the object on that axis.
        effectPlayer->transform().SetPosition(transform().position() + offset);
    }
    // Stopped first so that Play begins a new run even if the last one is still going.
    effectPlayer->Stop();
    effectPlayer->Play();
    if (SoundController* sound = SingletonSceneScript<SoundController>::Instance())
        sound->PlaySound(kLoopSound, 1);
}
