/*
 * Builds a scene around the HUD in which test buttons drive the live game services directly. The
 * buttons reach the save and the tutorial through SingletonSceneScript at the moment of the tap
 * and do nothing when the instance is absent, while the two grant buttons go through
 * RewardFactory. Changes to abilities come back over the Observer bus, where AbilityReadout
 * listens and rewrites its line from the save. Holders are created before the HUD and the readout,
 * which depend on saved data.
 */
#include "content/showcase/MetaShowcase.h"

#include <fmt/format.h>

#include <memory>

#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/ScreenKit.h"
#include "content/screens/MetaPopups.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/PlayerAbilityType.h"
#include "core/save/GameDataController.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/RewardFactory.h"
#include "screens/offline/OfflineEarningOpener.h"
#include "screens/tutorial/TutorialController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kTokenGrant = 10;
constexpr int kGemGrant = 5;
constexpr int kGrantIcons = 4;
constexpr const char* kRoomOfTheAbilityStep = "Room_2";
constexpr int kRoomLevelOfTheAbilityStep = 2;

engine::World& World() {
    return *engine::World::Current();
}

// Gives the reward first and plays the flying icons only if Reward reports success, so a refused
// grant shows nothing. The icons start at the centre of the tapped button. The kind has to be one
// the factory knows, and the image must not be null.
void Grant(const char* kind, int amount, engine::Image* from) {
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(kind);
    if (!reward->Reward(amount)) return;
    const engine::Vec2 at = engine::RectTransform::Of(from->gameObject()).WorldRect().center();
    reward->ShowEffect(kGrantIcons, {at.x, at.y, 0});
}

// Shows what the bought abilities do to the player: walking speed, bag size and reach.
class AbilityReadout : public engine::Component {
  public:
    engine::Ref<engine::Text> text;

    // Subscribes and then refreshes once by hand with an empty payload, because the topic only
    // speaks when an ability is unlocked and the line would otherwise stay blank until then.
    void Start() override {
        Observer::Instance().AddObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                                         Observer::Bind(this, &AbilityReadout::Refresh));
        Refresh({});
    }
    // Removes the binding with the same topic and method as in Start, so that no later unlock is
    // delivered to a destroyed component.
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                                            Observer::Bind(this, &AbilityReadout::Refresh));
    }
    // Ignores the payload and reads everything afresh from the save, so missed or repeated
    // notifications cannot make the line drift. With speed 3.5, a bag value of 2 and no reach
    // bought it reads "Speed 3.50  Bag +2  Reach +0%".
    void Refresh(const Observer::Payload& /*payload*/) {
        auto* save = SingletonSceneScript<GameDataController>::Instance();
        if (!save || !text) return;
        PlayerAbilitiesLocalData* abilities = save->PlayerAbilitiesLocalData();
        // An ability that was never bought has no entry and counts as 0. Testing with contains
        // first matters because operator[] on a standard map would add an entry to the save data
        // just by reading.
        const int bag = abilities->abilitiesValues.contains(static_cast<int>(PlayerAbilityType::IncreaseBag))
                            ? abilities->abilitiesValues[static_cast<int>(PlayerAbilityType::IncreaseBag)]
                            : 0;
        const int reach =
            abilities->abilitiesValues.contains(static_cast<int>(PlayerAbilityType::CleaningRadius))
                ? abilities->abilitiesValues[static_cast<int>(PlayerAbilityType::CleaningRadius)]
                : 0;
        text->text = fmt::format("Speed {:.2f}  Bag +{}  Reach +{}%", save->GetPlayerSpeed(), bag, reach);
    }
};

void PassCurrentStep() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance();
    if (!tutorial) return;
    // The step is read once, before anything is passed. In the Movement step FocusFrontDesk is
    // passed first, and the second call still passes Movement even if the first one changed the
    // current step.
    const auto step = static_cast<TutorialIndexEnum>(tutorial->GetCurrentTutorial());
    if (step == TutorialIndexEnum::Movement) tutorial->PassTutorial(TutorialIndexEnum::FocusFrontDesk);
    tutorial->PassTutorial(step);
}

