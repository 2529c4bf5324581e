#pragma once
// How the navigation mesh is baked and how much work the navigation service may do in
// one frame. Lengths are metres, angles degrees. The agent values shape the mesh itself:
// walls are kept `agentRadius` away, so an agent of that radius never clips one.
namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;  // highest step an agent walks up
    float agentMaxSlope = 45.0f;

    float cellSize = 0.2f;    // horizontal voxel size; a third to a half of the radius
    float cellHeight = 0.1f;  // vertical voxel size; floors on multiples of it are exact
    int tileSizeCells = 64;   // cells along one side of a tile (12.8 m by default)
    int maxObstacles = 1024;  // carving obstacle pieces alive at once

    // Per-frame budgets, counted in work rather than time so that runs repeat exactly.
    int pathIterationsPerFrame = 1000;  // search steps shared by all waiting path requests
    int obstacleTilesPerFrame = 8;      // tiles re-cut for obstacles, about 0.15 ms each
    int sourceTilesPerFrame = 1;        // tiles rasterised again for changed sources, about 1 ms each
};

}  // namespace engine
