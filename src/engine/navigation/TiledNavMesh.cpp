/*
 * Turns source triangles into a tiled Detour mesh and keeps it current as floors and obstacles
 * change. Triangles near a tile go through Recast into height layers, the tile cache stores those
 * layers, and the cache builds polygons from them into the dtNavMesh. Changed geometry waits in a
 * set of dirty tiles that RebuildDirty works off; obstacles wait in a queue that ProcessObstacles
 * feeds to the cache in batches. Build must succeed before either does anything, since it creates
 * the mesh and the cache; obstacles added earlier are stored and queued by it. Replacing a tile
 * queues obstacle work again, so ProcessObstacles has to run after RebuildDirty for the new tiles
 * to be cut.
 */
#include "engine/navigation/TiledNavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"

namespace engine {
namespace {

// RasterizeTile drops layers beyond this count and InstallTile sizes its arrays with it, so a tile
// never holds more layers than InstallTile can find and remove again.
constexpr int kMaxLayersPerTile = 32;
// Includes the calling thread, so at most three helpers are started.
constexpr int kMaxBakeThreads = 4;
// dtTileCache keeps 64 waiting obstacle requests and 64 tiles to rebuild per batch, and
// drops what does not fit; a batch handed to it stays within both.
constexpr int kCacheRequestLimit = 64;
constexpr int kCacheUpdateLimit = 64;
// In cells: how far a simplified outline may stray from the raw one. Larger values give fewer
// polygons but looser edges.
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kCellBoundaryNudge = 0.01f;  // of a cell height
// Room for rooms added after the bake: the tile table holds this many times the tiles
// of the first bake (each height layer of a tile takes one entry).
constexpr int kTileHeadroom = 4;
constexpr int kMinTileCapacity = 256;
constexpr int kMaxTileCapacity = 1 << 14;
constexpr int kPolyRefBits = 22;  // tile and polygon bits of a 32-bit reference; the rest is salt
constexpr int kMaxPolyBits = 12;

constexpr unsigned char kGroundArea = 0;
constexpr unsigned short kWalkFlag = 1;

// The cache lives in memory only, so its layers are stored as they are.
struct PlainCompressor : dtTileCacheCompressor {
    // Layers are stored byte for byte, so the output is never larger than the input.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every walkable polygon becomes ground that the query filter lets through.
struct GroundMarker : dtTileCacheMeshProcess {
    // The cache calls this each time it builds a tile's polygons, so tiles rebuilt for an obstacle
    // get the same area and flag as freshly baked ones.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = kGroundArea;
            // A polygon with no flags fails the include test of a Detour query filter, so any
            // other area is closed to paths.
            polyFlags[i] = polyAreas[i] == kGroundArea ? kWalkFlag : 0;
        }
    }
};

// Recast objects must go back through Recast's own free functions. With this deleter each early
// return in RasterizeTile releases what was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// A plain holder without a destructor: copies share the pointer, so exactly one place must free
// the data or hand it to the cache.
struct LayerData {
    unsigned char* data = nullptr;  // dtAlloc'd; the cache frees it once it holds it
    int size = 0;
};

void FreeLayers(std::vector<LayerData>& layers) {
    for (LayerData& layer : layers) dtFree(layer.data);
    layers.clear();
}

// Smallest power of two that is at least value: 400 gives 512, 256 stays 256, and 0 or 1 gives 1.
int NextPowerOfTwo(int value) {
    int result = 1;
    while (result < value) result <<= 1;
    return result;
}

// Exact for powers of two, which is what Build passes: 512 gives 9.
int Log2(int powerOfTwo) {
    int bits = 0;
    while ((1 << bits) < powerOfTwo) ++bits;
    return bits;
}

// Flat enough triangles are floor whichever way they are wound: meshes come from
// several tools, and a floor seen from below is no floor anyone can reach anyway.
void MarkWalkable(const float* verts, const std::vector<int>& triangles, float maxSlopeDegrees,
                  std::vector<unsigned char>& areas) {
    // A unit normal's y is the cosine of the slope, so comparing cosines avoids an acos per
    // triangle. A limit of 45 degrees gives about 0.707.
    const float minUp = std::cos(maxSlopeDegrees / 180.0f * static_cast<float>(M_PI));
    // The caller sizes areas to one entry per triangle and fills it with the null area; entries
    // that fail the test below are left as they are.
    for (size_t i = 0; i < areas.size(); ++i) {
        const float* a = &verts[triangles[i * 3] * 3];
        const float* b = &verts[triangles[i * 3 + 1] * 3];
        const float* c = &verts[triangles[i * 3 + 2] * 3];
        const Vec3 e0(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
        const Vec3 e1(c[0] - a[0], c[1] - a[1], c[2] - a[2]);
        const Vec3 normal = glm::cross(e0, e1);
        const float length = glm::length(normal);
        // The length test skips degenerate triangles and the division by zero they would cause.
        // The comparison is strict, so a slope exactly at the limit is not floor.
        if (length > 1e-12f && std::abs(normal.y) / length > minUp) areas[i] = RC_WALKABLE_AREA;
    }
}

// Boxes that only touch count as overlapping. Height is ignored, so callers may leave y at 0.
bool OverlapsXZ(const Vec3& aMin, const Vec3& aMax, const float* bMin, const float* bMax) {
    return aMin.x <= bMax[0] && aMax.x >= bMin[0] && aMin.z <= bMax[2] && aMax.z >= bMin[2];
}

// One part of an obstacle as the cache sees it: already grown by the agent radius, with world-axis
// bounds that enclose the turned shape.
struct ObstaclePiece {
    ObstacleShape shape;
    Vec3 boundsMin{0}, boundsMax{0};
    dtObstacleRef ref = 0;  // 0 until handed to the cache
};

// A slot in Impl::obstacles, whose index is the public handle. Slots are reused after removal.
struct ObstacleEntry {
    bool alive = false;
    // Set when the cache refuses a piece. It makes IsObstacleApplied answer false and keeps
    // further refused pieces from logging again.
    bool failed = false;
    // Raised on removal, so queued additions for the slot's former obstacle no longer match once
    // the slot is reused.
    uint32_t generation = 0;
    std::vector<ObstaclePiece> pieces;
};

// Additions look their piece up when submitted, so they can lapse if the obstacle is gone.
// Removals carry the cache reference themselves, because the entry may be cleared or reused by
// then.
struct ObstacleOp {
    bool add = true;
    int handle = -1;
    uint32_t generation = 0;
    size_t piece = 0;
    dtObstacleRef ref = 0;  // for removals
};

}  // namespace

struct TiledNavMesh::Impl {
    // The side of a tile in world units: 64 cells of 0.25 give 16.
    explicit Impl(const NavMeshSettings& s) : settings(s), tileWorld(s.tileSizeCells * s.cellSize) {}
    ~Impl() { Free(); }

