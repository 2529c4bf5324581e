#pragma once
// The three graphics quality levels and the one the renderer draws with. The level is
// process-wide, so whoever chooses it (the device settings, a command-line option) needs
// no renderer; the renderer reads it every frame. Back to the default (1) with each new
// world. The names of the levels are DeviceInfo's.
//   0 Low:    no shadows, no multisampling
//   1 Medium: soft shadows from a 1024 map
//   2 High:   soft shadows from a 2048 map and 4x multisampling
namespace engine {

class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;

    static int Level();
    // Clamped to 0..2.
    static void SetLevel(int level);
    // What a level means to the renderer: shadow map size in texels (0: no shadows)
    // and multisample count (1: none).
    static int ShadowMapSize(int level);
    static int Samples(int level);
};

}  // namespace engine
