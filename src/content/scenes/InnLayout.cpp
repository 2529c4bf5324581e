/*
 * Turns the JSON text of the plan into an InnPlan and then into game objects. Parse moves each
 * area's rows into world space and gathers them in one list; a failure leaves an empty plan with
 * its error set, which Build logs and declines. Build makes the area objects first, then hands
 * each row to the builder found under its kind in one shared table. The builders of static kinds
 * live here, and the game adds its own through SetBuilder before Build runs. The builders place
 * things by world position, so the parent decides grouping and not placement.
 */
#include "content/scenes/InnLayout.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

#include "content/models/Pieces.h"
#include "content/props/PropKit.h"
#include "content/props/models/Scenery.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/progression/ChangeMaterialController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Json = nlohmann::json;

constexpr float kWallHeight = 0.9f;
constexpr float kWallThickness = 0.3f;
constexpr float kBlockHeight = 2.5f;  // what stops a walker, taller than the wall it stands in
constexpr float kFenceDepth = 0.3f;

// The table is made on first use, so a builder can be registered at any time without depending on
// the order in which globals are set up.
std::map<std::string, InnLayout::Builder>& Builders() {
    static std::map<std::string, InnLayout::Builder> builders;
    return builders;
}

// Reads [x, z] as a point on the floor (y 0) and adds the origin. Anything but two numbers throws,
// which Parse turns into the plan's error. Sizes go through here too, with a zero origin so that
// the area's place does not shift them.
Vec3 Point(const Json& pair, const Vec3& origin) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        throw std::runtime_error("a point is [x, z]");
    return origin + Vec3(pair[0].get<float>(), 0, pair[1].get<float>());
}

// A name the palette does not have gives the fallback without a message, so a misspelt colour
// shows up as the default paint.
Paint PaintOf(const std::string& name, Paint fallback) {
    for (const Swatch& swatch : Palette::Swatches())
        if (swatch.name == name) return swatch.paint;
    return fallback;
}

// Plain is both the default and the answer for an unknown or empty name.
FloorPattern PatternOf(const std::string& name) {
    if (name == "Checker") return FloorPattern::Checker;
    if (name == "Planks") return FloorPattern::Planks;
    if (name == "Framed") return FloorPattern::Framed;
    return FloorPattern::Plain;
}

// Sizes go into the key as whole hundredths: a floor of 22 by 8 gives "Inn/Floor/2200x800". Sizes
// that round to the same hundredths share a key, and whatever else shapes a model must be appended
// by the caller.
std::string Key(const char* what, float a, float b) {
    return std::string("Inn/") + what + "/" + std::to_string(std::lround(a * 100)) + "x" +
           std::to_string(std::lround(b * 100));
}

// A solid box that walkers bump into and agents route round.
void Block(GameObject& object, Vec3 size, Vec3 centre) {
    Solid(object, size, centre);
    auto* source = object.AddComponent<engine::NavMeshSource>();
    source->SetKind(engine::NavMeshSource::Kind::NotWalkable);
    source->SetBox(centre, size);
}

void BuildFloor(GameObject& parent, const LayoutRow& row) {
    GameObject& floor = Child(parent, row.id.empty() ? "Floor" : row.id, {.position = row.at});
    // The row's own pattern comes first and the area's look second; with neither, the empty name
    // ends up as Plain.
    const std::string pattern = row.pattern.empty() ? row.look.floor : row.pattern;
    // Cells are about 1.5 m wide, counted along x and never fewer than two: 22 m gives 14.67, so
    // 15 cells, while 2 m gives 1 and is raised to 2.
    const FloorTile tile{.size = row.size,
                         .pattern = PatternOf(pattern),
                         .cells = std::max(2, static_cast<int>(std::lround(row.size.x / 1.5f))),
                         .first = PaintOf(row.look.first, Paint::Sand),
                         .second = PaintOf(row.look.second, Paint::Cream)};
    // The key names everything the tile is made from: size, pattern and both paints. A new
    // property of the tile must join it, or two different floors would ask for the same key.
    const std::string key = Key("Floor", row.size.x, row.size.y) + pattern + row.look.first + row.look.second;
    Model(
        floor, key, [tile](MeshBuilder& b) { Add(b, tile); }, true);
    floor.AddComponent<ChangeMaterialController>()->type = DecorateType::Floor;
    // The box is 0.12 thick and centred at -0.06, so its top lies at the floor's own height.
    floor.AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {row.size.x, 0.12f, row.size.y});
}

