#include "content/scenes/Scenes.h"

#include "content/models/MeshBuilder.h"
#include "content/progression/RoomSlots.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/InnLayout.h"
#include "content/scenes/NavBaker.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeSprites.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Model.h"
#include "core/save/GameDataController.h"
#include "core/services/Launch.h"
#include "core/services/LoadingPresenter.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/offline/OfflineEarningOpener.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

engine::World& World() {
    return *engine::World::Current();
}

// The services that live from the first scene to the end of the run.
void BuildServices(engine::Scene& scene) {
    GameObject* sound = World().CreateGameObject("SoundController", nullptr, &scene);
    sound->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();

    BuildAdStandIn(scene);
}

void BuildLoading(engine::Scene& scene) {
    BuildServices(scene);
    GameObject* cameraObject = World().CreateGameObject("Loading Camera", nullptr, &scene);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::Hex(0x9ED8F0);

    GameObject* ui = screen::Canvas("LoadingScreen", scene, 100);
    engine::Image* sky =
        screen::Panel("Sky", &ui->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color::Hex(0x9ED8F0));
    sky->sprite = nullptr;
    sky->type = engine::Image::Type::Simple;
    screen::Label("Title", &ui->transform(), {0.5f, 0.5f}, {0, 380}, {1000, 260}, "Sunvale", 150);
    screen::Label("Tagline", &ui->transform(), {0.5f, 0.5f}, {0, 200}, {1000, 120},
                  "an inn for every creature", 52, Color::Hex(0x4A3A6B), false);
    engine::Image* track =
        screen::Panel("Track", &ui->transform(), {0.5f, 0.5f}, {0, -300}, {760, 90}, Color::Hex(0xFFF6E4));
    engine::Image* fill =
        screen::Panel("Fill", &track->transform(), {0, 0.5f}, {12, 0}, {736, 66}, Color::Hex(0x4CC38A));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    engine::Text* icon =
        screen::Label("Icon", &track->transform(), {0.5f, 0.5f}, {-150, 90}, {120, 120}, "🏨", 90);
    screen::Label("Hint", &ui->transform(), {0.5f, 0.5f}, {0, -430}, {900, 90}, "Opening the doors...", 44,
                  Color::Hex(0x4A3A6B), false);
    auto* presenter = ui->AddComponent<LoadingPresenter>();
    presenter->loadingProgress = fill;
    presenter->icon = &icon->gameObject();
}

void BuildPrototype(engine::Scene& scene) {
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* services = World().CreateGameObject("GameServices", nullptr, &scene);
    services->AddComponent<GameManagerController>();
    services->AddComponent<AutoChangeGraphics>();
    services->AddComponent<PushNotifyLocal>();
    services->AddComponent<SendNotifyLocal>();

    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({52, -35, 0});
    sun->AddComponent<engine::Light>();
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 30, -27});
    cameraObject->transform().LookAt({0, 0, -3});
    cameraObject->AddComponent<engine::Camera>();

    MeshBuilder lawn("lawn");
    lawn.Add(RoundedBox{.size = {160, 0.4f, 160}, .radius = 0.1f}, Paint::Lawn, {.position = {0, -0.22f, 0}});
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    auto* renderer =
        ground->AddComponent<engine::MeshRenderer>(lawn.Build(), std::make_shared<engine::Material>());
    renderer->isStatic = true;

    InnLayout::Build(scene, InnLayout::Load());
    BuildHud(scene);
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();
    World().CreateGameObject("OfflineEarning", nullptr, &scene)->AddComponent<OfflineEarningOpener>();
    World().CreateGameObject("Navigation", nullptr, &scene)->AddComponent<NavBaker>();
}

}  // namespace

// Rows of the plan that the game's objects stand on.
void RegisterPlanBuilders() {
    auto place = [](const char* path) {
        return [path](GameObject& parent, const LayoutRow& row) {
            const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
            if (!blueprint) return;
            GameObject* made = World().Instantiate(*blueprint, &parent.transform());
            made->SetName(row.id);
            made->transform().SetPosition(row.at);
            made->transform().SetEulerAngles({0, row.turn, 0});
        };
    };
    InnLayout::SetBuilder("Room", [](GameObject& parent, const LayoutRow& row) {
        AddRoomSlot(&parent, {.id = row.id, .position = row.at, .facing = row.turn});
    });
    InnLayout::SetBuilder("Desk", place("Props/FrontDesk"));
}

void RegisterGameScenes() {
    RegisterPlanBuilders();
    engine::SceneManager::Register(Model::SCENE_LOADING, BuildLoading);
    engine::SceneManager::Register(Model::SCENE_PROTOTYPE, BuildPrototype);
}

}  // namespace content
