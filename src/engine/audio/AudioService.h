#pragma once
// The sound output of the world: owns the audio device and mixes music and effects over
// SDL_mixer. One channel is kept for music (a new music voice replaces the old one); the
// others play effects, and when all are busy the oldest effect gives way. Pitch is applied
// by resampling when a voice starts. Every frame the service carries the volume, mute and
// position of each playing AudioSource to its voices.
//
// It never fails: without an audio device it plays through SDL's silent "dummy" driver and
// says so once in the log, and voices still start, report themselves playing and end on
// time. SDL_AUDIODRIVER=disk with SDL_DISKAUDIOFILE captures the mix in a file (raw 16-bit
// stereo at 44.1 kHz).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Service.h"

namespace engine {

class AudioListener;
class AudioSource;

enum class AudioBus { Effects, Music };

struct VoiceSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback rate, 0.1 to 4: 2 is an octave up and half as long
    float pan = 0;     // -1 left to 1 right
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

class AudioService : public Service {
  public:
    static constexpr int kOutputRate = 44100;
    static constexpr int kChannels = 32;  // one of them for music

    AudioService();
    ~AudioService() override;

    // The SDL driver in use ("alsa", "pulseaudio", "dummy", "disk"...), or empty when even
    // the silent driver could not open and voices are only timed.
    const std::string& driver() const;

    // Starts a voice; 0 when there is no clip. Voices are numbered from 1 and never reused.
    uint64_t Play(const AudioClipPtr& clip, const VoiceSettings& settings);
    void Stop(uint64_t voice);
    void SetPaused(uint64_t voice, bool paused);
    // Takes effect at once; pitch stays as the voice started.
    void SetVolumeAndPan(uint64_t voice, float volume, float pan);
    // Started, not paused, not finished.
    bool IsPlaying(uint64_t voice) const;
    // Started and not yet finished or stopped, paused or not.
    bool Exists(uint64_t voice) const;
    void StopAll();
    // Voices started and not yet finished or stopped (paused ones included).
    int VoiceCount() const;

    // Sources that play and active listeners sign in here, and out when disabled or gone.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    void Attach(AudioListener& listener);
    void Detach(AudioListener& listener);
    // The first active listener, or null.
    AudioListener* listener() const;

    void OnUpdate() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
