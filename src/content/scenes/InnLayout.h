#pragma once
// The inn's plan, read from "Layout/Inn.json": areas side by side, each a list of rows in
// area-local metres (x east, z north, the camera looking north). Static rows (floors,
// walls, scenery) are built here; rows of a game kind (a room slot, the desk, a spawner)
// are handed to the builder registered for that kind, so a new area is only more rows.
//
//   {"areas": [{"id": "AREA_1", "origin": [0, 0], "rows": [
//       {"kind": "Floor", "at": [0, -4], "size": [22, 8], "pattern": "Planks"},
//       {"kind": "Wall", "from": [-11, -8], "to": [-2, -8]},
//       {"kind": "Walkable", "at": [0, 3.5], "size": [22, 7]},  // ground under room plots
//       {"kind": "Prop", "path": "Props/Outdoors/TreeRound", "at": [-14, 3]},
//       {"kind": "Room", "id": "Room_1", "at": [-7.5, 3.5]}, ...]}]}
//
// An area may also carry what it shows while it is closed and how it looks:
//
//   {"id": "AREA_2", "origin": [-31, 0], "level": 2,
//    "lock": [15, -4.5], "pad": [17.7, -4.5], "padTurn": 90,   // on the open side
//    "barriers": [{"at": [15.75, -4.5], "size": [2.6, 0], "turn": 90}],
//    "look": {"floor": "Planks", "first": "Mint", "second": "Cream", "wall": "Sky", "cap": "SkyDark"},
//    "rows": [...]}
//
// Rows of the area's contents (rooms, side rooms, staff pads, booster points, the egg spot)
// are built under "<id>_Contents", which the area shows once it is open; the rest (floors,
// walls, scenery, the lobby's desk and door) stand under the area's object from the start.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// How an area's floors and walls are painted; a floor row's own pattern wins.
struct AreaLook {
    std::string floor;  // a floor pattern; empty for the row's own
    std::string first = "Sand", second = "Cream";
    std::string wall = "Cream", cap = "Honey";
};

struct LayoutRow {
    std::string kind;
    std::string id;                 // the object's id where it has one ("Room_2", "Lobby_1")
    std::string area;               // the id of the area it belongs to
    engine::Vec3 at{0};             // world position, on the floor
    float turn = 0;                 // degrees about y
    engine::Vec2 size{0};           // x by z, for floors and zones
    engine::Vec3 to{0};             // a wall's other end
    std::string path;               // a prop's template
    std::string pattern;            // a floor's pattern
    float height = 0;               // a wall's, 0 for the default
    engine::Vec2 block{0};          // a prop's solid footprint, x by z; none when 0
    std::string variant;            // which form of its kind ("Attendant", "Supplier" for staff)
    std::vector<std::string> refs;  // ids the row refers to (the rooms a staff slot serves)
    AreaLook look;                  // its area's
};

struct InnPlan {
    struct Barrier {
        engine::Vec3 at{0};
        float width = 2.6f;
        float turn = 0;
    };
    struct Area {
        std::string id;
        engine::Vec3 origin{0};
        int level = 1;         // the player level that opens it
        bool hasLock = false;  // a lock marker and pad (every area but the first)
        engine::Vec3 lock{0};  // the lock marker, world
        engine::Vec3 pad{0};   // the area's pay pad, world
        float padTurn = 0;
        std::vector<Barrier> barriers;  // what stops the player while it is closed
        AreaLook look;
    };
    std::vector<Area> areas;
    std::vector<LayoutRow> rows;
    std::string error;  // why the plan could not be read; empty when it was
};

class InnLayout {
  public:
    using Builder = std::function<void(engine::GameObject& parent, const LayoutRow& row)>;

    static constexpr const char* kPlanPath = "Layout/Inn.json";
    // Parses a plan; rows are moved into world space by their area's origin.
    static InnPlan Parse(const std::string& text);
    static InnPlan Load();
    // Builds every row under one object per area in `scene` ("AREA_1_Plan"...), which it
    // returns; a row of a kind with no builder is logged and skipped.
    static std::vector<engine::GameObject*> Build(engine::Scene& scene, const InnPlan& plan);
    static void SetBuilder(const std::string& kind, Builder builder);
    // Whether rows of `kind` belong to an area's contents ("<id>_Contents").
    static bool IsContent(const std::string& kind);
    static void ClearBuilders();
};

}  // namespace content
