/*
 * Draws the cast into PNG sheets with a headless device. Studio keeps one world for all sheets,
 * and each sheet runs the same course: Begin clears the last one and sets up sun, floor and
 * camera, Place and Freeze stand the models in it, the camera is aimed, and Shoot writes the
 * picture. Begin must come first, since it creates the camera that the aiming steps use.
 * WriteCastGallery chooses the models for each sheet and returns the paths that were written.
 */
#include "content/cast/CastGallery.h"

#include <filesystem>
#include <functional>

#include "content/cast/CastTemplates.h"
#include "content/cast/CharacterRig.h"
#include "content/cast/ClipBook.h"
#include "content/cast/EggBook.h"
#include "content/cast/Rig.h"
#include "content/cast/SpeciesBook.h"
#include "content/cast/VehicleBook.h"
#include "content/models/Pieces.h"
#include "core/data/EnumNames.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/states/ObjectState.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kStripFrames = 6;
constexpr float kCell = 2.6f;      // metres between models on a sheet
constexpr float kRowDepth = 4.5f;  // between rows, so the heads of one row clear the feet of the next

struct Sheet {
    std::string file;
    int width, height;
};

class Studio {
  public:
    Studio(engine::GraphicsDevice& device, std::string folder) : device_(device), folder_(std::move(folder)) {
        world_.AddService<engine::AnimationService>();
        renderer_ = &world_.AddService<engine::Renderer>(device_);
        engine::QualitySettings::SetLevel(2);
        // Place finds models by blueprint path, so the templates must be registered before the
        // first sheet.
        CastTemplates::RegisterAll();
    }

    // Models in rows of `perRow`, seen slightly from above, in front.
    void Grid(const std::string& file, const std::vector<std::string>& paths, int perRow,
              const std::function<void(GameObject&, size_t)>& pose = {}) {
        Begin();
        // Rounds up so that a part-filled row counts: 10 paths at 9 per row give (10 + 8) / 9 = 2
        // rows.
        const int rows = static_cast<int>((paths.size() + perRow - 1) / perRow);
        for (size_t i = 0; i < paths.size(); ++i) {
            const size_t row = i / perRow;
            // Centres the columns on x = 0: with 9 per row they run from -4 to 4 cells, or -10.4
            // to 10.4 m. A short last row still fills from the same side. Rows are centred
            // likewise, and since the camera stands at negative z, the first row is the nearest.
            const float x = (static_cast<float>(i % perRow) - (perRow - 1) * 0.5f) * kCell;
            const float z = (static_cast<float>(row) - (rows - 1) * 0.5f) * kRowDepth;
            // A path without a blueprint leaves a gap, and the models after it keep their places.
            if (GameObject* made = Place(paths[i], {x, 0, z}, 180)) {
                Freeze(*made, "Idle", 0.3f);
                // Runs after the freeze, with the index into the paths, so the callback can tell
                // which copy it was given.
                if (pose) pose(*made, i);
            }
        }
        // The depth is measured between the first and last row, so a single row passes 0; Frame
        // adds the height of the models itself.
        Frame(perRow * kCell, (rows - 1) * kRowDepth, kSheetWidth, kSheetHeight, {0, 0.9f, 0});
        Shoot(file, kSheetWidth, kSheetHeight);
    }

    // The state's clip at evenly spaced times on one row of copies of a model.
    void Strip(const std::string& file, const std::string& path, const std::string& state, bool egg = false) {
        Begin();
        for (int i = 0; i < kStripFrames; ++i) {
            const float x = (static_cast<float>(i) - (kStripFrames - 1) * 0.5f) * kCell;
            if (GameObject* made = Place(path, {x, 0, 0}, egg ? 180 : 150)) {
                // Six frames give shares of 0, 0.2, 0.4 and so on, scaled by 0.999. The last one
                // stops just short of the end, because the end of a looping clip is its start
                // again.
                Freeze(*made, state, static_cast<float>(i) / static_cast<float>(kStripFrames - 1) * 0.999f);
            }
        }
        Frame(kStripFrames * kCell, kCell, kStripWidth, kStripHeight, {0, 1.0f, 0}, 20);
        Shoot(file, kStripWidth, kStripHeight);
    }

