#pragma once
// A component that plays audio clips through the world's AudioService. Its fields may be
// changed at any time: volume, mute and position reach a playing clip on the next frame;
// pitch applies from the next Play. With spatialBlend above 0 the clip is quieter with
// distance from the AudioListener (linear between minDistance and maxDistance, in world
// units) and panned to the listener's side. Disabling or destroying the source stops it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback rate, by resampling
    bool loop = false;
    bool mute = false;  // plays on silently, still reporting isPlaying
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;
    float spatialBlend = 0;  // 0 plain stereo, 1 fully placed in the world
    float minDistance = 1;
    float maxDistance = 30;

    // Plays `clip` from the start (restarting it when it already plays); a source that is
    // not active and enabled plays nothing.
    void Play();
    // Stops the clip and this source's one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Plays another clip over whatever plays, at volume x volumeScale; shots overlap.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    // The clip started by Play is playing and not paused.
    bool isPlaying() const;

    // The volume and pan this source's voices should have now; for the service.
    std::pair<float, float> EffectiveVolumeAndPan() const;
    // Sends volume, mute and position to the voices; the service calls this each frame.
    void SyncVoices(AudioService& service);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    friend class AudioService;
    AudioService* attachedTo_ = nullptr;
    uint64_t voice_ = 0;
    struct Shot {
        uint64_t voice;
        float volumeScale;
    };
    std::vector<Shot> shots_;
};

}  // namespace engine
