#pragma once
// The one format every synthesised sound comes in: interleaved stereo floats, -1..1.

namespace content {

inline constexpr int kSampleRate = 44100;  // frames a second
inline constexpr int kChannels = 2;        // left, right

}  // namespace content
