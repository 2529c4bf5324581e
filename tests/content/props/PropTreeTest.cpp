// The object trees other code finds its way around by name: spots, pads, slots, anchors.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "PropTestKit.h"
#include "content/props/Cash.h"
#include "content/props/InteriorLook.h"
#include "content/props/Pad.h"
#include "content/props/RoomLayout.h"
#include "engine/physics/Rigidbody.h"

using namespace content;
using namespace content::test;
using engine::Vec3;

namespace {

// One standing place to check: the prop to build, the path of the spot inside it, and whether the
// spot is active right after building. An empty path means the prop itself is the spot.
struct SpotCase {
    const char* prop;
    const char* spot;
    bool shown;
    bool ring = true;  // false: a zone alone, whose ring is elsewhere
};

// Spots that matter only later, such as cleaning, special requests or refilling, are expected to
// start hidden. The ice cream counter is the one row without a ring.
const SpotCase kSpots[] = {
    {"Props/Rooms/GuestRoom", "BedSpot", true},
    {"Props/Rooms/GuestRoom", "SpecialSpot", false},
    {"Props/Rooms/GuestRoom", "CleanSpots/Clean_0", false},
    {"Props/Rooms/GuestRoom", "CleanSpots/Clean_3", false},
    {"Props/Rooms/VipRoom", "BedSpot", true},
    {"Props/FrontDesk", "Receptionist", true},
    {"Props/FrontDesk", "CheckIn_0", true},
    {"Props/Toilets/Block", "Stalls/Stall_0/UseSpot", true},
    {"Props/Toilets/Block", "Stalls/Stall_2/FillSpot", false},
    {"Props/Storage", "Shelf", true},
    {"Props/Storage", "PickUp", true},
    {"Props/Storage", "Bin", true},
    {"Props/CarPark", "Booth", true},
    {"Props/IceCream/Stand", "Counter", true, false},
    {"Props/IceCream/Stand", "Staff", true},
    {"Props/Spot", "", true},
};

TEST_F(PropTest, SpotsHaveAStandingZoneAndARingThatFillsFromEmpty) {
    for (const SpotCase& c : kSpots) {
        // Names the row in each failure message, as all rows run through the same checks.
        SCOPED_TRACE(fmt::format("{} {}", c.prop, c.spot));
        engine::GameObject& prop = Build(c.prop);
        // Tests the first character, so an empty path picks the prop itself.
        engine::GameObject* spot = *c.spot ? FindPath(prop, c.spot) : &prop;
        ASSERT_NE(spot, nullptr);
        // Reads the spot's own flag, whatever the state of its parents.
        EXPECT_EQ(spot->activeSelf(), c.shown);
        engine::GameObject* zone = FindPath(*spot, "Zone");
        ASSERT_NE(zone, nullptr);
        auto* box = zone->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // Big enough to stand in, tall enough for a character, standing on the floor.
        EXPECT_GE(box->size().x, 0.8f);
        EXPECT_GE(box->size().z, 0.8f);
        EXPECT_GE(box->size().y, 2.0f);
        // The bottom of the box is its centre less half its height: a box 2 high must have its
        // centre at 1 to stand on the floor.
        EXPECT_NEAR(box->center().y - box->size().y * 0.5f, 0, 1e-5f);
        engine::GameObject* fill = FindPath(*spot, "Ring/Fill");
        if (!c.ring) {
            // Such a row must really have no ring, so that one added by mistake is noticed too.
            EXPECT_EQ(fill, nullptr);
            continue;
        }
        ASSERT_NE(fill, nullptr);
        // Empty means no extent in x and z. The height stays 1, so filling the ring only has to
        // grow the two flat axes.
        EXPECT_EQ(fill->transform().localScale(), Vec3(0, 1, 0));
        ASSERT_NE(fill->GetComponent<engine::MeshRenderer>(), nullptr);
        ASSERT_NE(FindPath(*spot, "Ring")->GetComponent<engine::MeshRenderer>(), nullptr);
    }
}

TEST_F(PropTest, APadIsAHiddenUntaggedTriggerWithItsSlots) {
    engine::GameObject* pad = &Build("Props/Pad");
    EXPECT_FALSE(pad->activeSelf());
    // A freshly built pad carries no tag of its own.
    EXPECT_EQ(pad->tag(), "Untagged");
    auto* box = pad->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // The expected size comes from a default Pad, so the test follows when the defaults change.
    // Its size is flat: the second number is the depth and becomes z in the box.
    const Pad defaults;
    EXPECT_EQ(box->size(), Vec3(defaults.size.x, kPadZoneHeight, defaults.size.y));
    for (const char* part : {"TimerBuild/Tile", "TimerBuild/Fill", "TimerBuild/Icon", "TimerBuild/Price"}) {
        EXPECT_NE(FindPath(*pad, part), nullptr) << part;
    }
    // Starts empty in the same way as the ring of a spot.
    EXPECT_EQ(FindPath(*pad, "TimerBuild/Fill")->transform().localScale(), Vec3(0, 1, 0));
    // The icon sits in the back half of the tile, the price in the front, both on top.
    const Vec3 icon = FindPath(*pad, "TimerBuild/Icon")->transform().localPosition();
    const Vec3 price = FindPath(*pad, "TimerBuild/Price")->transform().localPosition();
    EXPECT_GT(icon.z, 0);
    EXPECT_LT(price.z, 0);
    EXPECT_GT(icon.y, 0.05f);
    EXPECT_GT(price.y, 0.05f);
}

// A prop and the path of a child that must exist in it. Only the names matter here, not whether
// the child is shown.
struct PartCase {
    const char* prop;
    const char* path;
};

// Anchors, slots and effects other code looks up by name.
const PartCase kParts[] = {
    {"Props/Rooms/GuestRoom", "BedSpot/LiePoint"},
    {"Props/Rooms/GuestRoom", "CashStack/Pallet"},
    {"Props/Rooms/GuestRoom", "Sign"},
    {"Props/Rooms/GuestRoom", "Effects/Sleep"},
    {"Props/Rooms/GuestRoom", "Effects/Request"},
    {"Props/Rooms/GuestRoom", "Effects/Cleaned"},
    {"Props/Rooms/GuestRoom", "CameraZone"},
    {"Props/Rooms/GuestRoom", "Decorator/Interior_Level1_Basic"},
    {"Props/Rooms/GuestRoom", "Decorator/Interior_Broken"},
    {"Props/Rooms/VipRoom", "Decorator/Interior_Vip"},
    {"Props/FrontDesk", "Lineup_0/Slot_4"},
    {"Props/FrontDesk", "CashStack"},
    {"Props/FrontDesk", "NoRoomSign"},
    {"Props/Toilets/Block", "Stalls/Stall_2/Door"},
    {"Props/Toilets/Block", "Stalls/Stall_1/Effects/Done"},
    {"Props/Toilets/Block", "Lineup/Slot_0"},
    {"Props/Toilets/Block", "CashStack"},
    {"Props/Storage", "Shelf/ItemPoint"},
    {"Props/Storage", "PickUp/ItemPoint"},
    {"Props/Storage", "Bin/Title"},
    {"Props/CarPark", "Barrier/Arm"},
    {"Props/CarPark", "CarLine/Slot_4"},
    {"Props/CarPark", "CarEnd"},
    {"Props/CarPark", "Bays/Bay_3"},
    {"Props/CarPark", "CashStack"},
    {"Props/IceCream/Stand", "Lineup/Slot_0"},
    {"Props/IceCream/Stand", "Spawner"},
    {"Props/IceCream/Stand", "CashStack"},
    {"Props/Interiors/Level2_Games", "Billiard/Balls/Ball_0"},
    {"Props/Interiors/Level2_Games", "Billiard/Pockets/Pocket_5/Vfx"},
};

TEST_F(PropTest, NamedPartsAreWhereOtherCodeLooksForThem) {
    for (const PartCase& c : kParts) {
        engine::GameObject& prop = Build(c.prop);
        // Each link of the path is matched by name, so renaming or moving any object on the way
        // breaks the lookup. An expectation rather than an assertion, so one run reports all the
        // missing parts.
        EXPECT_NE(FindPath(prop, c.path), nullptr) << c.prop << " " << c.path;
    }
}

TEST_F(PropTest, AGuestRoomShowsNoSignEffectOrWreckUntilAskedTo) {
    engine::GameObject& room = Build("Props/Rooms/GuestRoom");
    for (const char* hidden : {"Sign", "Effects/Sleep", "Effects/Request", "Effects/Unlock",
                               "Effects/Wrecked", "Decorator/Interior_Broken"}) {
        // Looks at each object's own flag, so it must be switched off itself and not merely sit
        // under a hidden parent.
        EXPECT_FALSE(FindPath(room, hidden)->activeSelf()) << hidden;
    }
    EXPECT_TRUE(FindPath(room, "Decorator/Interior_Level1_Basic")->activeSelf());
}

TEST_F(PropTest, EachCleanSpotStandsByItsPieceOfMess) {
    engine::GameObject& room = Build("Props/Rooms/GuestRoom");
    engine::GameObject* table = FindPath(room, "Decorator/Interior_Level1_Basic/Table");
    ASSERT_NE(table, nullptr);
    // Spots and trash are paired by number: Clean_2 has to stand by Trash_2.
    for (int i = 0; i < room::kTrashCount; ++i) {
        engine::GameObject* spot = FindPath(room, fmt::format("CleanSpots/Clean_{}", i));
        engine::GameObject* trash = FindPath(*table, fmt::format("Trash_{}", i));
        ASSERT_NE(spot, nullptr);
        ASSERT_NE(trash, nullptr);
        EXPECT_FALSE(trash->activeSelf()) << "a new interior starts clean";
        // World positions are needed, because the spot and the trash hang under different parents.
        const Vec3 d = trash->transform().position() - spot->transform().position();
        // Height is left out, since trash may lie on top of furniture. A difference of (0.6, 0.9,
        // 0.8) counts as 1.0 along the floor and passes, though the straight distance is about
        // 1.35.
        EXPECT_LT(glm::length(engine::Vec2(d.x, d.z)), 1.2f) << i;
    }
    // The tidy version is shown while the trash is hidden.
    EXPECT_TRUE(FindPath(*table, "Tidy_0")->activeSelf());
}

TEST_F(PropTest, TheBedSpotIsOffTheBedAndTheGuestLiesOnIt) {
    // The spot and the lying point are the same for all looks while the bed may differ in size, so
    // each bed has to fit them.
    for (const InteriorLook& look : InteriorLooks::All()) {
        SCOPED_TRACE(look.id);
        // The bed's size is flat as well: x is its width and y its length along z.
        const engine::Vec2 half = look.bed.size * 0.5f;
        // Measured from the middle of the bed, so negative z points towards the foot.
        const Vec3 spot = room::kBedSpot - room::kBed;
        const Vec3 lie = room::kLiePoint - room::kBed;
        // Reached from the floor in front of the foot: outside the bed, within a step of it.
        EXPECT_LT(spot.z, -half.y);
        // With a bed 2 long, half is 1 and the spot must lie between -2 and -1.
        EXPECT_GT(spot.z, -half.y - 1.0f);
        EXPECT_LT(std::abs(lie.x), half.x);
        EXPECT_LT(std::abs(lie.z), half.y);
    }
}

TEST_F(PropTest, BillsLieOnTheirPalletOneCellApart) {
    engine::GameObject& root = Build("Props/Cash/Stack");
    engine::GameObject* pallet = FindPath(root, "Pallet");
    ASSERT_NE(pallet, nullptr);
    const engine::Bounds wood = pallet->GetComponent<engine::MeshRenderer>()->worldBounds();
    // The first cell has its centre at the root, so the bill's underside is half its height lower.
    // The pallet's top must meet it there, or the bills would float or sink.
    const float firstCellBottom = root.transform().position().y - kBill.size.y * 0.5f;
    EXPECT_NEAR(wood.max.y, firstCellBottom, 0.01f);
    // The whole grid lies over the pallet.
    const Vec3 origin = root.transform().position();
    // The first cell sits at the origin, so the last is one step fewer away than there are cells:
    // 4 rows would span 3 steps. Rows run along x and columns along z.
    const Vec3 far = origin + Vec3(kBill.size.x * (kStackRows - 1), 0, kBill.size.z * (kStackColumns - 1));
    // Two opposite corners are enough, because the cells between them lie inside the same
    // rectangle.
    for (const Vec3& cell : {origin, far}) {
        EXPECT_GT(cell.x, wood.min.x);
        EXPECT_LT(cell.x, wood.max.x);
        EXPECT_GT(cell.z, wood.min.z);
        EXPECT_LT(cell.z, wood.max.z);
    }
    engine::GameObject& bill = Build("Props/Cash/Bill");
    // Cells are one bill size apart, so a collider of exactly that size neither overlaps its
    // neighbour nor leaves a gap.
    EXPECT_EQ(bill.GetComponent<engine::BoxCollider>()->size(), kBill.size);
}

TEST_F(PropTest, BilliardBallsRestFrozenOnTheFeltAndPocketsCatchThem) {
    engine::GameObject& interior = Build("Props/Interiors/Level2_Games");
    engine::GameObject* balls = FindPath(interior, "Billiard/Balls");
    ASSERT_NE(balls, nullptr);
    ASSERT_EQ(balls->transform().children().size(), 7u);
    // Computed from the size the room uses for its table, to compare the built pockets and the
    // ball radius with the layout.
    const BilliardLayout layout = LayoutOf(BilliardTable{.size = room::kBilliardSize});
    for (engine::Transform* t : balls->transform().children()) {
        engine::GameObject& ball = t->gameObject();
        EXPECT_EQ(ball.tag(), "Ball");
        auto* body = ball.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // A kinematic body is not moved by gravity or pushes, so the balls stay put until
        // something releases them.
        EXPECT_TRUE(body->isKinematic());
        const engine::Bounds b = ball.GetComponent<engine::MeshRenderer>()->worldBounds();
        // The underside of the ball meets the height of the table, not its centre.
        EXPECT_NEAR(b.min.y, BilliardTable{}.height, 0.01f) << ball.name();
    }
    engine::GameObject* pockets = FindPath(interior, "Billiard/Pockets");
    ASSERT_EQ(pockets->transform().children().size(), layout.pockets.size());
    for (engine::Transform* t : pockets->transform().children()) {
        auto* zone = t->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->isTrigger());
        // Wider than the ball's diameter, so a whole ball fits into the zone.
        EXPECT_GT(zone->size().x, 2 * layout.ballRadius);
    }
}

}  // namespace

