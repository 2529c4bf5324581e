/*
 * Puts the real HUD and its tutorial controller over a small stage and adds buttons that drive
 * them by hand. The tutorial controller is the shared state: callbacks and helper components fetch
 * it when they run, ask it for the current step or pass one, and hear of step changes through the
 * observer. BuildHud has to run before the wiring, since it supplies the controller, the desk hint
 * and the panel that the buttons hang from.
 */
#include "content/showcase/HudShowcase.h"

#include <memory>

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/props/Pad.h"
#include "content/props/Spot.h"
#include "content/scenes/HudCanvas.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/assets/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/camera/MissionDirectionController.h"
#include "screens/hud/RewardFactory.h"
#include "screens/tutorial/CleanObjectiveTutorial.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"
#include "screens/tutorial/TutorialUIButton.h"
#include "screens/tutorial/UnlockTutorial.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// The button faces spell out "+50 cash" and "+5" on their own, so a change to a grant needs its
// label changed too. Cash flies 12 icons for 50, while gems fly one icon for each gem.
constexpr int kCashGrant = 50;
constexpr int kCashIcons = 12;
constexpr int kGemGrant = 5;
constexpr float kStartPauseSeconds = 2;  // real time, like the player's start pause
constexpr Vec3 kDeskAt{0, 0, 4};
constexpr float kStepButtonSize = 150;
constexpr Vec3 kSpotAt{2.6f, 0, 6.2f};
constexpr Vec3 kPadAt{-2.6f, 0, 6.2f};
constexpr Vec3 kArrowAt{2.5f, 0.05f, 0.5f};  // where the player would stand

engine::World& World() {
    return *engine::World::Current();
}

// Can return null, so callers test the result. They ask again inside each delayed or clicked
// callback and keep no pointer between calls.
TutorialController* Tutorial() {
    return SingletonSceneScript<TutorialController>::Instance();
}

// Grants through the reward kinds and flies the icons from the pressed button.
void Grant(const char* kind, int amount, int icons, engine::Image* from) {
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(kind);
    // Icons fly only once the reward has reported success; a refused grant ends here with nothing
    // shown.
    if (!reward->Reward(amount)) return;
    // The centre is taken at the moment of the press, so the icons start from the button's present
    // place.
    const engine::Vec2 at = engine::RectTransform::Of(from->gameObject()).WorldRect().center();
    reward->ShowEffect(icons, {at.x, at.y, 0});
}

// The stand-in for the player's start pause: the first step passes after it.
class HudShowcaseStart : public engine::Component {
  public:
    void Start() override {
        // The lambda captures nothing and looks the controller up after the wait, so a controller
        // that is gone by then is simply skipped.
        DelayedCall(kStartPauseSeconds, [] {
            if (TutorialController* tutorial = Tutorial())
                tutorial->PassTutorial(TutorialIndexEnum::Introduction);
        });
    }
};

// Stands in for the room: its clean spot appears when the cleaning step comes (as a room
// turns dirty) and goes when that step is passed (as the last spot is cleaned).
class HudShowcaseRoom : public engine::Component {
  public:
    // Set by the scene build just after the component is added, and tested before each use.
    engine::Ref<GameObject> spot;
    void Start() override {
        // The same object and method must be bound here and in OnDestroy, as that pair is what
        // identifies the entry to remove. An entry left behind would call into a destroyed
        // component.
        Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                         Observer::Bind(this, &HudShowcaseRoom::StepChanged));
    }
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                            Observer::Bind(this, &HudShowcaseRoom::StepChanged));
    }
    void StepChanged(const Observer::Payload& /*payload*/) {
        TutorialController* tutorial = Tutorial();
        // Runs at every step change and sets the spot on or off from the controller's answer, not
        // from the payload. Any step for which the CleanRoom check is false therefore hides it.
        if (spot && tutorial) spot->SetActive(tutorial->CheckTutorial(TutorialIndexEnum::CleanRoom));
    }
};