    // The pointers are cleared because Build frees before each bake and after a failed setup, and
    // the destructor frees once more; both Detour calls accept null.
    void Free() {
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
        cache = nullptr;
        mesh = nullptr;
    }

    rcConfig TileConfig(int tx, int tz) const;
    bool RasterizeTile(int tx, int tz, const std::vector<const SourceGeometry*>& sources,
                       std::vector<LayerData>& layers, rcContext& context) const;
    void ReplaceTile(int tx, int tz, const std::vector<const SourceGeometry*>& sources);
    void InstallTile(int tx, int tz, std::vector<LayerData>& layers);
    void ReapplyObstaclesAt(int tx, int tz);
    std::vector<ObstaclePiece> Split(const ObstacleShape& original) const;
    ObstacleEntry* Live(int handle, uint32_t generation);
    void QueueAdds(int handle);
    bool SubmitOps();
    int TouchedTiles(const ObstaclePiece& piece) const;

    NavMeshSettings settings;
    float tileWorld;
    // Used by ReplaceTile on the calling thread; the bake's threads each make their own.
    rcContext context{false};
    mutable PlainCompressor compressor;  // stateless, so tiles may share it across threads
    // The cache keeps pointers to the allocator, the compressor and the marker. They are members
    // so that they outlive it: the destructor's body frees the cache before members are destroyed.
    dtTileCacheAlloc allocator;
    GroundMarker marker;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    // The corner of tile (0, 0), fixed until the next Build. Geometry added later on its lower
    // side gets negative tile coordinates.
    Vec3 origin{0};
    uint64_t version = 0;
    // A set, so a tile marked several times is rebuilt once, and the order of rebuilding (x, then
    // z) does not depend on the order of marking.
    std::set<std::pair<int, int>> dirty;
    std::vector<ObstacleEntry> obstacles;
    std::vector<int> freeObstacles;
    // Handled strictly first in, first out: the removal of a replaced piece must reach the cache
    // before its new addition.
    std::deque<ObstacleOp> ops;
    bool cacheIdle = true;  // the cache has taken and applied every request handed to it
};

TiledNavMesh::TiledNavMesh(const NavMeshSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
TiledNavMesh::~TiledNavMesh() = default;

// Null before the first successful Build and after a failed one. Build frees the old mesh, so the
// pointer must not be kept across it.
dtNavMesh* TiledNavMesh::mesh() const {
    return impl_->mesh;
}
uint64_t TiledNavMesh::version() const {
    return impl_->version;
}
bool TiledNavMesh::hasDirtyTiles() const {
    return !impl_->dirty.empty();
}

int TiledNavMesh::tileCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    // The table has a fixed number of slots, and only slots with a header hold a tile.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) ++count;
    return count;
}

// Starts over from nothing. Obstacle entries and their handles survive a new bake; the mesh, the
// cache, the dirty tiles and the queued operations do not.
bool TiledNavMesh::Build(const std::vector<const SourceGeometry*>& sources) {
    Impl& m = *impl_;
    m.Free();
    m.dirty.clear();
    m.ops.clear();
    m.cacheIdle = true;
    // Raised before anything can fail, because the old mesh is gone by now even if no new one
    // follows.
    ++m.version;
    // The old references belonged to the freed cache. At 0, the pieces count as not yet applied
    // and are queued again below.
    for (ObstacleEntry& entry : m.obstacles)
        for (ObstaclePiece& piece : entry.pieces) piece.ref = 0;

    // Sources that are not walkable widen the grid as well, but at least one walkable source is
    // needed to go on.
    Vec3 lo(INFINITY), hi(-INFINITY);
    bool anyWalkable = false;
    for (const SourceGeometry* source : sources) {
        if (source->triangles.empty()) continue;
        lo = glm::min(lo, source->boundsMin);
        hi = glm::max(hi, source->boundsMax);
        anyWalkable |= source->walkable;
    }
    if (!anyWalkable) return false;

    const float tw = m.tileWorld;
    // Snaps the origin down to a whole tile. With tiles of 16 and x from -5 to 20, the origin is
    // -16 and ceil(36 / 16) gives 3 tiles, covering -16 to 32.
    m.origin = Vec3(std::floor(lo.x / tw) * tw, 0, std::floor(lo.z / tw) * tw);
    // At least one tile, even when the geometry has no extent past the origin on this axis.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - m.origin.x) / tw)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - m.origin.z) / tw)));
    const int capacity =
        std::clamp(NextPowerOfTwo(tilesX * tilesZ * kTileHeadroom), kMinTileCapacity, kMaxTileCapacity);
    // Tile and polygon bits share one reference, so more tiles leave fewer polygons for each. A
    // grid of 10 by 10 asks for 400 entries, rounded to 512 (9 bits); 13 bits remain and are
    // capped to 12, or 4096 polygons a tile. At the largest capacity, 14 bits, 8 remain, or 256
    // polygons.
    const int polyBits = std::min(kPolyRefBits - Log2(capacity), kMaxPolyBits);

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &m.origin.x);
    meshParams.tileWidth = tw;
    meshParams.tileHeight = tw;
    meshParams.maxTiles = capacity;
    meshParams.maxPolys = 1 << polyBits;
    m.mesh = dtAllocNavMesh();
    if (!m.mesh || dtStatusFailed(m.mesh->init(&meshParams))) {
        log::Error("Navigation: could not set up a mesh of {} tiles", capacity);
        m.Free();
        return false;
    }

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &m.origin.x);
    cacheParams.cs = m.settings.cellSize;
    cacheParams.ch = m.settings.cellHeight;
    cacheParams.width = m.settings.tileSizeCells;
    cacheParams.height = m.settings.tileSizeCells;
    // The cache takes these in world units, whereas TileConfig converts the same settings to cells
    // for Recast.
    cacheParams.walkableHeight = m.settings.agentHeight;
    cacheParams.walkableRadius = m.settings.agentRadius;
    cacheParams.walkableClimb = m.settings.agentMaxClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = capacity;
    // Counts pieces, not obstacles: a large box that Split cuts into six uses six.
    cacheParams.maxObstacles = m.settings.maxObstacles;
    m.cache = dtAllocTileCache();
    if (!m.cache || dtStatusFailed(m.cache->init(&cacheParams, &m.allocator, &m.compressor, &m.marker))) {
        log::Error("Navigation: could not set up the tile cache");
        m.Free();
        return false;
    }

    // Tiles rasterise on their own, so a bake spreads over a few threads; they join the
    // cache in a fixed order, so the mesh is the same whichever thread built what.
    std::vector<std::pair<int, int>> coords;
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx) coords.emplace_back(tx, tz);
    // One slot per tile, sized before any thread starts, so threads write to separate elements and
    // the vectors never reallocate under them.
    std::vector<std::vector<LayerData>> layers(coords.size());
    // Elements are char because vector<bool> packs neighbours into shared bytes, and threads
    // writing adjacent tiles would then race.
    std::vector<char> rasterized(coords.size(), 0);
    std::atomic<size_t> next{0};
    // Each thread draws the next unclaimed index until none is left, so slow tiles do not hold up
    // the others and no tile is built twice.
    auto work = [&] {
        rcContext context(false);
        for (size_t i = next++; i < coords.size(); i = next++)
            rasterized[i] = m.RasterizeTile(coords[i].first, coords[i].second, sources, layers[i], context);
    };
    std::vector<std::thread> helpers;
    // hardware_concurrency may return 0 when the count is unknown; the clamp then leaves just the
    // calling thread.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxBakeThreads);
    try {
        for (int i = 1; i < threads && coords.size() > 1; ++i) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the rest is done here.
    }
    work();
    // Joining comes before any result is read; it also makes the helpers' writes visible here.
    for (std::thread& helper : helpers) helper.join();
    // Cache and mesh are changed only from this thread. A tile that failed has already freed its
    // layers and stays empty.
    for (size_t i = 0; i < coords.size(); ++i) {
        if (rasterized[i])
            m.InstallTile(coords[i].first, coords[i].second, layers[i]);
        else
            log::Error("Navigation: tile ({}, {}) could not be built", coords[i].first, coords[i].second);
    }
    // Queued only once all tiles are installed, so each piece finds every tile it overlaps. Until
    // here all references are 0, so InstallTile queued nothing itself.
    for (size_t i = 0; i < m.obstacles.size(); ++i)
        if (m.obstacles[i].alive) m.QueueAdds(static_cast<int>(i));
    // No limit on the work, so obstacles are already cut when Build returns.
    ProcessObstacles(INT_MAX);
    return true;
}

