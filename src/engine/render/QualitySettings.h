#pragma once
// The three graphics quality levels and the one in force. The level is process-wide so
// the game can choose it from the device with or without a renderer; the renderer reads
// it every frame. Back to the default (2) with each new world.
//   0 Low:    no shadows, no multisampling
//   1 Medium: soft shadows from a 1024 map
//   2 High:   soft shadows from a 2048 map and 4x multisampling
#include <string_view>

namespace engine {

class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;

    static int Level();
    // Clamped to 0..2.
    static void SetLevel(int level);
    static std::string_view Name(int level);
    static std::string_view CurrentName() { return Name(Level()); }

    // The level a device can carry: High with 5 or more processors and over 4000 MB,
    // Medium with over 2 processors and over 2000 MB, else Low.
    static int LevelForDevice(int memoryMegabytes, int processorCount);

    // What a level means to the renderer: shadow map size in texels (0: no shadows)
    // and multisample count (1: none).
    static int ShadowMapSize(int level);
    static int Samples(int level);
};

}  // namespace engine
