#pragma once
// The working fixtures of the inn: the front desk, toilets and their supplies, the car-park
// booth, the ice-cream stand, cash, the rings of service spots and the pay pads. Like the
// furniture, each stands on y = 0 with its front toward -z.
#include "content/models/MeshBuilder.h"

namespace content {

// The reception counter, guests on the -z side and the receptionist behind it at +z.
struct FrontDeskCounter {
    float width = 3.4f;
    Paint body = Paint::Honey;
    Paint top = Paint::Cocoa;
    Paint panel = Paint::Sand;
    Paint accent = Paint::Coral;
};

// A rack of room keys on a board, hung on the wall behind the desk.
struct KeyBoard {
    Paint board = Paint::HoneyDark;
    Paint key = Paint::Sunflower;
    int hooks = 6;
};

// One toilet stall without its door: side and back partitions, a bowl with a cistern and
// a roll on the wall. The doorway is on the -z side, `size.x` wide.
struct ToiletStall {
    engine::Vec3 size{1.5f, 1.5f, 1.7f};
    Paint partition = Paint::Sky;
    Paint cap = Paint::SkyDark;
    Paint bowl = Paint::Snow;
    Paint seat = Paint::Sky;
};

// A stall door hinged at x = 0, the leaf reaching along +x; turns about y to open.
struct StallDoor {
    float width = 1.3f;
    float height = 1.25f;
    Paint leaf = Paint::Cream;
    Paint frame = Paint::SkyDark;
    Paint sign = Paint::Mint;
};

struct Sink {
    Paint basin = Paint::Snow;
    Paint stand = Paint::Sky;
    Paint mirror = Paint::Mint;
};

// A shelf of supplies: toilet rolls in rows on wooden boards.
struct SupplyShelf {
    engine::Vec3 size{1.6f, 1.5f, 0.6f};
    Paint wood = Paint::Honey;
    Paint roll = Paint::Snow;
    int shelves = 3;
};

// One supply item, as carried on a backpack.
struct SupplyRoll {
    Paint paper = Paint::Snow;
    Paint core = Paint::Sand;
};

// A low crate heaped with rolls, where the player picks supplies up.
struct SupplyCrate {
    Paint crate = Paint::HoneyDark;
    Paint slat = Paint::Honey;
    Paint roll = Paint::Snow;
};

struct RecycleBin {
    Paint body = Paint::Leaf;
    Paint lid = Paint::LeafDark;
    Paint mark = Paint::Snow;
};

// The car-park booth: a little kiosk with a window toward -x, where the cars come.
struct ParkingBooth {
    Paint walls = Paint::Cream;
    Paint trim = Paint::SkyDark;
    Paint roof = Paint::Sky;
    Paint window = Paint::Mint;
};

// The barrier's post, pivot at its top, and the striped arm along +x from it.
struct BarrierPost {
    Paint post = Paint::Slate;
    Paint light = Paint::Coral;
};
struct BarrierArm {
    float length = 3.2f;
    Paint stripe = Paint::Coral;
    Paint gap = Paint::Snow;
};

// One parking bay: asphalt marked on three sides, open toward -z, with a wheel stop.
struct ParkingBay {
    engine::Vec2 size{2.6f, 4.2f};
    Paint ground = Paint::Slate;
    Paint line = Paint::Snow;
    Paint stop = Paint::Sunflower;
};

// The ice-cream cart: a counter on wheels under a striped awning, a big cone on top.
struct IceCreamStand {
    Paint body = Paint::Blush;
    Paint trim = Paint::Snow;
    Paint awning = Paint::Coral;
    Paint awningGap = Paint::Snow;
    Paint scoop = Paint::Mint;
};

// A cone with a scoop, small enough for a guest's hand; its tip at y = 0.
struct IceCreamCone {
    Paint wafer = Paint::Honey;
    Paint scoop = Paint::Blush;
    float scale = 1;
};

// A bill: a chunky note with a paper band. It is drawn in the thousands, so it is cheap.
struct CashBill {
    engine::Vec3 size{0.5f, 0.1f, 0.26f};
    Paint note = Paint::Cash;
    Paint band = Paint::Snow;
};

// The little pallet a stack of bills lies on; `cells` bills of `bill` across x and z.
struct CashPallet {
    engine::Vec2 footprint{2.6f, 0.9f};
    Paint wood = Paint::Honey;
    Paint slat = Paint::HoneyDark;
};

// The ring of a service spot, lying on the floor: the track, and the disc that fills it
// (built apart, since it grows from the centre while the service runs).
struct SpotRing {
    float radius = 0.7f;
    Paint track = Paint::Snow;
};
struct SpotFill {
    float radius = 0.6f;
    Paint fill = Paint::Sunflower;
};

// A pay pad: a white-outlined tile on the floor, with a ring where its icon stands.
struct PadTile {
    engine::Vec2 size{2.2f, 2.2f};
    Paint field = Paint::SkyDark;
    Paint outline = Paint::Snow;
    Paint ring = Paint::Snow;
};
// What rises over the pad while it is paid, grown from its middle.
struct PadFill {
    engine::Vec2 size{1.9f, 1.9f};
    Paint fill = Paint::Cash;
};

// A sign on a post: a round plate with a picture, for "needs cleaning" and "no room".
enum class SignPicture { Broom, NoBed };
struct SignBoard {
    SignPicture picture = SignPicture::Broom;
    Paint face = Paint::Snow;
    Paint rim = Paint::Coral;
    Paint ink = Paint::Coral;
    float height = 0;  // a post under the plate when above 0
};

// The fenced plot where something not yet bought will stand.
struct ConstructionSite {
    engine::Vec2 size{5, 5};
    Paint ground = Paint::Sand;
    Paint stripe = Paint::Sunflower;
    Paint stripeGap = Paint::Ink;
    Paint cone = Paint::Coral;
};

void Add(MeshBuilder& builder, const FrontDeskCounter& desk, const Placement& at = {});
void Add(MeshBuilder& builder, const KeyBoard& board, const Placement& at = {});
void Add(MeshBuilder& builder, const ToiletStall& stall, const Placement& at = {});
void Add(MeshBuilder& builder, const StallDoor& door, const Placement& at = {});
void Add(MeshBuilder& builder, const Sink& sink, const Placement& at = {});
void Add(MeshBuilder& builder, const SupplyShelf& shelf, const Placement& at = {});
void Add(MeshBuilder& builder, const SupplyRoll& roll, const Placement& at = {});
void Add(MeshBuilder& builder, const SupplyCrate& crate, const Placement& at = {});
void Add(MeshBuilder& builder, const RecycleBin& bin, const Placement& at = {});
void Add(MeshBuilder& builder, const ParkingBooth& booth, const Placement& at = {});
void Add(MeshBuilder& builder, const BarrierPost& post, const Placement& at = {});
void Add(MeshBuilder& builder, const BarrierArm& arm, const Placement& at = {});
void Add(MeshBuilder& builder, const ParkingBay& bay, const Placement& at = {});
void Add(MeshBuilder& builder, const IceCreamStand& stand, const Placement& at = {});
void Add(MeshBuilder& builder, const IceCreamCone& cone, const Placement& at = {});
void Add(MeshBuilder& builder, const CashBill& bill, const Placement& at = {});
void Add(MeshBuilder& builder, const CashPallet& pallet, const Placement& at = {});
void Add(MeshBuilder& builder, const SpotRing& ring, const Placement& at = {});
void Add(MeshBuilder& builder, const SpotFill& fill, const Placement& at = {});
void Add(MeshBuilder& builder, const PadTile& pad, const Placement& at = {});
void Add(MeshBuilder& builder, const PadFill& fill, const Placement& at = {});
void Add(MeshBuilder& builder, const SignBoard& sign, const Placement& at = {});
void Add(MeshBuilder& builder, const ConstructionSite& site, const Placement& at = {});

// Heights the blueprints place things at.
constexpr float kBarrierPivotHeight = 0.95f;
constexpr float kDeskTopHeight = 1.1f;

}  // namespace content
