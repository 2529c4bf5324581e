/*
 * Registers a scene builder that assembles a playable pay-pad stage out of shared stage, screen
 * and room-slot parts. When the scene is built, the save is seeded first, then the data holders,
 * ads and popup canvas go in, then the ground and rooms, and the HUD, player and camera come last.
 * The joystick made with the HUD is handed to the player, and the player to the camera; the wallet
 * label instead follows the saved money through the observer bus.
 */
#include "content/showcase/PadShowcase.h"

#include <fmt/format.h>

#include "content/cast/PlayerTemplate.h"
#include "content/models/Palette.h"
#include "content/progression/RoomSlots.h"
#include "content/progression/UpgradeRoomPopup.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/ShowcaseDrivers.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/save/LocalDataKey.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VariableJoystick.h"
#include "player/controller/CharactersCheckingUnlock.h"
#include "world/progression/UnlockObject.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;

// Room_2 has no entry here although the scene places its slot, so on a first run nothing is saved
// for it. The ids must match those given to AddRoomSlot below.
constexpr const char* kSeededSave =
    R"({"allObjects":{"Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0},"Storage_1":{"id":"Storage_1","level":1,"isBroken":false,"filledCurrency":0}}})";
constexpr const char* kSeededMoney = "300";
constexpr const char* kTutorialFinished = "18";
constexpr float kGroundSize = 80;  // metres a side

engine::World& World() {
    return *engine::World::Current();
}

// The wallet as a label, so the scene can be read without the game's HUD.
class PadShowcaseWallet : public engine::Component {
  public:
    // Assigned by BuildScreen right after the component is added; Show skips the update while it
    // is empty.
    engine::Ref<engine::Text> label;
    // The label is created with empty text, so Start also calls Show once instead of waiting for
    // the first money change.
    void Start() override {
        Observer::Instance().AddObserver(ObserverKey::CHANGE_MONEY,
                                         Observer::Bind(this, &PadShowcaseWallet::Show));
        Show({});
    }
    // Unsubscribes with the same key, object and method that Start used, so the two calls must be
    // changed together.
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_MONEY,
                                            Observer::Bind(this, &PadShowcaseWallet::Show));
    }
    // The payload is ignored and the balance is read back from the save, which is why Start can
    // pass an empty one.
    void Show(const Observer::Payload&) {
        GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
        if (label && holder)
            label->text = "Cash " + CalcUtils::FormatNumber(holder->MoneyLocalData()->GetCurrency());
    }
};

// The room save alone decides whether this is a first run: if that key exists, none of the three
// values is written, so money and tutorial progress from earlier runs stay.
void SeedFirstRun() {
    if (engine::PlayerPrefs::HasKey(Keys::ALL_OBJECT_SAVE_DATA)) return;
    // Lives until the function returns, so all three writes fall inside one transaction. A seed
    // that stored only the first key would count as an existing save on the next run and never be
    // completed.
    engine::PlayerPrefs::Transaction transaction;
    engine::PlayerPrefs::SetString(Keys::ALL_OBJECT_SAVE_DATA, kSeededSave);
    engine::PlayerPrefs::SetString(Keys::MONEY_KEY, kSeededMoney);
    engine::PlayerPrefs::SetString(Keys::TUTORIAL_SAVE, kTutorialFinished);
}

// Builds the HUD and returns the stick, which BuildPlayer needs to drive the walker.
engine::VariableJoystick* BuildScreen(engine::Scene& scene) {
    GameObject* screen = screen::Canvas("Hud", scene, 10);
    engine::Image* cash = screen::Panel("Wallet", &screen->transform(), {0, 1}, {60, -60}, {420, 120},
                                        Palette::Color(Paint::Cash));
    // Anchor and pivot are both the top-left corner, so {60, -60} is the gap between that corner
    // of the screen and the panel's own corner, not its centre.
    engine::RectTransform::Of(cash->gameObject()).SetPivot({0, 1});
    theme::Icon("WalletIcon", &cash->transform(), {0, 0.5f}, {70, 0}, 90, "cash");
    auto* wallet = screen->AddComponent<PadShowcaseWallet>();
    wallet->label =
        screen::Label("WalletText", &cash->transform(), {0.5f, 0.5f}, {50, 4}, {300, 100}, "", 52);

    return PlayerTemplate::AddStick(screen->transform());
}

GameObject* BuildPlayer(engine::Scene& scene, engine::VariableJoystick* stick) {
    GameObject* player = stage::AddPadWalker(scene, stick, {3, 0.05f, -9}, UnlockObject::kPlayerBodyTag);
    player->SetActive(true);
    return player;
}

void BuildPadShowcase(engine::Scene& scene) {
    // Must stay ahead of AddHolders, so the seeded values are in the store before any data holder
    // exists to read them.
    SeedFirstRun();
    stage::AddHolders(scene);
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();
    BuildAdStandIn(scene);
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();

    stage::AddSun(scene);
    stage::AddLawn(8);
    GameObject* ground = World().CreateGameObject("Ground", nullptr, &scene);
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->SetSize({kGroundSize, 1, kGroundSize});
    // The box is 1 thick, so a centre at -0.5 puts its top exactly at y = 0, where the rooms and
    // trees stand.
    floor->SetCenter({0, -0.5f, 0});
    for (const Vec3& at :
         {Vec3(-13, 0, 6), Vec3(13, 0, 8), Vec3(-12, 0, -10), Vec3(12, 0, -12), Vec3(0, 0, 12)})
        if (const engine::Blueprint* tree = engine::BlueprintLibrary::Load("Props/Outdoors/TreeRound"))
            World().Instantiate(*tree, nullptr, &scene)->transform().SetPosition(at);

    GameObject* rooms = World().CreateGameObject("Rooms", nullptr, &scene);
    AddRoomSlot(rooms, {.id = "Room_1", .position = {-4.5f, 0, 3}});
    AddRoomSlot(rooms, {.id = "Room_2", .position = {4.5f, 0, 3}});

    // BuildScreen runs first as the argument, so the stick exists before the player that takes it.
    GameObject* player = BuildPlayer(scene, BuildScreen(scene));

    stage::AddFollowCamera(scene, *player, {0, 19, -13});
}

}  // namespace

void RegisterPadShowcaseScene() {
    RegisterRoomSlotTemplates();
    RegisterUpgradeRoomPopup();
    engine::SceneManager::Register(kPadShowcaseScene, BuildPadShowcase);
}

}  // namespace content
