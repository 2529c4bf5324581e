/*
 * Streams a fixed 44-byte header and then the samples, front to back without seeking, so the sizes
 * are worked out from the sample count before anything is written.
 */
#include "content/sounds/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace content {

namespace {

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavWriter::Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) return false;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    constexpr int kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // size of the format block
    Put(out, 1, 2);   // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * channels * kBytesPerSample), 4);
    // Bytes in one frame across the channels: 4 for stereo.
    Put(out, static_cast<uint32_t>(channels * kBytesPerSample), 2);
    Put(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const float s : samples) {
        // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

}  // namespace content
