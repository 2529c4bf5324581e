#pragma once
// Plays the music and the sound effects, loading each clip by name from "Sounds/", and
// owns the two sound settings ("IsOnMusic", "IsOnSFX"; 1 on, absent on). It survives
// scene loads. Its three sources: music on its own object, one-shots on its first child,
// a looping effect on its second child.
#include <string>

#include "core/services/SoundIDEnum.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class SoundController : public engine::Component {
  public:
    void Awake() override;

    bool IsOnMusic() const;
    void SetIsOnMusic(bool on);
    bool IsOnSoundEffect() const;
    void SetIsOnSoundEffect(bool on);

    void PlayMusic(const std::string& key, bool isloop, float volum);
    void PlayMusic(SoundIDEnum soundID, bool isloop, float volum);
    void PlaySound(const std::string& key, float volum = 1);
    void PlaySound(SoundIDEnum soundID, float volum = 1);
    void PlaySoundLoop(const std::string& key, float volum);
    void StopSoundLoop();
    void StopMusic(bool value);

    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* audioSourceEffect = nullptr;
    engine::AudioSource* audioSourceEffectLoop = nullptr;
};