// Builds a low wall between the row's two ends, so the row needs both of them. The object stands
// halfway and its local x runs along the wall, which lets the model and the block be described by
// length alone.
void BuildWall(GameObject& parent, const LayoutRow& row) {
    const Vec3 along = row.to - row.at;
    const float length = glm::length(along);
    // Ends that meet give no direction to turn to and no length to build, so such a row makes
    // nothing.
    if (length < 0.01f) return;
    // The turn that carries local x onto the wall's direction; z is negated because a positive
    // turn about y swings x towards -z. From [-11, -8] to [-2, -8] the turn is 0, and a wall
    // running straight towards +z gets -90.
    const float turn = glm::degrees(std::atan2(-along.z, along.x));
    const float height = row.height > 0 ? row.height : kWallHeight;
    GameObject& wall = Child(parent, row.id.empty() ? "Wall" : row.id,
                             {.position = (row.at + row.to) * 0.5f, .rotation = {0, turn, 0}});
    const LowWall piece{.length = length,
                        .height = height,
                        .thickness = kWallThickness,
                        .body = PaintOf(row.look.wall, Paint::Cream),
                        .cap = PaintOf(row.look.cap, Paint::Honey)};
    // Thickness is left out of the key because it is the same for all walls; height and paints
    // vary by row or area, so they are in it.
    Model(
        wall, Key("Wall", length, height) + row.look.wall + row.look.cap,
        [piece](MeshBuilder& b) { Add(b, piece); }, true);
    wall.AddComponent<ChangeMaterialController>()->type = DecorateType::Wall;
    // The block is in the wall's local space, so it turns with it. Half its height as the centre
    // puts its foot on the floor, however low the visible wall is.
    Block(wall, {length, kBlockHeight, kWallThickness}, {0, kBlockHeight * 0.5f, 0});
}

void BuildFence(GameObject& parent, const LayoutRow& row) {
    GameObject& fence = Child(parent, "Fence", {.position = row.at, .rotation = {0, row.turn, 0}});
    // A fence uses just the first number of its size; the depth is fixed, which is why the key's
    // second number is 0.
    const float length = row.size.x;
    Model(
        fence, Key("Fence", length, 0), [length](MeshBuilder& b) { Add(b, Fence{.length = length}); }, true);
    Block(fence, {length, kBlockHeight, kFenceDepth}, {0, kBlockHeight * 0.5f, 0});
}

// Ground that walkers may use without a floor of its own: the plots rooms are built on.
void BuildWalkable(GameObject& parent, const LayoutRow& row) {
    GameObject& ground = Child(parent, row.id.empty() ? "Walkable" : row.id, {.position = row.at});
    // This object has a navigation source and no model, so nothing is drawn. Its top is level with
    // that of the floors, which keeps the two surfaces even where they meet.
    ground.AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {row.size.x, 0.12f, row.size.y});
}

// Paving that walkers may use, from the inn's door out to the road.
void BuildPath(GameObject& parent, const LayoutRow& row) {
    GameObject& path = Child(parent, "Path", {.position = row.at, .rotation = {0, row.turn, 0}});
    const Path piece{.size = row.size};
    Model(
        path, Key("Path", row.size.x, row.size.y), [piece](MeshBuilder& b) { Add(b, piece); }, true);
    path.AddComponent<engine::NavMeshSource>()->SetBox({0, -0.06f, 0}, {row.size.x, 0.12f, row.size.y});
}

// An unseen bar across a doorway: the player stays inside, while guests walk through it
// on the navigation mesh.
void BuildGate(GameObject& parent, const LayoutRow& row) {
    GameObject& gate =
        Child(parent, row.id.empty() ? "Gate" : row.id, {.position = row.at, .rotation = {0, row.turn, 0}});
    // Calls Solid and not Block: Block would also mark the doorway as not walkable, and the mesh
    // would close to the guests.
    Solid(gate, {row.size.x, kBlockHeight, kWallThickness}, {0, kBlockHeight * 0.5f, 0});
}

