/*
 * Holds the table of interiors a guest room can take and finds rows in it by id or by level and
 * variant. Small helpers turn a few coordinates into placements in room space, Rows builds the
 * table once, and the lookups hand out views, pointers or references into it without copying. A
 * row leaves the table's position to the room layout and gives the bed at most an offset, so a
 * change of layout may also call for changes to the furniture coordinates here. BuildGuestRoom
 * asks for variants 0 to 2 of levels 2 and 3, so those six rows must exist.
 */
#include <stdexcept>

#include "content/props/InteriorLook.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

// Against the back wall (+z), the right wall (turned to face -x) and in the room.
Placement Back(float x, float depth = 0.35f) {
    // `depth` is how far the piece's origin stands in from the line z = 3.3, so deeper furniture
    // needs a larger value to stay clear of the wall. Back(2.2f) gives z = 3.3 - 0.35 = 2.95, and
    // the fireplace's 0.32 gives 2.98. The piece is not turned.
    return {.position = {x, 0, 3.3f - depth}};
}
Placement Right(float z, float depth = 0.45f) {
    // The free coordinate here is z, where Back takes x; the wall fixes the other one.
    // Right(-1.0f) puts a sofa at x = 3.3 - 0.45 = 2.85, z = -1, and the bookshelf's depth of 0.25
    // puts it at x = 3.05. The quarter turn is built in, so callers give no yaw.
    return {.position = {3.3f - depth, 0, z}, .rotation = {0, 90, 0}};
}
Placement At(float x, float z, float yaw = 0) {
    // Always on the floor, with `yaw` in degrees about the vertical axis. A piece that is raised
    // or tipped over, such as the toppled chair of the broken room, has to write out its whole
    // placement instead.
    return {.position = {x, 0, z}, .rotation = {0, yaw, 0}};
}
// On the nightstand.
Placement OnStand() {
    // Repeats the x and z of the nightstand in the level 2 and 3 looks, At(0.05f, 2.95f), and
    // lifts the piece by 0.7 to the stand's top. The two are not linked: moving a nightstand means
    // moving this as well. The VIP suite's stand is at x = 0.35, which is why its lamp spells out
    // its own position.
    return {.position = {0.05f, 0.7f, 2.95f}};
}

