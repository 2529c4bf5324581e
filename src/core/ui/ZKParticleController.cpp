/*
 * Drives a list of particle systems as one effect. Play and SetActive treat a missing system
 * differently: Play dereferences each reference and stops at the first failure, while SetActive
 * tests each one and carries on.
 */
#include "core/ui/ZKParticleController.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void ZKParticleController::Play() {
    try {
        for (const engine::Ref<engine::ParticleSystem>& system : _particleSystems) {
            // An earlier Hide leaves the object inactive, so it is switched on before its system
            // restarts.
            system->gameObject().SetActive(true);
            system->Restart(true);
        }
        if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    } catch (const std::exception& error) {
        engine::log::Error("ZKParticleController on {} failed to play: {}\n{}", gameObject().name(),
                           error.what(), engine::log::StackTrace());
    } catch (...) {
        // Reached by thrown values that do not derive from std::exception and so have no message
        // to log.
        engine::log::Error("ZKParticleController on {} failed to play\n{}", gameObject().name(),
                           engine::log::StackTrace());
    }
}

void ZKParticleController::SetActive(bool active) {
    for (const engine::Ref<engine::ParticleSystem>& system : _particleSystems)
        if (engine::ParticleSystem* live = system.Get()) live->gameObject().SetActive(active);
}
