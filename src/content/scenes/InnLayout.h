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
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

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
};

struct InnPlan {
    struct Area {
        std::string id;
        engine::Vec3 origin{0};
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
    static InnPlan Parse(const std::string& json);
    static InnPlan Load();
    // Builds every row under one object per area in `scene` ("AREA_1_Plan"...), which it
    // returns; a row of a kind with no builder is logged and skipped.
    static std::vector<engine::GameObject*> Build(engine::Scene& scene, const InnPlan& plan);
    static void SetBuilder(const std::string& kind, Builder builder);
    static void ClearBuilders();
};

}  // namespace content