// Ids are "Level<n>_<Name>"; the order within a level is the variant.
const std::vector<InteriorLook>& Rows() {
    // Built on the first call and never changed afterwards, so pointers and references into it
    // stay good for the rest of the run; adding rows at run time would break that. Fields left out
    // keep the defaults of InteriorLook, which is how the level-1 row gets variant 0, and those
    // given must follow the order of the struct's declaration. Ids must be unique, because Find
    // stops at the first match. Of compares the `variant` field, not the row's place, so a row
    // that is moved keeps its variant until that number is edited too.
    static const std::vector<InteriorLook> rows{
        // Level 1: a plain, friendly room.
        {.id = "Level1_Basic",
         .level = 1,
         .bed = {.blanket = Paint::Sky, .trim = Paint::SkyDark},
         .table = {.size = {1.1f, 0.75f, 0.8f}},
         .furniture =
             {{Nightstand{}, At(0.05f, 2.95f)},
              {Rug{.size = {2.2f, 1.5f}, .field = Paint::Sky, .border = Paint::Cream, .stripe = Paint::Snow},
               At(0.2f, -0.9f)},
              {Chair{.seat = Paint::Sky}, At(2.05f, 1.75f, 180)},
              {Plant{.height = 0.9f}, At(3.0f, 3.0f)}},
         .accent = Paint::Sky},

        // Level 2: three looks, each with more in it.
        {.id = "Level2_Cosy",
         .level = 2,
         .variant = 0,
         .bed = {.blanket = Paint::Coral, .trim = Paint::CoralDark, .pillows = 2},
         .table = {.size = {1.2f, 0.75f, 0.8f}, .top = Paint::Honey},
         .furniture = {{Nightstand{}, At(0.05f, 2.95f)},
                       {Lamp{}, OnStand()},
                       {Wardrobe{}, Back(2.2f)},
                       {Rug{.size = {2.8f, 1.9f}, .field = Paint::Coral, .border = Paint::Cream},
                        At(0.2f, -0.9f)},
                       {Chair{.seat = Paint::Coral}, At(2.05f, 1.75f, 180)},
                       {Chair{.seat = Paint::Coral}, At(3.0f, 0.95f, -90)},
                       {Plant{.height = 1.1f, .flower = Paint::Blush}, At(3.0f, -1.2f)},
                       {Lamp{.base = Paint::HoneyDark, .shade = Paint::Coral, .height = 1.5f},
                        At(-2.95f, 3.0f)}},
         .accent = Paint::Coral},
        {.id = "Level2_Garden",
         .level = 2,
         .variant = 1,
         .bed = {.frame = Paint::Cream,
                 .headboard = Paint::Leaf,
                 .blanket = Paint::Mint,
                 .trim = Paint::Leaf,
                 .pillows = 2},
         .table = {.size = {1.0f, 0.75f, 1.0f}, .top = Paint::Cream, .legs = Paint::Leaf, .round = true},
         .furniture = {{Nightstand{.body = Paint::Cream, .drawer = Paint::Leaf}, At(0.05f, 2.95f)},
                       {Plant{.height = 0.7f, .pot = Paint::Sky}, OnStand()},
                       {Rug{.size = {2.4f, 2.4f},
                            .field = Paint::Mint,
                            .border = Paint::Leaf,
                            .stripe = Paint::Cream,
                            .round = true},
                        At(0.2f, -0.9f)},
                       {Plant{.height = 2.0f, .tall = true}, At(3.0f, 3.0f)},
                       {Plant{.height = 1.2f, .flower = Paint::Sunflower}, At(1.6f, 2.95f)},
                       {Plant{.height = 1.0f, .pot = Paint::Sky, .flower = Paint::Blush}, At(3.0f, -1.2f)},
                       {Chair{.seat = Paint::Mint, .frame = Paint::Cream}, At(2.05f, 1.85f, 180)},
                       {Plant{.height = 1.6f, .tall = true}, At(-2.95f, 3.0f)}},
         .accent = Paint::Sunflower},
        {.id = "Level2_Games",
         .level = 2,
         .variant = 2,
         .bed = {.blanket = Paint::Violet, .trim = Paint::VioletDark, .pillows = 2},
         .table = {.size = {0.9f, 0.75f, 0.9f}, .top = Paint::Cocoa, .legs = Paint::Cocoa, .round = true},
         .furniture = {{Nightstand{}, At(0.05f, 2.95f)},
                       {Lamp{.shade = Paint::Violet}, OnStand()},
                       {Rug{.size = {2.0f, 1.4f},
                            .field = Paint::Violet,
                            .border = Paint::Cream,
                            .stripe = Paint::VioletDark},
                        At(-0.6f, -2.0f)},
                       {Bookshelf{}, Back(2.2f, 0.25f)},
                       {Chair{.seat = Paint::Violet}, At(3.0f, 0.95f, -90)},
                       {Plant{.height = 1.1f}, At(3.05f, 3.05f)},
                       {Lamp{.base = Paint::Cocoa, .shade = Paint::Violet, .height = 1.5f},
                        At(-2.95f, 3.0f)}},
         .billiard = true,
         .accent = Paint::Violet},

        // Level 3: the best rooms in the house.
        {.id = "Level3_Royal",
         .level = 3,
         .variant = 0,
         .bed = {.frame = Paint::HoneyDark,
                 .headboard = Paint::VioletDark,
                 .blanket = Paint::Violet,
                 .trim = Paint::Sunflower,
                 .pillow = Paint::Blush,
                 .pillows = 2,
                 .headboardHeight = 1.3f,
                 .posts = true,
                 .canopy = true,
                 .cloth = Paint::VioletDark},
         .table = {.size = {1.2f, 0.75f, 0.8f}, .top = Paint::Cocoa, .legs = Paint::HoneyDark},
         .furniture = {{Nightstand{.body = Paint::Cocoa, .drawer = Paint::HoneyDark}, At(0.05f, 2.95f)},
                       {Lamp{.base = Paint::Sunflower, .shade = Paint::Blush}, OnStand()},
                       {Fireplace{}, Back(2.05f, 0.32f)},
                       {Rug{.size = {3.0f, 2.0f},
                            .field = Paint::Violet,
                            .border = Paint::Sunflower,
                            .stripe = Paint::VioletDark,
                            .stripes = 3},
                        At(0.2f, -0.9f)},
                       {Sofa{.seats = 1, .body = Paint::Violet, .cushion = Paint::Blush}, Right(-1.0f)},
                       {Chair{.seat = Paint::Violet, .frame = Paint::Cocoa}, At(2.05f, 1.75f, 180)},
                       {Lamp{.base = Paint::Cocoa, .shade = Paint::Sunflower, .height = 1.7f},
                        At(3.05f, 3.05f)},
                       {Plant{.height = 1.8f, .pot = Paint::Sunflower, .tall = true}, At(3.0f, 0.0f)},
                       {Plant{.height = 1.7f, .pot = Paint::Sunflower, .tall = true}, At(-2.95f, 3.0f)}},
         .accent = Paint::Sunflower},
        {.id = "Level3_Ocean",
         .level = 3,
         .variant = 1,
         .bed = {.frame = Paint::Snow,
                 .headboard = Paint::SkyDark,
                 .blanket = Paint::Sky,
                 .trim = Paint::Snow,
                 .pillow = Paint::Mint,
                 .pillows = 2,
                 .headboardHeight = 1.3f,
                 .posts = true},
         .table = {.size = {1.0f, 0.75f, 1.0f}, .top = Paint::Snow, .legs = Paint::SkyDark, .round = true},
         .furniture = {{Nightstand{.body = Paint::Snow, .drawer = Paint::Sky}, At(0.05f, 2.95f)},
                       {Lamp{.base = Paint::SkyDark, .shade = Paint::Mint}, OnStand()},
                       {Aquarium{}, Back(2.2f, 0.3f)},
                       {Rug{.size = {2.8f, 2.8f},
                            .field = Paint::Sky,
                            .border = Paint::Snow,
                            .stripe = Paint::SkyDark,
                            .round = true,
                            .stripes = 3},
                        At(0.2f, -0.9f)},
                       {Sofa{.seats = 1, .body = Paint::SkyDark, .cushion = Paint::Mint}, Right(-1.0f)},
                       {Chair{.seat = Paint::Mint, .frame = Paint::Snow}, At(2.05f, 1.85f, 180)},
                       {Plant{.height = 1.3f, .pot = Paint::Snow, .flower = Paint::Coral}, At(3.05f, 3.05f)},
                       {Plant{.height = 1.9f, .pot = Paint::Sky, .tall = true}, At(3.0f, 0.0f)},
                       {Lamp{.base = Paint::Snow, .shade = Paint::Sky, .height = 1.6f}, At(-2.95f, 3.0f)}},
         .accent = Paint::Mint},
        {.id = "Level3_Lounge",
         .level = 3,
         .variant = 2,
         .bed = {.frame = Paint::Cocoa,
                 .headboard = Paint::Cocoa,
                 .blanket = Paint::Sunflower,
                 .trim = Paint::Coral,
                 .pillow = Paint::Snow,
                 .pillows = 3,
                 .headboardHeight = 1.25f},
         .table = {.size = {1.2f, 0.75f, 0.8f}, .top = Paint::Honey, .legs = Paint::Cocoa},
         .furniture = {{Nightstand{.body = Paint::Cocoa, .drawer = Paint::Honey}, At(0.05f, 2.95f)},
                       {Lamp{.base = Paint::Cocoa, .shade = Paint::Coral}, OnStand()},
                       {Television{}, Back(2.1f, 0.3f)},
                       {Rug{.size = {3.0f, 2.0f},
                            .field = Paint::Sunflower,
                            .border = Paint::Coral,
                            .stripe = Paint::Cream,
                            .stripes = 3},
                        At(0.2f, -0.9f)},
                       {Sofa{.seats = 2, .body = Paint::Coral, .cushion = Paint::Sunflower}, Right(-0.9f)},
                       {Chair{.seat = Paint::Sunflower, .frame = Paint::Cocoa}, At(2.05f, 1.75f, 180)},
                       {Bookshelf{.size = {1.0f, 1.6f, 0.45f}, .wood = Paint::Cocoa}, Right(2.0f, 0.25f)},
                       {Plant{.height = 1.9f, .tall = true}, At(3.05f, 3.05f)},
                       {Lamp{.base = Paint::Cocoa, .shade = Paint::Sunflower, .height = 1.6f},
                        At(-2.95f, 3.0f)}},
         .accent = Paint::Coral},

        // The VIP suite: a round bed and everything nice.
        {.id = "Vip",
         .level = 0,
         .bed = {.size = {2.6f, 2.6f},
                 .frame = Paint::Sunflower,
                 .headboard = Paint::Coral,
                 .blanket = Paint::Blush,
                 .trim = Paint::Sunflower,
                 .pillow = Paint::Snow,
                 .pillows = 2,
                 .headboardHeight = 1.5f,
                 .round = true},
         .table = {.size = {1.0f, 0.75f, 1.0f}, .top = Paint::Sunflower, .legs = Paint::Coral, .round = true},
         .furniture =
             {{Nightstand{.body = Paint::Coral, .drawer = Paint::Sunflower}, At(0.35f, 2.95f)},
              {Lamp{.base = Paint::Sunflower, .shade = Paint::Blush}, {.position = {0.35f, 0.7f, 2.95f}}},
              {Fireplace{.stone = Paint::Cream, .mantel = Paint::Sunflower}, Back(2.1f, 0.32f)},
              {Rug{.size = {3.2f, 3.2f},
                   .field = Paint::Blush,
                   .border = Paint::Sunflower,
                   .stripe = Paint::Coral,
                   .round = true,
                   .stripes = 3},
               At(0.2f, -0.9f)},
              {Sofa{.seats = 2, .body = Paint::Sunflower, .cushion = Paint::Blush}, Right(-0.9f)},
              {Chair{.seat = Paint::Blush, .frame = Paint::Sunflower}, At(2.05f, 1.85f, 180)},
              {Lamp{.base = Paint::Sunflower, .shade = Paint::Snow, .height = 1.8f}, At(3.05f, 3.05f)},
              {Plant{.height = 1.9f, .pot = Paint::Sunflower, .tall = true}, At(3.0f, 0.2f)},
              {Plant{.height = 1.0f, .pot = Paint::Coral, .flower = Paint::Sunflower}, At(-3.0f, 0.3f)},
              {Plant{.height = 1.7f, .pot = Paint::Coral, .tall = true}, At(-2.95f, 3.0f)}},
         .accent = Paint::Sunflower},

        // The wrecked room a lost battle leaves: a sagging bed, boards, stains and webs.
        {.id = "Broken",
         .level = 0,
         .bed = {.frame = Paint::HoneyDark,
                 .headboard = Paint::Cocoa,
                 .sheet = Paint::Sand,
                 .blanket = Paint::Stone,
                 .trim = Paint::Slate,
                 .pillow = Paint::Sand},
         .bedAt = {.position = {0.1f, 0.02f, 0}, .rotation = {-3, 9, 4}},
         .table = {.size = {1.1f, 0.75f, 0.8f}, .top = Paint::HoneyDark, .legs = Paint::Cocoa},
         .furniture = {{Nightstand{.body = Paint::HoneyDark},
                        {.position = {0.2f, 0.1f, 2.9f}, .rotation = {0, 20, 80}}},
                       {Chair{.seat = Paint::Stone, .frame = Paint::Cocoa},
                        {.position = {1.0f, 0.26f, -0.6f}, .rotation = {0, 30, 90}}},
                       {Plant{.height = 0.9f, .leaf = Paint::Sand, .leafShade = Paint::HoneyDark},
                        {.position = {2.8f, 0.2f, 2.6f}, .rotation = {0, 0, -70}}}},
         .mess = false,
         .accent = Paint::Stone},
    };
    return rows;
}

}  // namespace