// Leaves the vertical bounds at 0; RasterizeTile sets them from the geometry. MarkDirty uses only
// the border size.
rcConfig TiledNavMesh::Impl::TileConfig(int tx, int tz) const {
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the mesh is never more generous than
    // the settings. With cells of 0.25 each way, a height of 1.8 becomes 8 cells, a climb of 0.4
    // becomes 1 and a radius of 0.6 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = settings.tileSizeCells;
    cfg.borderSize = cfg.walkableRadius + 3;  // enough cells for erosion to see past the edge
    // The border lies on both sides: a radius of 3 cells gives a border of 6, so a tile of 64
    // cells is rasterised as 76.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = origin.x + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[2] = origin.z + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = origin.x + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[2] = origin.z + static_cast<float>(tz + 1) * tileWorld + border;
    return cfg;
}

bool TiledNavMesh::Impl::RasterizeTile(int tx, int tz, const std::vector<const SourceGeometry*>& sources,
                                       std::vector<LayerData>& layers, rcContext& context) const {
    // Nothing but the layers and context arguments is written from here on, which is what lets
    // Build run this on several threads at once.
    rcConfig cfg = TileConfig(tx, tz);
    std::vector<const SourceGeometry*> touching;
    float lowY = INFINITY, highY = -INFINITY;
    bool anyWalkable = false;
    for (const SourceGeometry* source : sources) {
        if (source->triangles.empty() ||
            !OverlapsXZ(source->boundsMin, source->boundsMax, cfg.bmin, cfg.bmax))
            continue;
        touching.push_back(source);
        lowY = std::min(lowY, source->boundsMin.y);
        highY = std::max(highY, source->boundsMax.y);
        anyWalkable |= source->walkable;
    }
    // Success with no layers: InstallTile then clears whatever the tile held before.
    if (!anyWalkable) return true;
    // Walkable surfaces first: a solid span merged over one later keeps the solid's flag,
    // the other order would flag the solid's top as floor.
    std::stable_sort(touching.begin(), touching.end(), [](const SourceGeometry* a, const SourceGeometry* b) {
        // The sort is stable, so sources of the same kind keep the caller's order and equal input
        // gives an equal mesh.
        return a->walkable > b->walkable;
    });
    // Recast rounds a floor up to the next cell boundary. Starting the cells a hair above
    // a multiple of the cell height keeps floors at such multiples where they are, instead
    // of a whole cell higher when rounding error tips them over.
    cfg.bmin[1] = std::floor(lowY / cfg.ch) * cfg.ch - cfg.ch + cfg.ch * kCellBoundaryNudge;
    // With a cell height of 0.2 and a lowest point at 0, the cells start at -0.198. A floor at 0
    // is then 0.99 cells up, rounds to 1 and ends at 0.002; starting at -0.2, a rounding error
    // could push it to 2 cells, or 0.2 too high.
    cfg.bmax[1] = highY + cfg.ch;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (const SourceGeometry* source : touching) {
        const float* verts = source->vertices.data();
        triangles.clear();
        // An incomplete triple at the end of the index list is ignored.
        for (size_t i = 0; i + 2 < source->triangles.size(); i += 3) {
            const int* t = &source->triangles[i];
            const float* a = &verts[t[0] * 3];
            const float* b = &verts[t[1] * 3];
            const float* c = &verts[t[2] * 3];
            const float minX = std::min({a[0], b[0], c[0]}), maxX = std::max({a[0], b[0], c[0]});
            const float minZ = std::min({a[2], b[2], c[2]}), maxZ = std::max({a[2], b[2], c[2]});
            // Compares bounding boxes only, so some triangles kept here may still miss the tile;
            // Recast clips those.
            if (maxX < cfg.bmin[0] || minX > cfg.bmax[0] || maxZ < cfg.bmin[2] || minZ > cfg.bmax[2])
                continue;
            triangles.insert(triangles.end(), t, t + 3);
        }
        const int count = static_cast<int>(triangles.size() / 3);
        if (count == 0) continue;
        const int vertexCount = static_cast<int>(source->vertices.size() / 3);
        // Triangles of a source that is not walkable keep the null area: they still fill the
        // heightfield and block, but yield no floor.
        areas.assign(static_cast<size_t>(count), RC_NULL_AREA);
        if (source->walkable) MarkWalkable(verts, triangles, cfg.walkableSlopeAngle, areas);
        if (!rcRasterizeTriangles(&context, verts, vertexCount, triangles.data(), areas.data(), count, *solid,
                                  cfg.walkableClimb))
            return false;
    }
    // The order counts. The first filter turns low steps within the climb into floor, and would
    // undo the ledge filter if it ran after it; the later two take away floor beside drops and
    // floor without headroom.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return false;
    // The compact field holds its own copy, so the larger one can go before more is allocated.
    solid.reset();
    // Pulls the floor back by the agent radius, so a path along the mesh edge keeps the agent's
    // body clear of walls.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> set(rcAllocHeightfieldLayerSet());
    // The border is cut off here; the layers cover just the tile itself.
    if (!set || !rcBuildHeightfieldLayers(&context, *compact, cfg.borderSize, cfg.walkableHeight, *set))
        return false;

    for (int i = 0; i < std::min(set->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = set->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's second grid axis is world z.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header stores cell counts in single bytes, so tileSizeCells must not exceed 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        LayerData out;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &out.data, &out.size))) {
            // Callers do not free on failure, so the layers finished so far are released here.
            FreeLayers(layers);
            return false;
        }
        layers.push_back(out);
    }
    return true;
}