namespace {

// Stalls and beds serve whoever touches them: the places people wait and walk to keep clear.
TEST_F(PropTest, TheToiletLineWaitsInFrontOfTheStallsNotInThem) {
    engine::GameObject& block = Build("Props/Toilets/Block");
    engine::GameObject* stalls = FindPath(block, "Stalls");
    engine::GameObject* line = FindPath(block, "Lineup");
    ASSERT_GE(stalls->transform().children().size(), 3u);
    for (engine::Transform* stall : stalls->transform().children()) {
        // The stall's own mesh gives its box. The front is the side with the smallest z, so
        // anything below that value stands outside.
        const engine::Bounds box = stall->gameObject().GetComponent<engine::MeshRenderer>()->worldBounds();
        const Vec3 use = FindPath(stall->gameObject(), "UseSpot")->transform().position();
        const Vec3 fill = FindPath(stall->gameObject(), "FillSpot")->transform().position();
        EXPECT_GT(use.z, box.min.z) << "a guest uses the stall inside it";
        EXPECT_LT(fill.z, box.min.z) << "supplies are put in from outside";
        // Each waiting place is held against each stall, since a guest in line must not touch any
        // of them.
        for (engine::Transform* slot : line->transform().children()) {
            // Half a unit of room in front: with a front at z = 2, a slot has to lie below 1.5.
            EXPECT_LT(slot->position().z, box.min.z - 0.5f) << slot->gameObject().name();
        }
    }
}

TEST_F(PropTest, RoomSpotsLieOnTheFloorInsideTheRoomAndOffTheBed) {
    for (const char* path : {"Props/Rooms/GuestRoom", "Props/Rooms/VipRoom"}) {
        engine::GameObject& room = Build(path);
        // The bed's size depends on the look, so the VIP room is measured with its own and the
        // guest room with the first look of level 1.
        const InteriorLook& look = std::string(path).find("Vip") != std::string::npos
                                       ? InteriorLooks::Vip()
                                       : InteriorLooks::Of(1, 0);
        const engine::Vec2 bedHalf = look.bed.size * 0.5f;
        std::vector<engine::GameObject*> spots{FindPath(room, "BedSpot"), FindPath(room, "SpecialSpot")};
        // Taken from the children rather than by number, so the check follows when a room gets
        // more or fewer cleaning spots.
        for (engine::Transform* t : FindPath(room, "CleanSpots")->transform().children())
            spots.push_back(&t->gameObject());
        for (engine::GameObject* spot : spots) {
            ASSERT_NE(spot, nullptr);
            const Vec3 p = spot->transform().position();
            EXPECT_NEAR(p.y, 0, 1e-5f) << spot->name();
            // The room is centred on its origin, so the wall is half its size away, and 0.3 is
            // kept clear. In a room 6 wide, x must stay within 2.7 to either side.
            EXPECT_LT(std::abs(p.x), room::kSize.x * 0.5f - 0.3f) << spot->name();
            EXPECT_LT(std::abs(p.z), room::kSize.y * 0.5f - 0.3f) << spot->name();
            const Vec3 fromBed = p - room::kBed;
            // A point is over the bed only when it is inside in both directions. With half sizes
            // of 1 and 1.5, a spot at (1.2, 0) passes because x alone takes it off the bed.
            EXPECT_FALSE(std::abs(fromBed.x) < bedHalf.x && std::abs(fromBed.z) < bedHalf.y) << spot->name();
        }
    }
}

}  // namespace