void RoomChoiceClosed() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    if (!save) return;
    // The level is raised before the popup's closing is announced, so whoever listens for the
    // closing already finds Room_2 at level 2. Without a save neither happens.
    save->ObjectInformationLocalData()->ChangedObjectLevel(kRoomOfTheAbilityStep, kRoomLevelOfTheAbilityStep,
                                                           0);
    Observer::Instance().Notify(ObserverKey::CLOSE_POPUP, std::string("PopupUpgradeRoom"));
}

void BuildMetaShowcase(engine::Scene& scene) {
    // The holders go in first, since the HUD, the readout and the buttons work on the data they
    // keep.
    stage::AddHolders(scene);
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();
    BuildAdStandIn(scene);

    stage::AddSun(scene);
    stage::AddDeskCamera(scene);
    stage::AddLawn(6);
    if (const engine::Blueprint* desk = engine::BlueprintLibrary::Load("Props/FrontDesk"))
        World().Instantiate(*desk, Vec3(0, 0, 4), engine::Quat(1, 0, 0, 0));

    HudParts hud = BuildHud(scene);
    screen::Canvas("PopupUI", scene, 50)->AddComponent<UI::Presenter::Base::PopupUI>();
    World().CreateGameObject("OfflineEarning", nullptr, &scene)->AddComponent<OfflineEarningOpener>();

    // The test controls are children of the HUD and anchored to its bottom centre, so y counts
    // upward: button rows at 100 and 260, the readout above them at 400.
    engine::Transform* panel = &hud.hud->transform();
    engine::Text* readout = theme::Words("AbilityReadout", panel, {0.5f, 0}, {0, 400}, {960, 70}, "", 40);
    // The component sits on the text object it writes to, so both are destroyed together and the
    // subscription ends with them.
    readout->gameObject().AddComponent<AbilityReadout>()->text = readout;
    // The callback needs the very image that Button returns, which does not exist yet when the
    // callback is made. A shared cell solves this: the lambda holds the cell, and the assignment
    // fills it afterwards. The Ref inside is tested at each tap in case the image is gone.
    auto tokenFace = std::make_shared<engine::Ref<engine::Image>>();
    *tokenFace = theme::Button("AddTokens", panel, {0.5f, 0}, {-340, 260}, {300, 130},
                               theme::ButtonKind::Secondary, "+10 tokens", [tokenFace] {
                                   if (*tokenFace) Grant("Token", kTokenGrant, tokenFace->Get());
                               });
    auto gemFace = std::make_shared<engine::Ref<engine::Image>>();
    *gemFace = theme::Button("AddGems", panel, {0.5f, 0}, {0, 260}, {300, 130}, theme::ButtonKind::Gem, "+5",
                             [gemFace] {
                                 if (*gemFace) Grant("Gem", kGemGrant, gemFace->Get());
                             });
    theme::Button("OfferArea3", panel, {0.5f, 0}, {340, 260}, {300, 130}, theme::ButtonKind::Secondary,
                  "Area 3", [] {
                      if (auto* save = SingletonSceneScript<GameDataController>::Instance())
                          save->ObjectInformationLocalData()->ChangedObjectLevel("AREA_3", 0, 0);
                  });
    theme::Button("NextStep", panel, {0.5f, 0}, {-340, 100}, {300, 130}, theme::ButtonKind::Primary,
                  "Next step", PassCurrentStep);
    theme::Button("RoomChoice", panel, {0.5f, 0}, {0, 100}, {300, 130}, theme::ButtonKind::Primary,
                  "Room 2 Lv.2", RoomChoiceClosed);
    theme::Button("SkipTutorial", panel, {0.5f, 0}, {340, 100}, {300, 130}, theme::ButtonKind::Danger,
                  "End tutorial", [] {
                      if (auto* tutorial = SingletonSceneScript<TutorialController>::Instance())
                          tutorial->SetTutorial(kTutorialFinished);
                  });
}

}  // namespace

void RegisterMetaShowcaseScene() {
    // The popup templates are registered before the scene, so they are known by the time it is
    // built.
    RegisterMetaPopups();
    engine::SceneManager::Register(kMetaShowcaseScene, BuildMetaShowcase);
}

}  // namespace content