    // A crowd on the floor seen as the player sees the inn.
    void GameView(const std::string& file, const std::vector<std::string>& paths) {
        Begin();
        for (size_t i = 0; i < paths.size(); ++i) {
            const size_t row = i / 5;
            const float x = (static_cast<float>(i % 5) - 2) * 2.2f;
            // Taking 1.5 off centres four rows, z from -3.6 to 3.6, which suits 20 models. A
            // longer list would grow away from the camera.
            const float z = (static_cast<float>(row) - 1.5f) * 2.4f;
            // Headings cycle through 150, 170 and 190 degrees, while states alternate and clip
            // shares step by a quarter, so neighbours don't stand alike.
            if (GameObject* made = Place(paths[i], {x, 0, z}, 150 + 20.0f * static_cast<float>(i % 3))) {
                Freeze(*made, i % 2 ? "Move" : "Idle", 0.25f * static_cast<float>(i % 4));
            }
        }
        // 20 m from the middle of the crowd, 55 degrees down, from the front.
        const float pitch = glm::radians(55.0f), distance = 20;
        // Works out to about 16.4 m up and 11.5 m towards negative z.
        camera_->transform().SetPosition({0, distance * std::sin(pitch), -distance * std::cos(pitch)});
        camera_->transform().LookAt({0, 0.8f, 0});
        // This sheet uses perspective, unlike those aimed through Orthographic. The setting
        // doesn't carry over, because Begin makes a new camera for each sheet.
        camera_->orthographic = false;
        camera_->fieldOfView = 40;
        Shoot(file, 540, 960);
    }

    // A ride with a skin riding it in the ride's states.
    void Riders(const std::string& file) {
        Begin();
        // Matched to the rides by position, so the order here must follow the vehicle book, and
        // each ride needs an entry.
        const std::string states[] = {"IdleMoto", "IdleSkateBoard", "IdleSegway"};
        size_t i = 0;
        for (const Vehicle& ride : VehicleBook::Rides()) {
            const float x = (static_cast<float>(i) - 1) * 3.0f;
            GameObject* made = Place("BoosterCharactersUse/" + ride.id, {x, 0, 1.5f}, 140);
            // The seat is looked up from the Model object down. If the ride has no blueprint or no
            // seat is found, the rider is skipped.
            engine::Transform* seat = made ? made->transform()
                                                 .Find(Rig::Name(Joint::Model))
                                                 ->Find(Rig::Path(Joint::Pose) + "/" + std::string(kSeat))
                                           : nullptr;
            if (seat) {
                const engine::Blueprint* body =
                    engine::BlueprintLibrary::Load("Skin/Skin_" + std::to_string(i + 1));
                // The rider isn't recorded in objects_: it hangs from the seat, below a ride that
                // has its own entry there.
                GameObject* rider = world_.Instantiate(*body, seat);
                // Rider and ride take the same state name at the same share, so their poses belong
                // to the same moment.
                Freeze(*rider, states[i], 0.2f);
                Freeze(*made, states[i], 0.2f);
            }
            // Counts even when no rider was seated, so the next ride keeps its own place, skin and
            // state.
            ++i;
        }
        i = 0;
        for (const Vehicle& car : VehicleBook::Cars()) {
            // Cars stand in the front row and eggs in the back one. Neither is frozen, so their
            // animators stay in the default state and run during the shot.
            Place("Cars/" + car.id, {(static_cast<float>(i) - 1.5f) * 3.0f, 0, -3.5f}, 150);
            ++i;
        }
        i = 0;
        for (const Egg& egg : EggBook::Eggs()) {
            Place("Eggs/" + egg.id, {(static_cast<float>(i) - 1.5f) * 1.6f + 0.5f, 0, 5}, 180);
            ++i;
        }
        // The target's z of 0.75 is the middle between the cars at -3.5 and the eggs at 5.
        Frame(4 * 3.0f, 10, kSheetWidth, kSheetHeight, {0, 0.6f, 0.75f});
        Shoot(file, kSheetWidth, kSheetHeight);
    }

    const std::vector<std::string>& written() const { return written_; }

  private:
    static constexpr int kSheetWidth = 1400, kSheetHeight = 1000;
    static constexpr int kStripWidth = 1500, kStripHeight = 420;

