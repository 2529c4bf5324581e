#pragma once
// Writes samples as a 16-bit PCM WAV file, for tools and tests to listen to or measure.
#include <string>
#include <vector>

namespace content {

class WavWriter {
  public:
    // `samples` interleaved, -1..1 (beyond is clipped). False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate);
};

}  // namespace content