// Passes the current step the way its own event would; at the desk steps it asks as the
// desk does, for 6 and then 1.
void PassCurrentStep() {
    TutorialController* tutorial = Tutorial();
    if (!tutorial) return;
    const auto step = static_cast<TutorialIndexEnum>(tutorial->GetCurrentTutorial());
    // Either step sends both requests in the same order: with Movement current, FocusFrontDesk is
    // asked for first and Movement second. The return keeps the general call below from sending a
    // third.
    if (step == TutorialIndexEnum::Movement || step == TutorialIndexEnum::FocusFrontDesk) {
        tutorial->PassTutorial(TutorialIndexEnum::FocusFrontDesk);
        tutorial->PassTutorial(TutorialIndexEnum::Movement);
        return;
    }
    tutorial->PassTutorial(step);
}

GameObject* BuildArrow(engine::Scene& scene) {
    MeshBuilder arrow("direction-arrow");
    // Three segments give the cone a triangular, arrowhead outline. The quarter turn about x lays
    // its upright axis along z, and the 0.4 shift forward is half of its 0.8 height.
    arrow.Add(Cone{.radius = 0.45f, .height = 0.8f, .bevel = 0.03f, .segments = 3}, Paint::Sunflower,
              {.position = {0, 0, 0.4f}, .rotation = {90, 0, 0}});
    GameObject* object = World().CreateGameObject("DirectionArrow", nullptr, &scene);
    object->transform().SetPosition(kArrowAt);
    object->AddComponent<engine::MeshRenderer>(arrow.Build(), std::make_shared<engine::Material>());
    // Starts hidden; from here on the mission direction controller holds it.
    object->SetActive(false);
    return object;
}

