#pragma once
// The jigsaw board's geometry, in the board layer's units: a 3 x 3 grid of slots 265 apart
// around the board's centre, pieces whose pictures carry a frame margin of `Padding`, and
// the tray's first entry and spacing.
namespace MiniGameJigsaw::Scripts {

struct MiniGameJigsawConfig {
    static constexpr int BeginX = -265;
    static constexpr int BeginY = -265;
    static constexpr int SpaceX = 265;
    static constexpr int SpaceY = 265;
    static constexpr float Padding = 46.5f;
    static constexpr float BeginXNoBoard = 150.0f;
    static constexpr float SpaceXNoBoard = 400.0f;
    static constexpr int Columns = 3;
    static constexpr int Rows = 3;
    static constexpr int Pieces = Columns * Rows;
};

}  // namespace MiniGameJigsaw::Scripts
