#pragma once
// The furniture of the inn's rooms, each a small description added to a MeshBuilder like
// any piece. Every item stands on y = 0 at its own origin, its back toward +z (the wall it
// is put against) and its front toward -z, where the game's camera looks from. Sizes are
// in world units for characters about 2 tall.
#include <vector>

#include "content/models/MeshBuilder.h"

namespace content {

// A bed with its headboard at +z, a blanket folded back from the pillows.
struct Bed {
    engine::Vec2 size{2.1f, 2.9f};  // x by z
    Paint frame = Paint::Honey;
    Paint headboard = Paint::HoneyDark;
    Paint sheet = Paint::Snow;
    Paint blanket = Paint::Sky;
    Paint trim = Paint::SkyDark;  // the blanket's folded edge
    Paint pillow = Paint::Cream;
    int pillows = 1;
    float headboardHeight = 1.1f;
    bool posts = false;   // round posts at the corners
    bool canopy = false;  // posts carry a roof of cloth (needs posts)
    Paint cloth = Paint::Violet;
    bool round = false;  // a round mattress on a round base, for the VIP suite
};

struct Nightstand {
    Paint body = Paint::Honey;
    Paint drawer = Paint::HoneyDark;
    float height = 0.7f;
};

// A lamp that stands on a table, or tall on the floor.
struct Lamp {
    Paint base = Paint::HoneyDark;
    Paint shade = Paint::Sunflower;
    float height = 0.6f;  // above 1.2 it gets a floor stand
};

// Leaves in a pot: a round bush, or a tall plant with a few stacked crowns.
struct Plant {
    float height = 1.0f;
    Paint pot = Paint::Brick;
    Paint leaf = Paint::Leaf;
    Paint leafShade = Paint::LeafDark;
    bool tall = false;
    Paint flower = Paint::Leaf;  // blossoms on the bush when not Leaf
};

// A flat rug, oblong or round, with a border and a pattern of stripes.
struct Rug {
    engine::Vec2 size{2.4f, 1.6f};
    Paint field = Paint::Coral;
    Paint border = Paint::Cream;
    Paint stripe = Paint::CoralDark;
    bool round = false;
    int stripes = 2;
};

struct Wardrobe {
    engine::Vec3 size{1.5f, 2.0f, 0.7f};
    Paint body = Paint::Honey;
    Paint door = Paint::HoneyDark;
    Paint knob = Paint::Sunflower;
};

// A table: a top on four legs, or on one round foot.
struct Table {
    engine::Vec3 size{1.2f, 0.75f, 0.8f};
    Paint top = Paint::Honey;
    Paint legs = Paint::HoneyDark;
    bool round = false;
};

struct Chair {
    Paint seat = Paint::Coral;
    Paint frame = Paint::HoneyDark;
};

// A padded seat for one (`seats` 1) or a sofa.
struct Sofa {
    int seats = 2;
    Paint body = Paint::Violet;
    Paint cushion = Paint::Blush;
    Paint feet = Paint::Cocoa;
};

struct Bookshelf {
    engine::Vec3 size{1.4f, 1.6f, 0.45f};
    Paint wood = Paint::HoneyDark;
    int shelves = 3;
};

// A television on a low cabinet.
struct Television {
    Paint cabinet = Paint::Honey;
    Paint doors = Paint::HoneyDark;
    Paint screen = Paint::Ink;
    Paint frame = Paint::Slate;
};

// A picture to hang on a wall, its back at z = 0; placed above the floor by its owner.
struct Painting {
    engine::Vec2 size{0.9f, 0.6f};
    Paint frame = Paint::HoneyDark;
    Paint sky = Paint::Sky;
    Paint hill = Paint::Leaf;
    Paint sun = Paint::Sunflower;
};

// A fireplace against the wall, with a few logs and a glow.
struct Fireplace {
    Paint stone = Paint::Brick;
    Paint mantel = Paint::Cocoa;
    Paint glow = Paint::Sunflower;
};

// A glass tank of water with fish, on a stand.
struct Aquarium {
    Paint stand = Paint::Cocoa;
    Paint water = Paint::Sky;
    Paint fish = Paint::Coral;
};

// A pool table without its balls (they are objects of their own): a felt field inside a
// cushioned wooden rim on stout legs, six pockets, the top at `height`.
struct BilliardTable {
    engine::Vec2 size{2.6f, 1.5f};  // outside of the rim, x by z
    float height = 0.85f;
    Paint felt = Paint::LeafDark;
    Paint rim = Paint::Cocoa;
    Paint pocket = Paint::Ink;
    Paint trim = Paint::Sunflower;
};

// Where the billiard table's pockets and balls sit, for the objects placed on it.
struct BilliardLayout {
    std::vector<engine::Vec3> pockets;  // centres on the felt
    std::vector<engine::Vec3> balls;    // ball 0 is the cue ball
    float ballRadius = 0;
};
BilliardLayout LayoutOf(const BilliardTable& table);

void Add(MeshBuilder& builder, const Bed& bed, const Placement& at = {});
void Add(MeshBuilder& builder, const Nightstand& stand, const Placement& at = {});
void Add(MeshBuilder& builder, const Lamp& lamp, const Placement& at = {});
void Add(MeshBuilder& builder, const Plant& plant, const Placement& at = {});
void Add(MeshBuilder& builder, const Rug& rug, const Placement& at = {});
void Add(MeshBuilder& builder, const Wardrobe& wardrobe, const Placement& at = {});
void Add(MeshBuilder& builder, const Table& table, const Placement& at = {});
void Add(MeshBuilder& builder, const Chair& chair, const Placement& at = {});
void Add(MeshBuilder& builder, const Sofa& sofa, const Placement& at = {});
void Add(MeshBuilder& builder, const Bookshelf& shelf, const Placement& at = {});
void Add(MeshBuilder& builder, const Television& tv, const Placement& at = {});
void Add(MeshBuilder& builder, const Painting& painting, const Placement& at = {});
void Add(MeshBuilder& builder, const Fireplace& fireplace, const Placement& at = {});
void Add(MeshBuilder& builder, const Aquarium& aquarium, const Placement& at = {});
void Add(MeshBuilder& builder, const BilliardTable& table, const Placement& at = {});

}  // namespace content
