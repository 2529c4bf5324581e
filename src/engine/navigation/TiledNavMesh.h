#pragma once
// Part of the navigation service, not for other callers: the tile cache and the Detour
// mesh it feeds. It rasterises world-space triangles one tile at a time, rebuilds only
// the tiles that changed, and feeds carving obstacles to the tile cache no faster than
// the cache can take them (it holds at most 64 waiting requests and rebuilds at most 64
// tiles per batch; anything beyond that it would silently drop).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;

namespace engine {

// One source's triangles in world space.
struct SourceGeometry {
    std::vector<float> vertices;  // x, y, z triples
    std::vector<int> triangles;   // index triples
    bool walkable = true;
    Vec3 boundsMin{0}, boundsMax{0};
};

// An obstacle in world space: an upright cylinder (`center` is its middle) or a box
// turned about y by `yawRadians`.
struct ObstacleShape {
    bool cylinder = false;
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    float yawRadians = 0;
    float radius = 0.5f;
    float height = 1;
};

class TiledNavMesh {
  public:
    explicit TiledNavMesh(const NavMeshSettings& settings);
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    // Drops every tile and builds all tiles under the given geometry; obstacles already
    // added are applied again before it returns. False when nothing could be built.
    bool Build(const std::vector<const SourceGeometry*>& sources);
    bool built() const { return mesh() != nullptr; }
    dtNavMesh* mesh() const;
    int tileCount() const;
    // Grows with every change to any tile.
    uint64_t version() const;

    // Marks the tiles whose content may change when geometry inside these bounds does.
    void MarkDirty(const Vec3& min, const Vec3& max);
    bool hasDirtyTiles() const;
    // Rebuilds at most `maxTiles` dirty tiles from `sources`; returns how many it rebuilt.
    int RebuildDirty(const std::vector<const SourceGeometry*>& sources, int maxTiles);

    // Returns a handle for RemoveObstacle. The cut appears as ProcessObstacles runs.
    int AddObstacle(const ObstacleShape& shape);
    void RemoveObstacle(int handle);
    // False while the obstacle waits, or when the tile cache had no room for it.
    bool IsObstacleApplied(int handle) const;
    // Hands waiting obstacle changes to the tile cache and rebuilds at most
    // `maxTileBuilds` tiles; returns how many it rebuilt.
    int ProcessObstacles(int maxTileBuilds);
    bool obstaclesUpToDate() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
