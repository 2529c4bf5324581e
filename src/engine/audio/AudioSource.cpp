/*
 * Turns a component's fields into voices on the world's AudioService and keeps only their ids.
 * Play owns a single restartable voice, while PlayOneShot adds overlapping ones to a list. Both
 * attach the source first, after which the service calls SyncVoices on each update to push the
 * current volume and pan. Disabling the source stops its voices and then signs it out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool toldNoService = false;

AudioService* Output() {
    World* world = World::Current();
    AudioService* service = world ? world->GetService<AudioService>() : nullptr;
    if (!service && !toldNoService) {
        toldNoService = true;
        log::Warn("The world has no AudioService, so audio sources play nothing");
    }
    return service;
}

}  // namespace

AudioSource::~AudioSource() {
    // Takes the raw pointer out of the service's list, which OnUpdate would otherwise go on
    // syncing.
    if (attachedTo_) attachedTo_->Detach(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::Warn("The audio source on {} is not active, so it does not play", name());
        return;
    }
    AudioService* output = Output();
    if (!output) return;
    // Attaching comes before the volume is worked out, because EffectiveVolumeAndPan finds the
    // listener through attachedTo_.
    output->Attach(*this);
    if (voice_) output->Stop(voice_);
    const auto [level, pan] = EffectiveVolumeAndPan();
    // A failed start returns 0, which voice_ also uses for no voice.
    voice_ = output->Play(clip, {level, pitch, pan, loop, bus});
}

void AudioSource::Stop() {
    if (attachedTo_) {
        attachedTo_->Stop(voice_);
        for (const Shot& shot : shots_) attachedTo_->Stop(shot.voice);
    }
    voice_ = 0;
    shots_.clear();
}

void AudioSource::Pause() {
    if (!attachedTo_) return;
    attachedTo_->SetPaused(voice_, true);
    for (const Shot& shot : shots_) attachedTo_->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!attachedTo_) return;
    attachedTo_->SetPaused(voice_, false);
    for (const Shot& shot : shots_) attachedTo_->SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    AudioService* output = Output();
    if (!output) return;
    output->Attach(*this);
    const auto [level, pan] = EffectiveVolumeAndPan();
    if (const uint64_t voice = output->Play(shot, {level * volumeScale, pitch, pan, false, bus}))
        shots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
    return attachedTo_ && voice_ && attachedTo_->IsPlaying(voice_);
}

// With distances 1 and 30, a source 15.5 away has gain 1 - 14.5 / 29 = 0.5; at blend 0.5 the level
// is scaled by 0.5 + 0.25 = 0.75. Straight to the listener's right, its pan is 0.5. Without a
// listener the sound stays centred and unattenuated.
std::pair<float, float> AudioSource::EffectiveVolumeAndPan() const {
    float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    float pan = 0;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return {level, pan};
    AudioListener* listener = attachedTo_ ? attachedTo_->listener() : nullptr;
    if (!listener) return {level, pan};
    const Vec3 offset = transform().position() - listener->transform().position();
    const float distance = glm::length(offset);
    float gain = 1;
    // Tested first, so when maxDistance does not exceed minDistance the sound cuts from full to
    // silent at maxDistance and nothing divides by zero.
    if (distance >= maxDistance)
        gain = 0;
    else if (distance > minDistance && maxDistance > minDistance)
        gain = 1 - (distance - minDistance) / (maxDistance - minDistance);
    // A source on top of the listener has no direction to normalise, so it is centred.
    const float side = distance > 1e-4f ? glm::dot(offset / distance, listener->transform().right()) : 0.0f;
    return {level * (1 - blend + blend * gain), side * blend};
}

void AudioSource::SyncVoices(AudioService& service) {
    const auto [level, pan] = EffectiveVolumeAndPan();
    if (voice_) service.SetVolumeAndPan(voice_, level, pan);
    // Exists counts paused shots, so they stay listed and UnPause can still reach them.
    std::erase_if(shots_, [&](const Shot& shot) { return !service.Exists(shot.voice); });
    for (const Shot& shot : shots_) service.SetVolumeAndPan(shot.voice, level * shot.volumeScale, pan);
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Must come before Detach, which clears the attachedTo_ that Stop uses to reach the voices.
    Stop();
    if (attachedTo_) attachedTo_->Detach(*this);
}

}  // namespace engine
