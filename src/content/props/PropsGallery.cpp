#include "content/props/PropsGallery.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "content/effects/Effects.h"
#include "content/props/Cash.h"
#include "content/props/FrontDesk.h"
#include "content/props/GuestRoom.h"
#include "content/props/InteriorLook.h"
#include "content/props/Pad.h"
#include "content/props/PropCatalog.h"
#include "content/props/PropKit.h"
#include "content/props/models/Fixtures.h"
#include "content/props/models/Scenery.h"
#include "content/props/models/Shell.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kCameraPitch = 55;  // degrees down from the horizon, as in the game
constexpr double kFrameSeconds = 1.0 / 60;

// One picture: a fresh world with a renderer, a sun, a lawn with trees round the edge,
// and a camera looking at `target` from `distance` away.
class Stage {
  public:
    Stage(engine::GraphicsDevice& device, Vec3 target, float distance) {
        world_.AddService<engine::ParticleService>();
        renderer_ = &world_.AddService<engine::Renderer>(device);
        GameObject* sun = world_.CreateGameObject("Sun");
        sun->transform().SetEulerAngles({50, -35, 0});
        sun->AddComponent<engine::Light>();
        GameObject* ground = world_.CreateGameObject("Ground");
        Model(
            *ground, "Gallery/Ground", [](MeshBuilder& b) { AddGround(b); }, true);
        GameObject* eye = world_.CreateGameObject("Camera");
        eye->SetTag("MainCamera");
        const float pitch = glm::radians(kCameraPitch);
        eye->transform().SetPosition(target + Vec3(0, std::sin(pitch), -std::cos(pitch)) * distance);
        eye->transform().LookAt(target);
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = 40;
    }

    GameObject& root() { return *world_.CreateGameObject("Stage"); }
    const engine::RenderStats& stats() const { return renderer_->stats(); }
    engine::World& world() { return world_; }

    // Runs `seconds` of frames undrawn, then draws one and writes it.
    bool Shoot(const std::string& path, double seconds = kFrameSeconds) {
        renderer_->SetEnabled(false);
        for (double t = kFrameSeconds; t < seconds; t += kFrameSeconds) world_.Frame(kFrameSeconds);
        renderer_->SetEnabled(true);
        world_.Frame(kFrameSeconds);
        return renderer_->Screenshot(path);
    }

  private:
    // A wide lawn, with trees and bushes off in the distance all round.
    static void AddGround(MeshBuilder& b) {
        Add(b, Lawn{.size = {80, 80}, .tufts = 60}, {.position = {0, -0.16f, 0}});
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 0.3927f + 0.2f;
            const float r = 15 + 3 * static_cast<float>(i % 3);
            const Vec3 p{std::cos(a) * r, 0, std::sin(a) * r};
            if (i % 4 == 0) {
                Add(b, Tree{.kind = TreeKind::Pine, .height = 3.8f}, {.position = p});
            } else if (i % 4 == 2) {
                Add(b, Bush{.flower = Paint::Blush}, {.position = p});
            } else {
                Add(b, Tree{.kind = i % 3 == 0 ? TreeKind::Blossom : TreeKind::Round}, {.position = p});
            }
        }
    }

    engine::World world_;
    engine::Renderer* renderer_ = nullptr;
};

std::string FileName(std::string path) {
    for (char& c : path) {
        if (c == '/') c = '_';
    }
    return path + ".png";
}

// The object at `path` ("BedSpot/Ring/Fill") below `root`, or null.
GameObject* Find(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        GameObject* next = nullptr;
        for (engine::Transform* child : at->transform().children()) {
            if (child->gameObject().name() == name) next = &child->gameObject();
        }
        at = next;
        start = end + 1;
    }
    return at;
}

// A ring or pad caught part-way through filling, as the player sees it while served.
void HalfFill(GameObject* fill) {
    if (fill) fill->transform().SetLocalScale({0.6f, 1, 0.6f});
}

// Lays `count` bills on a stack's grid, filling rows, then columns, then layers.
void LayBills(GameObject& stack, int count) {
    for (int i = 0; i < count; ++i) {
        const int row = i % kStackRows, column = (i / kStackRows) % kStackColumns;
        const int layer = i / (kStackRows * kStackColumns);
        GameObject& bill = Child(stack, "Bill", {.position = Vec3(row, layer, column) * kBill.size});
        BuildBill(bill);
    }
}