void BuildRoad(GameObject& parent, const LayoutRow& row) {
    GameObject& road = Child(parent, "Road", {.position = row.at, .rotation = {0, row.turn, 0}});
    // For a road the size means length along local x, then width. It gets a model here but neither
    // a block nor a navigation source.
    const Road piece{.length = row.size.x, .width = row.size.y};
    Model(
        road, Key("Road", piece.length, piece.width), [piece](MeshBuilder& b) { Add(b, piece); }, true);
}

void BuildProp(GameObject& parent, const LayoutRow& row) {
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(row.path);
    if (!blueprint) return;  // the library has logged it
    GameObject* made = engine::World::Current()->Instantiate(*blueprint, &parent.transform());
    // The position is set in world space after parenting, since row.at already includes the area's
    // origin.
    made->transform().SetPosition(row.at);
    made->transform().SetEulerAngles({0, row.turn, 0});
    // Both sides of the footprint must be above zero, so a prop without "block" can be walked
    // through as far as this row is concerned. The box turns with the prop.
    if (row.block.x > 0 && row.block.y > 0)
        Block(*made, {row.block.x, kBlockHeight, row.block.y}, {0, kBlockHeight * 0.5f, 0});
}

// Uses try_emplace so that a builder set earlier for one of these kinds is kept, and so that
// running it at each Build changes nothing the second time.
void RegisterStaticBuilders() {
    auto& builders = Builders();
    builders.try_emplace("Floor", BuildFloor);
    builders.try_emplace("Wall", BuildWall);
    builders.try_emplace("Fence", BuildFence);
    builders.try_emplace("Road", BuildRoad);
    builders.try_emplace("Path", BuildPath);
    builders.try_emplace("Walkable", BuildWalkable);
    builders.try_emplace("Gate", BuildGate);
    builders.try_emplace("Prop", BuildProp);
}

}  // namespace

// Reads all or nothing: any error in the text, an area or a row empties the plan and leaves a
// message. Rows keep the order of the file, which builders may rely on. A missing "areas", "id",
// "rows" or "kind" counts as an error, while other fields fall back to defaults.
InnPlan InnLayout::Parse(const std::string& text) {
    InnPlan plan;
    try {
        const Json json = Json::parse(text);
        for (const Json& area : json.at("areas")) {
            const std::string areaId = area.at("id").get<std::string>();
            const Vec3 origin = Point(area.value("origin", Json::array({0, 0})), Vec3(0));
            // The reference stays good for the whole turn of the loop, because the list of areas
            // grows nowhere else.
            InnPlan::Area& entry = plan.areas.emplace_back();
            entry.id = areaId;
            entry.origin = origin;
            entry.level = area.value("level", 1);
            // Lock and pad come as a pair: with one of them missing the area has no lock, and
            // padTurn is not read. With origin [-31, 0], a lock at [15, -4.5] lands at world [-16,
            // -4.5].
            if (area.contains("lock") && area.contains("pad")) {
                entry.hasLock = true;
                entry.lock = Point(area["lock"], origin);
                entry.pad = Point(area["pad"], origin);
                entry.padTurn = area.value("padTurn", 0.0f);
            }
            for (const Json& barrier : area.value("barriers", Json::array())) {
                InnPlan::Barrier& bar = entry.barriers.emplace_back();
                bar.at = Point(barrier.at("at"), origin);
                // The size has to be a pair to pass Point, but just its first number is used:
                // [2.6, 0] gives a width of 2.6.
                if (barrier.contains("size")) bar.width = Point(barrier["size"], Vec3(0)).x;
                bar.turn = barrier.value("turn", 0.0f);
            }
            if (area.contains("look")) {
                const Json& look = area["look"];
                // Each value defaults to what the entry already holds, so a look may name a few
                // fields and keep the usual paints for the rest.
                entry.look.floor = look.value("floor", entry.look.floor);
                entry.look.first = look.value("first", entry.look.first);
                entry.look.second = look.value("second", entry.look.second);
                entry.look.wall = look.value("wall", entry.look.wall);
                entry.look.cap = look.value("cap", entry.look.cap);
            }
            const AreaLook look = entry.look;
            // Counts rows from 0 within the area, for the error message.
            size_t index = 0;
            for (const Json& source : area.at("rows")) {
                try {
                    LayoutRow row;
                    row.area = areaId;
                    row.look = look;
                    row.kind = source.at("kind").get<std::string>();
                    row.id = source.value("id", std::string());
                    if (source.contains("at")) row.at = Point(source["at"], origin);
                    // "from" and "at" fill the same field; "from" is read later, so it wins when a
                    // row has both.
                    if (source.contains("from")) row.at = Point(source["from"], origin);
                    if (source.contains("to")) row.to = Point(source["to"], origin);
                    row.turn = source.value("turn", 0.0f);
                    if (source.contains("size")) {
                        const Vec3 size = Point(source["size"], Vec3(0));
                        // The second number of a size is a depth along z, kept in the y of the
                        // Vec2.
                        row.size = {size.x, size.z};
                    }
                    if (source.contains("block")) {
                        const Vec3 block = Point(source["block"], Vec3(0));
                        row.block = {block.x, block.z};
                    }
                    row.path = source.value("path", std::string());
                    row.pattern = source.value("pattern", std::string());
                    row.height = source.value("height", 0.0f);
                    row.variant = source.value("variant", std::string());
                    if (source.contains("refs")) row.refs = source["refs"].get<std::vector<std::string>>();
                    plan.rows.push_back(std::move(row));
                } catch (const std::exception& error) {
                    // Adds the place to the reason, as in "AREA_1 row 3: a point is [x, z]", and
                    // passes it to the outer catch.
                    throw std::runtime_error(areaId + " row " + std::to_string(index) + ": " + error.what());
                }
                ++index;
            }
        }
    } catch (const std::exception& error) {
        // Drops what was read before the error, so no caller gets half an inn.
        plan.areas.clear();
        plan.rows.clear();
        plan.error = error.what();
    }
    return plan;
}

