/*
 * Assembles the two test scenes and adds the same side games to the inn. Both scene builders first
 * call BuildShared, which sets up the stage, services, HUD and popup layer, and then hang their
 * own content and test buttons on the HUD transform it returns. The inn brings its own HUD, so
 * AddSidegamesToInn skips that shared part. The test buttons look up their managers when pressed,
 * not when the scene is built.
 */
#include "content/sidegames/SidegameScenes.h"

#include <functional>
#include <utility>

#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/InnLayout.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/KitStage.h"
#include "content/sidegames/EggStage.h"
#include "content/sidegames/PuzzleScreens.h"
#include "content/sidegames/RequestPickups.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/FeatureReaders.h"
#include "core/save/GameDataController.h"
#include "core/save/LocalDataKey.h"
#include "core/services/MaxAdsManager.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/eggs/EggGachaManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;

// Two of these placed at x -250 and 250 stand 500 apart, which leaves a gap of 60 between them.
constexpr Vec2 kTestButton{440, 130};

// Needs a current world; the callers here are scene builders, which run while one exists.
engine::World& World() {
    return *engine::World::Current();
}

// An existing tutorial save is left alone, so progress made in an earlier run survives.
void SeedFinishedTutorial() {
    if (engine::PlayerPrefs::HasKey(Keys::TUTORIAL_SAVE)) return;
    engine::PlayerPrefs::SetString(Keys::TUTORIAL_SAVE, "18");
}

// The puzzle button's introduction waits for "Room_7" at level 1, as the inn has it by then.
void SeedPuzzleRun() {
    // This has to be tested before SeedFinishedTutorial, which writes the same key. Tested
    // afterwards it would always be found, and the rooms would never be written.
    if (engine::PlayerPrefs::HasKey(Keys::TUTORIAL_SAVE)) return;
    // Lives to the end of the function and so spans both writes, the tutorial step and the rooms.
    engine::PlayerPrefs::Transaction transaction;
    SeedFinishedTutorial();
    engine::PlayerPrefs::SetString(
        Keys::ALL_OBJECT_SAVE_DATA,
        R"({"allObjects":{"Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0},)"
        R"("Room_7":{"id":"Room_7","level":1,"isBroken":false,"filledCurrency":0}}})");
}

// The services and screens both scenes share: the stage, the HUD, the popup layer, ads.
engine::Transform* BuildShared(engine::Scene& scene, Vec3 playerStart, std::function<void()> seed) {
    // The seed is handed over in the first step, ahead of the services and the HUD.
    BuildKitStage(scene, {.playerStart = playerStart, .seedFirstRun = std::move(seed)});
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();
    BuildAdStandIn(scene);
    HudParts hud = BuildHud(scene);
    // The level bar goes with the rest of the HUD while the hatching stage shows.
    if (engine::Transform* level = hud.hud->transform().Find("LevelBar"))
        if (auto* gameplay = hud.hud->GetComponent<GameplayUIController>())
            gameplay->gameplayUI.emplace_back(&level->gameObject());
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();
    // The object behind this transform is also where BuildEggScene looks for the
    // GameplayUIController.
    return &hud.hud->transform();
}

void BuildEggScene(engine::Scene& scene) {
    engine::Transform* hud = BuildShared(scene, {0, 0.05f, -6}, SeedFinishedTutorial);
    BuildEggStage(scene);
    // The spots lie 2.5 to either side of the player's line and, at z -1 against a start at z -6,
    // 5 units ahead.
    GameObject* first = World().CreateGameObject("AREA_1", nullptr, &scene);
    AddEggSpot(*first, {-2.5f, 0, -1});
    GameObject* second = World().CreateGameObject("AREA_2", nullptr, &scene);
    AddEggSpot(*second, {2.5f, 0, -1});
    engine::Image* booster = theme::Button(
        "BoosterEgg", hud, {0, 0}, {250, 110}, kTestButton, theme::ButtonKind::Secondary, "Booster egg", [] {
            // Without a manager the press does nothing. The hatched blueprint is ignored, as this
            // button only starts the hatching.
            if (auto* eggs = SingletonSceneScript<EggGachaManager>::Instance())
                eggs->StartGacha(EggGachaType::CustomerEgg, [](const engine::Blueprint*) {});
        });
    // Not over the stage: a second egg cannot start while one hatches.
    if (auto* gameplay = hud->gameObject().GetComponent<GameplayUIController>())
        gameplay->gameplayUI.emplace_back(&booster->gameObject());
}

void CountPuzzleEvent() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    // The quest is read anew on each press, so once the chain moves on, the next press counts for
    // the new quest. With no current quest nothing is sent.
    if (auto row = saves->CollectionLocalData()->GetCurrentQuestConfig())
        Observer::Instance().Notify(row->questId, 1);
}

void BuildPuzzleScene(engine::Scene& scene) {
    engine::Transform* hud = BuildShared(scene, {0, 0.05f, -6}, SeedPuzzleRun);
    BuildPuzzleHud(hud, {0, 1}, {95, -825});
    BuildNewCustomerPresenter(scene, {-4, 0.05f, 2}, {3, 0.05f, -2});
    theme::Button("CountEvent", hud, {0.5f, 0.5f}, {-250, -420}, kTestButton, theme::ButtonKind::Secondary,
                  "Count an event", CountPuzzleEvent);
    theme::Button("Step14", hud, {0.5f, 0.5f}, {250, -420}, kTestButton, theme::ButtonKind::Secondary,
                  "Puzzle step", [] {
                      // The step is set before the notification, so listeners that react to the
                      // object change already find the tutorial at UnlockCollectionIcon. The
                      // notification goes out even when there is no tutorial controller.
                      if (auto* tutorial = SingletonSceneScript<TutorialController>::Instance())
                          tutorial->SetTutorial(static_cast<int>(TutorialIndexEnum::UnlockCollectionIcon));
                      // As the inn's next purchase would announce itself.
                      Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                                  std::string("Room_7"));
                  });
}

}  // namespace

// Builds no egg spots: in the inn those come from the plan's "EggSpot" rows, through the builder
// set in RegisterSidegameScenes.
void AddSidegamesToInn(engine::Scene& scene, GameObject& hud, Vec3 guestsAt) {
    BuildEggStage(scene);
    BuildPuzzleHud(&hud.transform(), {0, 1}, {95, -825});
    // The second point lies 3 further along z: guests at (1, 0, 2) give (1, 0, 5).
    BuildNewCustomerPresenter(scene, guestsAt, guestsAt + Vec3(0, 0, 3));
}

void RegisterSidegameScenes() {
    RegisterHudBlueprints();
    RegisterEggContent();
    RegisterPuzzleContent();
    RegisterRequestPickups();
    InnLayout::SetBuilder("EggSpot", [](GameObject& parent, const LayoutRow& row) {
        GameObject& spot = AddEggSpot(parent, row.at, row.area);
        // A row without an id keeps the name AddEggSpot gave the spot.
        if (!row.id.empty()) spot.SetName(row.id);
    });
    engine::SceneManager::Register(kEggScene, BuildEggScene);
    engine::SceneManager::Register(kPuzzleScene, BuildPuzzleScene);
}

}  // namespace content