// A row of guest rooms along a corridor, seen the way the game frames one: the middle
// room slept in, the one to its left waiting to be cleaned, the billiard room to its right;
// bills on the stacks, a staff pad in the corridor, a garden behind and the road in front.
void BuildInn(GameObject& root) {
    const int skin = 3;
    GameObject& slept = Child(root, "Room_2", {.position = {0, 0, 0}});
    BuildGuestRoom(slept, {.look = &InteriorLooks::Of(3, 0), .skinLevel = skin});
    Find(slept, "Effects/Sleep")->SetActive(true);
    Find(slept, "BedSpot")->SetActive(false);
    LayBills(*Find(slept, "CashStack"), 8);

    GameObject& dirty = Child(root, "Room_1", {.position = {-7, 0, 0}});
    const InteriorLook& garden = InteriorLooks::Of(2, 1);
    BuildGuestRoom(dirty, {.look = &garden, .skinLevel = skin});
    GameObject& table = *Find(dirty, "Decorator/Interior_" + garden.id + "/Table");
    for (engine::Transform* piece : table.transform().children()) {
        GameObject& p = piece->gameObject();
        p.SetActive(p.name().rfind("Trash_", 0) == 0);
    }
    for (engine::Transform* spot : Find(dirty, "CleanSpots")->transform().children()) {
        spot->gameObject().SetActive(true);
    }
    HalfFill(Find(dirty, "CleanSpots/Clean_1/Ring/Fill"));
    Find(dirty, "Sign")->SetActive(true);
    LayBills(*Find(dirty, "CashStack"), 13);

    GameObject& games = Child(root, "Room_3", {.position = {7, 0, 0}});
    BuildGuestRoom(games, {.look = &InteriorLooks::Of(2, 2), .skinLevel = skin});
    HalfFill(Find(games, "BedSpot/Ring/Fill"));
    LayBills(*Find(games, "CashStack"), 4);

    GameObject& pad = AddPad(root, {.id = "NPC_1", .position = {2.6f, 0, -5.3f}, .field = Paint::Violet});
    pad.SetActive(true);
    Find(pad, "TimerBuild/Fill")->transform().SetLocalScale({0.35f, 1, 0.35f});

    Model(
        Child(root, "Grounds"), "Gallery/InnGrounds",
        [](MeshBuilder& b) {
            Add(b, Path{.size = {24, 3.0f}}, {.position = {0, 0, -5.2f}});
            Add(b, Road{.length = 40, .width = 6}, {.position = {0, 0, -11.2f}});
            Add(b, Fence{.length = 24}, {.position = {0, 0, -7.3f}});
            Add(b, Tree{}, {.position = {-4.6f, 0, 6.0f}});
            Add(b, Tree{.kind = TreeKind::Pine, .height = 3.8f}, {.position = {-1.0f, 0, 6.8f}});
            Add(b, Tree{.kind = TreeKind::Blossom, .height = 3.0f}, {.position = {2.6f, 0, 5.8f}});
            Add(b, Tree{}, {.position = {6.2f, 0, 6.4f}});
            Add(b, Bush{.flower = Paint::Blush}, {.position = {-7.5f, 0, 5.0f}});
            Add(b, Bush{.radius = 0.5f, .flower = Paint::Sunflower}, {.position = {0.9f, 0, 4.6f}});
            Add(b, FlowerBed{.size = {2.6f, 0.8f}}, {.position = {-2.2f, 0, -8.0f}});
            Add(b, FlowerBed{.size = {2.6f, 0.8f}, .first = Paint::Violet}, {.position = {2.2f, 0, -8.0f}});
            Add(b, LampPost{}, {.position = {-3.9f, 0, -6.9f}});
            Add(b, LampPost{}, {.position = {3.9f, 0, -6.9f}});
        },
        true);
}

}  // namespace

