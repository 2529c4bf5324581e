#pragma once
// A group of particle systems and an optional sound that are played, restarted and
// hidden together: room cleaning, toilets, the VIP's landing, skins, pets, battles, eggs
// and state changes all show one of these.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZKParticleController : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;  // filled by the template
    engine::Ref<engine::AudioSource> audioSource;                       // optional

    std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() { return _particleSystems; }

    // For each system in order: activates its object and restarts it from time 0 with the
    // systems below it; then plays the sound. Never throws: a failure (a system that has
    // gone, say) is logged with its stack trace, and the systems after it and the sound
    // are not played.
    void Play();
    // Shows or hides the object of every listed system; systems that have gone are skipped.
    void SetActive(bool active);
    void Hide() { SetActive(false); }
};
