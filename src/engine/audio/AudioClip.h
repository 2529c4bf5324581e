#pragma once
// A sound in memory: interleaved PCM frames as floats in [-1, 1], mono or stereo, at
// its own sample rate (44.1 kHz for everything the game makes). Clips come from WAV files
// or from sample buffers that the sound recipes synthesise, and are shared by path through
// Resources ("Sounds/ID_3"). A clip never changes once made, so players may keep converted
// copies of it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
  public:
    static constexpr int kDefaultSampleRate = 44100;

    // Null when the buffer is empty, the channel count is not 1 or 2, or the rate is not
    // positive. Samples outside [-1, 1] are clamped.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleaved, int channels = 1,
                                    int sampleRate = kDefaultSampleRate);
    static AudioClipPtr FromInt16(std::string name, const std::vector<int16_t>& interleaved, int channels = 1,
                                  int sampleRate = kDefaultSampleRate);
    // PCM (8, 16, 24 or 32 bit), float or ADPCM WAV bytes; more than two channels are
    // mixed down to stereo. Null when the bytes are not such a file.
    static AudioClipPtr FromWav(std::string_view bytes, std::string name = {});
    // The clip as a 16-bit PCM WAV file.
    std::string ToWav() const;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t frameCount() const { return samples_.size() / static_cast<size_t>(channels_); }
    double lengthSeconds() const { return static_cast<double>(frameCount()) / sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // Unique in the process, for caches that must not confuse a new clip with a dead one.
    uint64_t id() const { return id_; }

    AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate);

  private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
    uint64_t id_;
};

}  // namespace engine