GalleryResult WritePropsGallery(const std::string& folder, int width, int height) {
    GalleryResult result;
    auto device = engine::GraphicsDevice::CreateHeadless(width, height, &result.error);
    if (!device) return result;
    std::filesystem::create_directories(folder);
    engine::QualitySettings::SetLevel(2);
    const auto write = [&](Stage& stage, const std::string& name, double seconds = kFrameSeconds) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        if (stage.Shoot(path, seconds)) result.written.push_back(path);
    };

    // Each prop on its own, as it comes out of its blueprint.
    for (const PropEntry& entry : PropCatalog::All()) {
        // Built once to find where it stands, then shot centred on that.
        engine::Bounds bounds;
        {
            engine::World measure;
            GameObject* probe = measure.Instantiate(entry.blueprint);
            bool first = true;
            for (auto* renderer : probe->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                const engine::Bounds b = renderer->worldBounds();
                if (first) bounds = b;
                bounds.Encapsulate(b.min);
                bounds.Encapsulate(b.max);
                first = false;
            }
        }
        // Far enough that the whole of it fits the narrower, horizontal field of view.
        const float radius = glm::length(bounds.size()) * 0.5f;
        const float distance = std::max(1.2f, radius * 3.4f);
        Stage stage(*device, bounds.center(), distance);
        GameObject* prop = stage.world().Instantiate(entry.blueprint);
        prop->SetActive(true);
        HalfFill(Find(*prop, "TimerBuild/Fill"));
        HalfFill(Find(*prop, "Ring/Fill"));
        if (entry.path == "Props/Cash/Stack") LayBills(*prop, 12);
        write(stage, FileName(entry.path));
    }

    // Every look in a furnished room, the way a guest room stands in the inn, with its
    // sleeper's Zs and a half-filled ring.
    for (const InteriorLook& look : InteriorLooks::All()) {
        Stage stage(*device, {0, 0, 0.2f}, 14.5f);
        GameObject& root = stage.root();
        // Richer looks stand in an inn that has grown: a later player level's walls.
        const bool wrecked = look.id == InteriorLooks::Broken().id;
        BuildGuestRoom(root,
                       {.look = wrecked ? nullptr : &look, .skinLevel = std::max(1, look.level * 2 - 1)});
        HalfFill(Find(root, "BedSpot/Ring/Fill"));
        if (wrecked) {
            Find(root, "Decorator/Interior_Broken")->SetActive(true);
            Find(root, "Decorator/Interior_Level1_Basic")->SetActive(false);
            Find(root, "Effects/Wrecked")->SetActive(true);
        } else {
            Find(root, "Effects/Sleep")->SetActive(true);
        }
        write(stage, "Room_" + look.id + ".png", 1.5);
    }

    // The walls and floor a room is dressed in, for each player level.
    for (size_t i = 0; i < ShellSkins::All().size(); ++i) {
        Stage stage(*device, {0, 0, 0.2f}, 14.5f);
        const ShellSkin& skin = ShellSkins::All()[i];
        Model(stage.root(), "Gallery/Shell/" + std::to_string(i),
              [&skin](MeshBuilder& b) { Add(b, RoomShell{.skin = skin}); });
        write(stage, "Shell_Level" + std::to_string(i + 1) + ".png");
    }

    // The inn, at the game's own portrait shape.
    device->Resize(width, width * 16 / 9);
    {
        Stage stage(*device, {0, 0, -1.6f}, 19);
        BuildInn(stage.root());
        write(stage, "Inn.png", 1.5);
        result.innTriangles = stage.stats().triangles;
        for (const auto* renderer : stage.world().FindObjectsOfType<engine::MeshRenderer>()) {
            result.innModelTriangles += static_cast<int64_t>(renderer->mesh->triangleCount());
        }
    }
    device->Resize(width, height);

    // Each effect at a few moments after it starts.
    for (const EffectRow& row : Effects::All()) {
        for (const double moment : {0.15, 0.5, 1.2}) {
            Stage stage(*device, {0, 1.0f, 0}, 6);
            GameObject& effect = AddEffect(stage.root(), row.id, {.position = {0, 1.0f, 0}});
            for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>())
                system->Restart(false);
            const int tenths = static_cast<int>(std::lround(moment * 100));
            write(stage, "Effect_" + row.id + "_" + std::to_string(tenths) + ".png", moment);
        }
    }
    return result;
}

}  // namespace content