// Called by the scene manager. The desk may stay null if its blueprint is not found, and the desk
// hint is then given null.
void BuildHudShowcase(engine::Scene& scene) {
    stage::AddHolders(scene);

    stage::AddSun(scene);
    stage::AddDeskCamera(scene);
    stage::AddLawn(6);
    GameObject* desk = nullptr;
    if (const engine::Blueprint* deskPrint = engine::BlueprintLibrary::Load("Props/FrontDesk"))
        desk = World().Instantiate(*deskPrint, kDeskAt, engine::Quat(1, 0, 0, 0));

    HudParts hud = BuildHud(scene);
    hud.deskTutorial->frontDesk = desk;
    GameObject* arrows = World().CreateGameObject("MissionDirection", nullptr, &scene);
    auto* direction = arrows->AddComponent<MissionDirectionController>();
    direction->missionDirection = BuildArrow(scene);
    hud.tutorial->missionDirectionController = direction;
    // These helpers sit on the tutorial's own object, so they live as long as the controller they
    // talk to.
    hud.tutorial->gameObject().AddComponent<HudShowcaseStart>();

    engine::Transform* panel = &hud.hud->transform();
    // The buttons fly their icons from where they stand, so each learns its own face.
    auto cashFace = std::make_shared<engine::Ref<engine::Image>>();
    *cashFace = theme::Button("AddCash", panel, {0.5f, 0}, {-250, 440}, {420, 140},
                              theme::ButtonKind::Primary, "+50 cash", [cashFace] {
                                  if (*cashFace) Grant("Cash", kCashGrant, kCashIcons, cashFace->Get());
                              });
    // The callback must exist before theme::Button can return the image, so both share a slot that
    // the assignment fills afterwards. Capturing a plain Ref by value would copy it while it is
    // still empty.
    auto gemFace = std::make_shared<engine::Ref<engine::Image>>();
    *gemFace = theme::Button("AddGems", panel, {0.5f, 0}, {250, 440}, {420, 140}, theme::ButtonKind::Gem,
                             "+5", [gemFace] {
                                 if (*gemFace) Grant("Gem", kGemGrant, kGemGrant, gemFace->Get());
                             });
    // Columns 500 apart with buttons 420 wide leave a gap of 80; rows 160 apart with buttons 140
    // high leave 20. A wider or taller button needs new positions.
    theme::Button("NextStep", panel, {0.5f, 0}, {-250, 600}, {420, 140}, theme::ButtonKind::Secondary,
                  "Next step", PassCurrentStep);

    // The cleaning step's spot with its marker, and the pad that the third room's hint shows.
    GameObject* spot = World().CreateGameObject("CleanSpot", nullptr, &scene);
    // Switched off before its parts are added, so the spot stays out of sight until
    // HudShowcaseRoom turns it on.
    spot->SetActive(false);
    BuildSpot(*spot, {.name = "CleanSpot"});
    spot->transform().SetPosition(kSpotAt);
    // As a child of the spot, the marker moves with it and is shown and hidden with it. The
    // blueprint must be registered before the build, since the loaded result is used directly.
    GameObject* marker =
        World().Instantiate(*engine::BlueprintLibrary::Load("Tutorial/SpotMarker"), &spot->transform());
    spot->AddComponent<CleanObjectiveTutorial>()->tutorialObj = marker;
    // Placed on the tutorial's object and not on the spot, so that hiding the spot does not switch
    // off the component that has to show it again.
    hud.tutorial->gameObject().AddComponent<HudShowcaseRoom>()->spot = spot;
    GameObject* pad = World().CreateGameObject("Room_3", nullptr, &scene);
    BuildPad(*pad, {.id = "Room_3"});
    pad->transform().SetPosition(kPadAt);
    // Set on explicitly, so the pad is in view whatever state BuildPad leaves it in.
    pad->SetActive(true);
    auto* unlock = World().CreateGameObject("Room3Hint", nullptr, &scene)->AddComponent<UnlockTutorial>();
    // The hint lives on an object of its own and is tied to the pad only through this step and the
    // list below.
    unlock->tutorialIndex = TutorialIndexEnum::UnlockRoom3;
    unlock->upgradeTutorial = {pad};
    theme::Button(
        "Hint", panel, {0.5f, 0}, {250, 600}, {420, 140}, theme::ButtonKind::Secondary, "Show a hint",
        [cashFace] {
            TutorialController* tutorial = Tutorial();
            if (!tutorial || !*cashFace) return;
            // The mask goes up around the cash button, and its callback both grants the cash and
            // closes the hint.
            engine::Image* marker = tutorial->ShowMaskUI(
                cashFace->Get(), true,
                [cashFace] {
                    if (*cashFace) Grant("Cash", kCashGrant, kCashIcons, cashFace->Get());
                    // Looked up afresh, since this runs at a later tap and not while the hint is
                    // being opened.
                    if (TutorialController* t = Tutorial()) t->HideTutorial();
                },
                1);
            tutorial->ShowPopupTutorial(engine::Localization::Translate("tutorial/getcoin"),
                                        PopupPositionType::Top, false);
            // Without a marker image there is nothing to aim the hand at; the mask call and the
            // bubble have already been made and stay as they are.
            if (!marker) return;
            const Vec3 at = marker->transform().position();
            // The hand goes 50 right of and 50 below the marker: a marker at (540, 500) puts it at
            // (590, 450).
            tutorial->ShowTopUITutorial({at.x + 50, at.y - 50, 0}, PopupPositionType::None, false, 1.5f, 0);
        });

    // A HUD button that comes with the walking step: it flies in once the start pause is over.
    GameObject* quest = engine::CreateUiObject("QuestButton", panel);
    engine::RectTransform::Of(*quest).Place({1, 0.5f}, {-40, 320}, {kStepButtonSize, kStepButtonSize});
    auto* questImage = quest->AddComponent<engine::Image>();
    questImage->sprite = ThemeIcons::Load("quest");
    questImage->preserveAspect = true;
    auto* questButton = quest->AddComponent<TutorialUIButton>();
    questButton->tutorialIndex = TutorialIndexEnum::Movement;
    // The image already exists here, so a Ref copied into the callback is enough and no shared
    // slot is needed.
    engine::Ref<engine::Image> questFace(questImage);
    questButton->SetUpEvent(
        [questFace] {
            TutorialController* tutorial = Tutorial();
            if (!tutorial || !questFace) return;
            const engine::Vec2 at = engine::RectTransform::Of(questFace->gameObject()).WorldRect().center();
            tutorial->ShowPopupTutorial(engine::Localization::Translate("tutorial/mission"),
                                        PopupPositionType::Right, false);
            // Here the hand is shifted 50 to the left and 50 down from the button's centre, as the
            // button stands at the right edge.
            tutorial->ShowRightUITutorial({at.x - 50, at.y - 50, 0}, PopupPositionType::None, false, 1.5f);
        },
        true);
}

}  // namespace

void RegisterHudShowcaseScene() {
    // Done ahead of the scene's registration, so the HUD's blueprints are known before a build
    // loads any.
    RegisterHudBlueprints();
    engine::SceneManager::Register(kHudShowcaseScene, BuildHudShowcase);
}

}  // namespace content