    void Begin() {
        // Destroys at once rather than at a later frame, so nothing from the last sheet shows in
        // the next. This also ends the old camera, and camera_ is set anew below.
        for (GameObject* object : objects_) world_.DestroyImmediate(object);
        objects_.clear();
        GameObject* sun = Made(world_.CreateGameObject("Sun"));
        sun->transform().SetEulerAngles({52, -35, 0});
        sun->AddComponent<engine::Light>();
        GameObject* floor = Made(world_.CreateGameObject("Floor"));
        MeshBuilder b("floor");
        Add(b, FloorTile{.size = {60, 60},
                         .pattern = FloorPattern::Checker,
                         .cells = 30,
                         .first = Paint::Cream,
                         .second = Paint::Sand});
        floor->AddComponent<engine::MeshRenderer>(b.Build(), CharacterRig::Painted());
        GameObject* eye = Made(world_.CreateGameObject("Camera"));
        eye->SetTag("MainCamera");
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->backgroundColor = engine::Color::Hex(0x9ED8F0);
    }

    // Records an object for the next Begin to destroy. A top-level object created without this
    // would stay in all later sheets.
    GameObject* Made(GameObject* object) {
        objects_.push_back(object);
        return object;
    }

    // Returns null, with nothing added to the world, when the path has no blueprint. The heading
    // is in degrees about the vertical axis.
    GameObject* Place(const std::string& path, Vec3 at, float heading) {
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
        if (!blueprint) return nullptr;
        GameObject* made = Made(world_.Instantiate(*blueprint));
        made->transform().SetPosition(at);
        made->transform().SetEulerAngles({0, heading, 0});
        return made;
    }

    // Holds a model still in a state at a share of its clip, eyes open.
    void Freeze(GameObject& root, const std::string& state, float share) {
        // The animator sits on the Model child, not on the root. A model without one is left as it
        // is.
        engine::Transform* model = root.transform().Find(Rig::Name(Joint::Model));
        auto* animator = model ? model->gameObject().GetComponent<engine::Animator>() : nullptr;
        if (!animator) return;
        animator->Play(state, 0, share);
        // Layer 1 is the blink layer of the character controller. Eggs and vehicles have just the
        // base layer, hence the check.
        if (animator->layerCount() > 1) animator->Play(std::string(ClipBook::BlinkRow().name), 1, 0);
        // Shoot still advances the world by two frames; a speed of zero keeps the chosen pose
        // through them.
        animator->speed = 0;
    }

    // An orthographic view from the front, `pitchDegrees` down, that fits a floor area of
    // `wide` by `deep` metres with models about 2.4 tall on it.
    void Frame(float wide, float deep, int width, int height, Vec3 target, float pitchDegrees = 28) {
        const float pitch = glm::radians(pitchDegrees);
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        // Seen at an angle, floor depth shrinks by the sine of the pitch and standing height by
        // its cosine.
        const float tall = deep * std::sin(pitch) + 2.4f * std::cos(pitch);
        // Takes the larger of the half heights that width and height call for. A strip is 15.6 m
        // wide with an aspect of about 3.57, so its width needs 8.1 / 3.57 = 2.27, while its
        // height needs about 1.77: the width decides.
        Orthographic(std::max((wide * 0.5f + 0.3f) / aspect, tall * 0.5f + 0.2f), target, pitchDegrees);
    }

    // Looks down `pitchDegrees` from the front, `halfHeight` metres above and below `target`.
    void Orthographic(float halfHeight, Vec3 target, float pitchDegrees = 28) {
        const float pitch = glm::radians(pitchDegrees);
        // Without perspective, the distance of 30 m has no effect on size; it just keeps the
        // camera well clear of the models.
        camera_->transform().SetPosition(target + Vec3(0, 30 * std::sin(pitch), -30 * std::cos(pitch)));
        camera_->transform().LookAt(target);
        camera_->orthographic = true;
        camera_->orthographicSize = halfHeight;
    }

    void Shoot(const std::string& file, int width, int height) {
        // The size must be set before the frames are run, so that they are drawn at the size of
        // this sheet.
        device_.Resize(width, height);
        world_.Frame(1.0 / 60);
        world_.Frame(1.0 / 60);
        const std::string path = (std::filesystem::path(folder_) / file).string();
        // The file may name a subfolder, as in "clips/Idle.png", so the parent of the full path is
        // created, not just the output folder.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A screenshot that fails is left out of the returned list, and the remaining sheets still
        // go ahead.
        if (renderer_->Screenshot(path)) written_.push_back(path);
    }

    engine::GraphicsDevice& device_;
    std::string folder_;
    engine::World world_;
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::vector<GameObject*> objects_;
    std::vector<std::string> written_;
};

