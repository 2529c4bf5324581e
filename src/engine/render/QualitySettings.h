#pragma once
// The three graphics quality levels and the one the renderer draws with. The level is
// process-wide, so whoever chooses it (the device settings, a command-line option) needs
// no renderer; the renderer reads it every frame. Back to the default (1) with each new
// world. The names of the levels are DeviceInfo's.
//   0 Low:    no shadows
//   1 Medium: soft shadows from a 1024 map, a 2 x 2 grid of filtered taps
//   2 High:   softer shadows from the same map, a 3 x 3 grid
// Drawn in software, a 2048 map or 4x multisampling would each cost about half a frame
// more (a 540x960 frame of the whole inn: 28 ms at High, 56 ms with both), so no level
// has them; Samples stays for the renderer's multisampled path.
namespace engine {

class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;

    // The level in force: the override when there is one, else the level set.
    static int Level();
    // Clamped to 0..2.
    static void SetLevel(int level);
    // A level that wins over SetLevel for the rest of the process (a command-line choice);
    // negative for none.
    static void SetOverride(int level);
    // What a level means to the renderer: shadow map size in texels (0: no shadows)
    // and multisample count (1: none).
    static int ShadowMapSize(int level);
    static int Samples(int level);
};

}  // namespace engine
