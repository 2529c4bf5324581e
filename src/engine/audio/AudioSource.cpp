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

void AudioSource::Play() {
    AudioService* output = Output();
    if (!output) return;
    if (voice_) output->Stop(voice_);
    const auto [level, pan] = EffectiveVolumeAndPan();
    voice_ = output->Play(clip, {level, pitch, pan, loop, bus});
}

void AudioSource::Stop() {
    World* world = World::Current();
    if (AudioService* output = world ? world->GetService<AudioService>() : nullptr) {
        output->Stop(voice_);
        for (const Shot& shot : shots_) output->Stop(shot.voice);
    }
    voice_ = 0;
    shots_.clear();
}

void AudioSource::Pause() {
    if (AudioService* output = Output()) {
        output->SetPaused(voice_, true);
        for (const Shot& shot : shots_) output->SetPaused(shot.voice, true);
    }
}

void AudioSource::UnPause() {
    if (AudioService* output = Output()) {
        output->SetPaused(voice_, false);
        for (const Shot& shot : shots_) output->SetPaused(shot.voice, false);
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    AudioService* output = Output();
    if (!output) return;
    const auto [level, pan] = EffectiveVolumeAndPan();
    if (const uint64_t voice = output->Play(shot, {level * volumeScale, pitch, pan, false, bus}))
        shots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
    World* world = World::Current();
    AudioService* output = world ? world->GetService<AudioService>() : nullptr;
    return output && voice_ && output->IsPlaying(voice_);
}

std::pair<float, float> AudioSource::EffectiveVolumeAndPan() const {
    float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    float pan = 0;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return {level, pan};
    World* world = World::Current();
    AudioListener* listener = world ? world->FindObjectOfType<AudioListener>() : nullptr;
    if (!listener) return {level, pan};
    const Vec3 offset = transform().position() - listener->transform().position();
    const float distance = glm::length(offset);
    float gain = 1;
    if (distance >= maxDistance)
        gain = 0;
    else if (distance > minDistance && maxDistance > minDistance)
        gain = 1 - (distance - minDistance) / (maxDistance - minDistance);
    const float side = distance > 1e-4f ? glm::dot(offset / distance, listener->transform().right()) : 0.0f;
    return {level * (1 - blend + blend * gain), side * blend};
}

void AudioSource::SyncVoices(AudioService& output) {
    const auto [level, pan] = EffectiveVolumeAndPan();
    if (voice_) output.SetVolumeAndPan(voice_, level, pan);
    std::erase_if(shots_, [&](const Shot& shot) { return !output.Exists(shot.voice); });
    for (const Shot& shot : shots_) output.SetVolumeAndPan(shot.voice, level * shot.volumeScale, pan);
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
