/*
 * Builds clips from float samples, 16-bit samples or WAV bytes, and writes them back as WAV.
 * FromInt16 and FromWav first convert to interleaved floats and then hand over to FromSamples,
 * which checks the format before it constructs the clip. The constructor clamps the samples, and
 * ToWav relies on that range.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Atomic, so clips made on different threads still get different ids. Counting starts at 1, which
// leaves 0 free.
std::atomic<uint64_t> nextId{1};

// Writes the lowest byte first whatever the machine's byte order: 44100 (0xAC44) in 4 bytes gives
// 44 AC 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(interleaved)),
      channels_(channels),
      sampleRate_(sampleRate),
      id_(nextId++) {
    for (float& sample : samples_) sample = std::clamp(sample, -1.0f, 1.0f);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int sampleRate) {
    // frameCount divides by the channel count and lengthSeconds by the rate, so neither may be
    // zero. Whole frames are required: 5 samples in stereo are refused.
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || interleaved.empty() ||
        interleaved.size() % static_cast<size_t>(channels) != 0)
        return nullptr;
    return std::make_shared<AudioClip>(std::move(name), std::move(interleaved), channels, sampleRate);
}

AudioClipPtr AudioClip::FromInt16(std::string name, const std::vector<int16_t>& interleaved, int channels,
                                  int sampleRate) {
    std::vector<float> samples(interleaved.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5; the top value 32767 ends just
    // below 1.
    for (size_t i = 0; i < interleaved.size(); ++i) samples[i] = interleaved[i] / 32768.0f;
    return FromSamples(std::move(name), std::move(samples), channels, sampleRate);
}

AudioClipPtr AudioClip::FromWav(std::string_view bytes, std::string name) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wanted{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close the stream, on failure too, so it is not freed here.
    if (!SDL_LoadWAV_RW(stream, 1, &wanted, &buffer, &length)) return nullptr;

    const int channels = std::min<int>(wanted.channels, 2);
    SDL_AudioCVT convert;
    AudioClipPtr clip;
    // Zero means that no conversion is needed and is as good as 1; only a negative result is an
    // error. The rate stays the file's own.
    if (SDL_BuildAudioCVT(&convert, wanted.format, wanted.channels, wanted.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), wanted.freq) >= 0) {
        // SDL converts in place, and the data can grow on the way (8-bit samples become 4-byte
        // floats), so the buffer needs room for len_mult times the input.
        std::vector<Uint8> work(static_cast<size_t>(length) *
                                static_cast<size_t>(std::max(convert.len_mult, 1)));
        std::memcpy(work.data(), buffer, length);
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) == 0) {
            std::vector<float> samples(static_cast<size_t>(convert.len_cvt) / sizeof(float));
            std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
            // Drops an incomplete last frame, which FromSamples would refuse: 5 stereo samples
            // become 4.
            samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
            clip = FromSamples(std::move(name), std::move(samples), channels, wanted.freq);
        }
    }
    SDL_FreeWAV(buffer);
    return clip;
}

std::string AudioClip::ToWav() const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes, so it is the 44-byte header less 8, plus
    // the data.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, static_cast<uint32_t>(channels_), 2);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate_), 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate_ * channels_ * 2), 4);
    PutLittleEndian(out, static_cast<uint32_t>(channels_ * 2), 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples_) {
        // Scaling by 32767 keeps a sample of 1 within int16_t, where 32768 would not fit.
        const auto value = static_cast<int16_t>(std::lround(sample * 32767.0f));
        PutLittleEndian(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

}  // namespace engine