// An unreadable file is reported the same way as a bad one, through the plan's error, so callers
// have one thing to check.
InnPlan InnLayout::Load() {
    const std::optional<std::string> text = engine::Assets::ReadText(kPlanPath);
    if (!text) {
        InnPlan plan;
        plan.error = std::string("cannot read ") + kPlanPath;
        return plan;
    }
    return Parse(*text);
}

// Returns one object per area in the plan's order, or none when the plan carries an error. It
// needs a current world.
std::vector<GameObject*> InnLayout::Build(engine::Scene& scene, const InnPlan& plan) {
    std::vector<GameObject*> built;
    if (!plan.error.empty()) {
        engine::log::Error("The inn's plan {}: {}", kPlanPath, plan.error);
        return built;
    }
    RegisterStaticBuilders();
    engine::World& world = *engine::World::Current();
    std::map<std::string, GameObject*> areas;
    std::map<std::string, GameObject*> contents;
    for (const InnPlan::Area& area : plan.areas) {
        // All areas exist before the first row is built, so the lookups below find a parent for
        // each row that Parse made. The contents object is a child of the area's, which lets it be
        // shown or hidden by itself.
        areas[area.id] = world.CreateGameObject(area.id + "_Plan", nullptr, &scene);
        contents[area.id] = world.CreateGameObject(area.id + "_Contents", &areas[area.id]->transform());
        built.push_back(areas[area.id]);
    }
    // Rows are built in plan order, so a builder can look for what earlier rows of its area made,
    // as the spawner does with the desk.
    for (const LayoutRow& row : plan.rows) {
        auto builder = Builders().find(row.kind);
        if (builder == Builders().end()) {
            engine::log::Warn("The inn's plan: nothing builds rows of kind {} ({})", row.kind, row.id);
            continue;
        }
        builder->second(IsContent(row.kind) ? *contents[row.area] : *areas[row.area], row);
    }
    return built;
}

// Replaces the builder the kind had, including a static one, whether set before or after the first
// Build.
void InnLayout::SetBuilder(const std::string& kind, Builder builder) {
    Builders()[kind] = std::move(builder);
}

// Moving a kind in or out of this set changes its parent. Code that looks things up directly under
// the area's object, such as the desk and the player's start, depends on those kinds staying out.
bool InnLayout::IsContent(const std::string& kind) {
    static const std::set<std::string, std::less<>> kinds{
        "Room", "WC", "Storage", "Staff", "Parking", "IceCream", "BoosterPoint", "EggSpot", "SpecialLoader"};
    return kinds.contains(kind);
}

// Empties the whole table. The next Build puts back the static kinds by itself, but the game's
// kinds must be registered again or their rows are skipped.
void InnLayout::ClearBuilders() {
    Builders().clear();
}

}  // namespace content