void TiledNavMesh::Impl::ReplaceTile(int tx, int tz, const std::vector<const SourceGeometry*>& sources) {
    std::vector<LayerData> layers;
    // Rasterising comes before anything is removed, which is why a failure leaves the old tile
    // intact. RebuildDirty has already unmarked the tile, so it is not tried again until marked
    // anew.
    if (!RasterizeTile(tx, tz, sources, layers, context)) {
        log::Error("Navigation: tile ({}, {}) could not be built and keeps its old mesh", tx, tz);
        return;
    }
    InstallTile(tx, tz, layers);
}

void TiledNavMesh::Impl::InstallTile(int tx, int tz, std::vector<LayerData>& layers) {
    dtCompressedTileRef old[kMaxLayersPerTile];
    const int oldCount = cache->getTilesAt(tx, tz, old, kMaxLayersPerTile);
    for (int i = 0; i < oldCount; ++i) cache->removeTile(old[i], nullptr, nullptr);
    const dtMeshTile* built[kMaxLayersPerTile];
    // Old mesh tiles are removed explicitly because the build below replaces only layers that
    // exist now. If a tile shrinks from three layers to one, the upper two would otherwise stay
    // walkable.
    const int builtCount = mesh->getTilesAt(tx, tz, built, kMaxLayersPerTile);
    std::vector<dtTileRef> stale;
    stale.reserve(static_cast<size_t>(builtCount));
    for (int i = 0; i < builtCount; ++i) stale.push_back(mesh->getTileRef(built[i]));
    for (dtTileRef ref : stale) mesh->removeTile(ref, nullptr, nullptr);

    for (LayerData& layer : layers) {
        dtCompressedTileRef ref = 0;
        // On success the flag passes ownership of the data to the cache; on failure it is still
        // ours and is freed below.
        if (dtStatusFailed(cache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            log::Error("Navigation: no room for tile ({}, {}); raise the tile capacity by baking again", tx,
                       tz);
            dtFree(layer.data);
        }
        layer.data = nullptr;
    }
    cache->buildNavMeshTilesAt(tx, tz, mesh);
    // This only queues work: the tile is whole until ProcessObstacles cuts it.
    ReapplyObstaclesAt(tx, tz);
    ++version;
}

// The cache remembers, per obstacle, the tiles it cut when it was added. A replaced tile
// is a new tile to it, so obstacles over it are handed over again to cut it as well.
void TiledNavMesh::Impl::ReapplyObstaclesAt(int tx, int tz) {
    const float tileMin[3] = {origin.x + static_cast<float>(tx) * tileWorld, 0,
                              origin.z + static_cast<float>(tz) * tileWorld};
    const float tileMax[3] = {tileMin[0] + tileWorld, 0, tileMin[2] + tileWorld};
    for (size_t handle = 0; handle < obstacles.size(); ++handle) {
        ObstacleEntry& entry = obstacles[handle];
        if (!entry.alive) continue;
        for (size_t i = 0; i < entry.pieces.size(); ++i) {
            ObstaclePiece& piece = entry.pieces[i];
            // A piece with no reference is already waiting to be added and will find the new tile
            // then; queuing it here would add it twice.
            if (piece.ref == 0 || !OverlapsXZ(piece.boundsMin, piece.boundsMax, tileMin, tileMax)) continue;
            ops.push_back({false, static_cast<int>(handle), entry.generation, i, piece.ref});
            ops.push_back({true, static_cast<int>(handle), entry.generation, i, 0});
            // Marks the piece as waiting again. It also keeps RemoveObstacle from queuing a second
            // removal for the same reference.
            piece.ref = 0;
        }
    }
}

void TiledNavMesh::MarkDirty(const Vec3& min, const Vec3& max) {
    Impl& m = *impl_;
    // Without a mesh there is nothing to update; a later Build reads the sources afresh.
    if (!m.mesh) return;
    const rcConfig cfg = m.TileConfig(0, 0);
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // A tile also reads geometry within a border of its edges, so the box is widened by that much.
    // With tiles of 16, a border of 1.5 and the origin at 0, a box from 17 to 20 marks tile 0 as
    // well as tile 1.
    const int x0 = static_cast<int>(std::floor((min.x - border - m.origin.x) / m.tileWorld));
    const int x1 = static_cast<int>(std::floor((max.x + border - m.origin.x) / m.tileWorld));
    const int z0 = static_cast<int>(std::floor((min.z - border - m.origin.z) / m.tileWorld));
    const int z1 = static_cast<int>(std::floor((max.z + border - m.origin.z) / m.tileWorld));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) m.dirty.insert({x, z});
}