std::span<const InteriorLook> InteriorLooks::All() {
    // The span only views the static table, so callers may keep it. It runs through levels 1 to 3
    // and then the VIP suite and the broken room; code that wants only the looks on offer for
    // upgrades must skip the rows of level 0.
    return Rows();
}

const InteriorLook* InteriorLooks::Find(const std::string& id) {
    for (const InteriorLook& look : Rows()) {
        // The whole id has to match, including case: "Level2_Cosy" is found, while "Cosy" or the
        // blueprint path "Props/Interiors/Level2_Cosy" gives null. The pointer refers to the
        // table's own row, so the caller must not delete it.
        if (look.id == id) return &look;
    }
    return nullptr;
}

const InteriorLook& InteriorLooks::Of(int level, int variant) {
    for (const InteriorLook& look : Rows()) {
        // Level 1 ignores the variant, so Of(1, 2) still returns Level1_Basic. For the other
        // levels both numbers must match: Of(3, 1) passes over the level 2 rows and Level3_Royal,
        // then returns Level3_Ocean. Level 0 is no use here, since the VIP suite and the broken
        // room share variant 0 and the first of them would always win; they have their own
        // accessors.
        if (look.level == level && (level == 1 || look.variant == variant)) return look;
    }
    // A reference cannot say "none" the way Find's null does, so a pair outside the table, such as
    // level 4 or variant 3 of level 2, ends in an exception.
    throw std::out_of_range("no interior look for that level and variant");
}

const InteriorLook& InteriorLooks::Vip() {
    // Dereferenced without a check, so a row with exactly this id must stay in the table. Renaming
    // it means changing this string as well.
    return *Find("Vip");
}

const InteriorLook& InteriorLooks::Broken() {
    // Relies on its row's id in the same way as Vip. This is the one row with `mess` off, which
    // makes the interior builder add debris and leave out the trash pieces.
    return *Find("Broken");
}

}  // namespace content
