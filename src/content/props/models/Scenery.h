#pragma once
// What lies around the inn so that no view shows the void: lawn, paths, trees, bushes,
// flowers, fences, lamp posts, benches and the road. Each stands on y = 0; ground pieces
// have their top at y = 0 and lie below it.
#include "content/models/MeshBuilder.h"

namespace content {

struct Lawn {
    engine::Vec2 size{12, 12};
    Paint grass = Paint::Lawn;
    Paint tuft = Paint::Leaf;
    int tufts = 10;  // little clumps of taller grass, in a fixed scatter
};

// Paving stones in rows along x.
struct Path {
    engine::Vec2 size{2, 8};
    Paint stone = Paint::Stone;
    Paint joint = Paint::Sand;
};

enum class TreeKind { Round, Pine, Blossom };
struct Tree {
    TreeKind kind = TreeKind::Round;
    float height = 3.2f;
    Paint trunk = Paint::Cocoa;
    Paint leaf = Paint::Leaf;
    Paint leafShade = Paint::LeafDark;
    Paint blossom = Paint::Blush;
};

struct Bush {
    float radius = 0.6f;
    Paint leaf = Paint::Leaf;
    Paint leafShade = Paint::LeafDark;
    Paint flower = Paint::Leaf;  // blossoms when not Leaf
};

// A bed of flowers in a low wooden edge.
struct FlowerBed {
    engine::Vec2 size{2.4f, 0.8f};
    Paint edge = Paint::HoneyDark;
    Paint soil = Paint::Cocoa;
    Paint first = Paint::Blush;
    Paint second = Paint::Sunflower;
};

// A picket fence along x, centred.
struct Fence {
    float length = 6;
    Paint wood = Paint::Snow;
    Paint post = Paint::Sand;
    float height = 0.8f;
};

struct LampPost {
    float height = 2.6f;
    Paint post = Paint::Ink;
    Paint lamp = Paint::Sunflower;
};

struct Bench {
    Paint wood = Paint::Honey;
    Paint frame = Paint::Slate;
};

// A two-lane road along x: asphalt, a dashed centre line and kerbs on both sides.
struct Road {
    float length = 20;
    float width = 6;
    Paint asphalt = Paint::Slate;
    Paint line = Paint::Snow;
    Paint kerb = Paint::Stone;
};

struct Rock {
    float radius = 0.4f;
    Paint stone = Paint::Stone;
};

void Add(MeshBuilder& builder, const Lawn& lawn, const Placement& at = {});
void Add(MeshBuilder& builder, const Path& path, const Placement& at = {});
void Add(MeshBuilder& builder, const Tree& tree, const Placement& at = {});
void Add(MeshBuilder& builder, const Bush& bush, const Placement& at = {});
void Add(MeshBuilder& builder, const FlowerBed& bed, const Placement& at = {});
void Add(MeshBuilder& builder, const Fence& fence, const Placement& at = {});
void Add(MeshBuilder& builder, const LampPost& post, const Placement& at = {});
void Add(MeshBuilder& builder, const Bench& bench, const Placement& at = {});
void Add(MeshBuilder& builder, const Road& road, const Placement& at = {});
void Add(MeshBuilder& builder, const Rock& rock, const Placement& at = {});

}  // namespace content