int TiledNavMesh::RebuildDirty(const std::vector<const SourceGeometry*>& sources, int maxTiles) {
    Impl& m = *impl_;
    int rebuilt = 0;
    while (m.mesh && !m.dirty.empty() && rebuilt < maxTiles) {
        // Copies the coordinates, as the erase below destroys the element.
        const auto [x, z] = *m.dirty.begin();
        m.dirty.erase(m.dirty.begin());
        m.ReplaceTile(x, z, sources);
        // Tiles that could not be built count too, so failures also use up the budget.
        ++rebuilt;
    }
    return rebuilt;
}

// ---------------------------------------------------------------- obstacles

std::vector<ObstaclePiece> TiledNavMesh::Impl::Split(const ObstacleShape& original) const {
    // The cache cuts exactly the shape given, while walls keep agents a radius away; so
    // the shape grows by the radius. It also reaches a little below the floor so that
    // floors rounded up to the next cell are cut too.
    ObstacleShape shape = original;
    shape.radius += settings.agentRadius;
    shape.halfExtents += Vec3(settings.agentRadius, 0, settings.agentRadius);
    const float reachDown = settings.agentMaxClimb;
    std::vector<ObstaclePiece> pieces;
    if (shape.cylinder) {
        ObstaclePiece piece;
        piece.shape = shape;
        // Lowering the centre by half the reach and adding all of it to the height keeps the top
        // in place. A cylinder from 0 to 2 with a reach of 0.4 gets centre 0.8 and height 2.4, so
        // it spans -0.4 to 2.
        piece.shape.center.y -= reachDown * 0.5f;
        piece.shape.height += reachDown;
        const Vec3 half(shape.radius, piece.shape.height * 0.5f, shape.radius);
        piece.boundsMin = piece.shape.center - half;
        piece.boundsMax = piece.shape.center + half;
        pieces.push_back(piece);
        if (shape.radius * 2 > tileWorld)
            log::Warn(
                "Navigation: a cylinder obstacle wider than a tile ({} m) may cut only part of its shape",
                tileWorld);
        return pieces;
    }
    // The cache cuts an obstacle into at most 8 tiles; pieces no wider than a tile touch
    // at most four columns of tiles.
    const int nx = std::max(1, static_cast<int>(std::ceil(shape.halfExtents.x * 2 / tileWorld)));
    const int nz = std::max(1, static_cast<int>(std::ceil(shape.halfExtents.z * 2 / tileWorld)));
    const float c = std::cos(shape.yawRadians), s = std::sin(shape.yawRadians);
    const Vec3 half(shape.halfExtents.x / static_cast<float>(nx), shape.halfExtents.y + reachDown * 0.5f,
                    shape.halfExtents.z / static_cast<float>(nz));
    // Half size of the world-axis box around the turned piece. For half extents of 2 and 1 turned
    // by 45 degrees, both sides come to about 2.12.
    const Vec3 reach(std::abs(c) * half.x + std::abs(s) * half.z, half.y,
                     std::abs(s) * half.x + std::abs(c) * half.z);
    for (int i = 0; i < nx; ++i) {
        for (int k = 0; k < nz; ++k) {
            // Centre of piece i in the box's own axes; with three pieces over a half extent of 20
            // they lie at about -13.33, 0 and 13.33.
            const float lx = -shape.halfExtents.x + static_cast<float>(2 * i + 1) * half.x;
            const float lz = -shape.halfExtents.z + static_cast<float>(2 * k + 1) * half.z;
            ObstaclePiece piece;
            piece.shape = shape;
            // A turn by yaw maps local +z to (sin, 0, cos), as the transforms do.
            piece.shape.center = shape.center + Vec3(c * lx + s * lz, -reachDown * 0.5f, -s * lx + c * lz);
            piece.shape.halfExtents = half;
            piece.boundsMin = piece.shape.center - reach;
            piece.boundsMax = piece.shape.center + reach;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// May be called before Build: the shape is then only stored, and Build queues it.
int TiledNavMesh::AddObstacle(const ObstacleShape& shape) {
    Impl& m = *impl_;
    int handle;
    if (!m.freeObstacles.empty()) {
        handle = m.freeObstacles.back();
        m.freeObstacles.pop_back();
    } else {
        handle = static_cast<int>(m.obstacles.size());
        m.obstacles.emplace_back();
    }
    ObstacleEntry& entry = m.obstacles[static_cast<size_t>(handle)];
    // The generation is deliberately not reset, so operations left from the slot's former obstacle
    // still fail to match.
    entry.alive = true;
    entry.failed = false;
    entry.pieces = m.Split(shape);
    if (m.mesh) m.QueueAdds(handle);
    return handle;
}

void TiledNavMesh::RemoveObstacle(int handle) {
    Impl& m = *impl_;
    if (handle < 0 || static_cast<size_t>(handle) >= m.obstacles.size()) return;
    ObstacleEntry& entry = m.obstacles[static_cast<size_t>(handle)];
    if (!entry.alive) return;
    // Only pieces the cache holds need a removal. The others exist just as queued additions, which
    // lapse through the generation.
    for (ObstaclePiece& piece : entry.pieces)
        if (piece.ref != 0) m.ops.push_back({false, handle, entry.generation, 0, piece.ref});
    entry.alive = false;
    entry.pieces.clear();
    ++entry.generation;  // waiting additions of this handle are skipped
    m.freeObstacles.push_back(handle);
}

bool TiledNavMesh::IsObstacleApplied(int handle) const {
    const Impl& m = *impl_;
    if (handle < 0 || static_cast<size_t>(handle) >= m.obstacles.size()) return false;
    const ObstacleEntry& entry = m.obstacles[static_cast<size_t>(handle)];
    if (!entry.alive || entry.failed || !m.mesh) return false;
    // A piece gets its reference when it is handed to the cache, so tiles may still be waiting to
    // be cut; obstaclesUpToDate covers that part.
    return std::all_of(entry.pieces.begin(), entry.pieces.end(),
                       [](const ObstaclePiece& p) { return p.ref != 0; });
}

void TiledNavMesh::Impl::QueueAdds(int handle) {
    ObstacleEntry& entry = obstacles[static_cast<size_t>(handle)];
    for (size_t i = 0; i < entry.pieces.size(); ++i) ops.push_back({true, handle, entry.generation, i, 0});
}

// The pointer is valid only until AddObstacle grows the list.
ObstacleEntry* TiledNavMesh::Impl::Live(int handle, uint32_t generation) {
    if (handle < 0 || static_cast<size_t>(handle) >= obstacles.size()) return nullptr;
    ObstacleEntry& entry = obstacles[static_cast<size_t>(handle)];
    return entry.alive && entry.generation == generation ? &entry : nullptr;
}

int TiledNavMesh::Impl::TouchedTiles(const ObstaclePiece& piece) const {
    dtCompressedTileRef touched[kCacheUpdateLimit];
    int count = 0;
    // Counts the tile layers the piece's bounds overlap. This is asked before submission because
    // the cache works out its own list only during an update.
    cache->queryTiles(&piece.boundsMin.x, &piece.boundsMax.x, touched, &count, kCacheUpdateLimit);
    return count;
}

// Hands the cache one batch that fits its request and rebuild lists. Only called while the
// cache is idle, so that no earlier batch shares those lists.
bool TiledNavMesh::Impl::SubmitOps() {
    int requests = 0, touched = 0;
    while (!ops.empty() && requests < kCacheRequestLimit) {
        const ObstacleOp op = ops.front();
        if (op.add) {
            ObstacleEntry* entry = Live(op.handle, op.generation);
            // The obstacle was removed after this was queued, so the addition is dropped without
            // using up a request.
            if (!entry || op.piece >= entry->pieces.size()) {
                ops.pop_front();
                continue;
            }
            ObstaclePiece& piece = entry->pieces[op.piece];
            const int tiles = TouchedTiles(piece);
            // With 60 tiles counted, a piece touching 8 would make 68, so it stays at the front
            // for the next batch. The first request is exempt, or a piece touching too many tiles
            // would block the queue for good.
            if (requests > 0 && touched + tiles > kCacheUpdateLimit) break;
            dtObstacleRef ref = 0;
            dtStatus status;
            if (piece.shape.cylinder) {
                // The cache places a cylinder by the centre of its base, while the piece stores
                // its middle.
                const Vec3 bottom = piece.shape.center - Vec3(0, piece.shape.height * 0.5f, 0);
                status = cache->addObstacle(&bottom.x, piece.shape.radius, piece.shape.height, &ref);
            } else {
                status = cache->addBoxObstacle(&piece.shape.center.x, &piece.shape.halfExtents.x,
                                               piece.shape.yawRadians, &ref);
            }
            // The request list is full: the operation has not been popped, so the next batch tries
            // it again.
            if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) break;
            ops.pop_front();
            // Any other failure is final for this piece: it is already off the queue, while the
            // obstacle's other pieces may still be cut.
            if (dtStatusFailed(status)) {
                if (!entry->failed)
                    log::Error("Navigation: obstacle limit of {} pieces reached; an obstacle is not cut",
                               settings.maxObstacles);
                entry->failed = true;
                continue;
            }
            piece.ref = ref;
            touched += tiles;
        } else {
            const dtTileCacheObstacle* obstacle = cache->getObstacleByRef(op.ref);
            // The cache no longer knows this reference, so there is nothing to undo.
            if (!obstacle) {
                ops.pop_front();
                continue;
            }
            // Recorded by the cache when it applied the addition, which is complete because
            // batches start only when the cache is idle.
            const int tiles = obstacle->ntouched;
            if (requests > 0 && touched + tiles > kCacheUpdateLimit) break;
            const dtStatus status = cache->removeObstacle(op.ref);
            if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) break;
            ops.pop_front();
            touched += tiles;
        }
        ++requests;
    }
    if (requests > 0) cacheIdle = false;
    return requests > 0;
}

int TiledNavMesh::ProcessObstacles(int maxTileBuilds) {
    Impl& m = *impl_;
    if (!m.mesh) return 0;
    int builds = 0;
    for (;;) {
        // Handing over a batch comes before the budget check, so even a budget of 0 lets waiting
        // operations reach the cache, though no tile is built.
        if (m.cacheIdle && !m.SubmitOps()) break;
        if (builds >= maxTileBuilds) break;
        bool upToDate = false;
        // Each call rebuilds at most one tile, so counting calls bounds the work; a batch touching
        // five different tiles takes five. The flag turns true once no request or tile is left.
        m.cache->update(0, m.mesh, &upToDate);
        ++builds;
        ++m.version;
        m.cacheIdle = upToDate;
    }
    return builds;
}

bool TiledNavMesh::obstaclesUpToDate() const {
    // Both parts are needed: an empty queue can still leave a batch half applied in the cache.
    return impl_->cacheIdle && impl_->ops.empty();
}

}  // namespace engine