// The prefix must be the one CastTemplates registers these rows under, or Place finds nothing.
std::vector<std::string> Paths(const std::string& prefix, std::span<const Species> rows) {
    std::vector<std::string> paths;
    for (const Species& s : rows) paths.push_back(prefix + s.id);
    return paths;
}

}  // namespace

std::vector<std::string> WriteCastGallery(const std::string& folder) {
    std::string error;
    auto device = engine::GraphicsDevice::CreateHeadless(1400, 1000, &error);
    if (!device) {
        engine::log::Error("The cast gallery needs a drawing device: {}", error);
        return {};
    }
    std::vector<std::string> written;
    {
        // Studio holds a reference to the device, so this scope ends it first. The list of paths
        // is copied out before the studio goes.
        Studio studio(*device, folder);
        std::vector<std::string> guests;
        for (const GuestKind& kind : SpeciesBook::Guests()) {
            for (int look = 0; look < 3; ++look) guests.push_back("Customers/" + kind.species.id);
        }
        // Every guest kind in its three looks: the looks are swapped in place.
        studio.Grid("guests.png", guests, 9, [](GameObject& root, size_t i) {
            // Each kind was pushed three times in a row, so the remainder is the look: index 4 is
            // the second kind in look 1. Look 0 is what the guest's blueprint already built.
            const int look = static_cast<int>(i % 3);
            if (look == 0) return;
            engine::Transform* model = root.transform().Find(Rig::Name(Joint::Model));
            engine::Transform* old = model->Find(Rig::Name(Joint::Look));
            // Works because a guest's template name is its species id, which is also the middle
            // part of the look's path.
            const engine::Blueprint* blueprint =
                engine::BlueprintLibrary::Load("CustomerLooks/" + root.name() + "/" + std::to_string(look));
            // The old look goes before the new one arrives, so the model never has two children of
            // the same name when the animator searches for its joints.
            engine::World::Current()->DestroyImmediate(&old->gameObject());
            engine::World::Current()->Instantiate(*blueprint, model);
            // The animator was bound to joints that have just been destroyed; rebinding connects
            // it to those of the new look.
            model->gameObject().GetComponent<engine::Animator>()->Rebind();
        });
        std::vector<std::string> kinds;
        for (const GuestKind& kind : SpeciesBook::Guests()) kinds.push_back("Customers/" + kind.species.id);
        studio.Grid("guest_kinds.png", kinds, 7);
        std::vector<std::string> people{"Customers/VIP"};
        for (auto rows :
             {Paths("Skin/", SpeciesBook::Skins()), Paths("Staff/", SpeciesBook::Staff()),
              Paths("Zombies/", SpeciesBook::Zombies()), Paths("Soldiers/", SpeciesBook::Soldiers())}) {
            people.insert(people.end(), rows.begin(), rows.end());
        }
        studio.Grid("people.png", people, 6);
        std::vector<std::string> monsters = Paths("Monsters/", SpeciesBook::Pets());
        for (const std::string& boss : Paths("Monsters/", SpeciesBook::Bosses())) monsters.push_back(boss);
        studio.Grid("monsters.png", monsters, 8);
        studio.Riders("rides_cars_eggs.png");
        studio.GameView("game_view.png",
                        {"Customers/Customer_1",  "Customers/Customer_2",  "Customers/Customer_3",
                         "Customers/Customer_4",  "Customers/Customer_5",  "Customers/Customer_6",
                         "Customers/Customer_7",  "Customers/Customer_8",  "Customers/Customer_9",
                         "Customers/Customer_10", "Customers/Customer_11", "Customers/Customer_12",
                         "Customers/Customer_13", "Customers/Customer_14", "Customers/VIP",
                         "Skin/Skin_1",           "Staff/RoomAttendant",   "Monsters/Pet_01",
                         "Monsters/Boss_06",      "Zombies/Zombie_1"});
        for (const auto& [value, name] : EnumNames<ObjectState>::values) {
            studio.Strip(std::string("clips/") + name + ".png", "Customers/Customer_4", name);
        }
        // Eggs are filmed from their own rows, since their controller has no other states, and are
        // turned straight to the camera.
        for (const ClipRow& row : ClipBook::EggRows()) {
            studio.Strip("clips/Egg_" + std::string(row.name) + ".png", "Eggs/CustomerEgg",
                         std::string(row.name), true);
        }
        written = studio.written();
    }
    return written;
}

}  // namespace content
