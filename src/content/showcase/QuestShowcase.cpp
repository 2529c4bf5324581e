/*
 * Registers a scene that sets up the daily quest, fund and shop screens around a HUD, with extra
 * buttons that force the states those screens react to. The preferences are seeded before the
 * holders are created, and the system, HUD and popup canvas follow. The buttons then act through
 * singletons and the observer bus instead of holding pointers to each other. Helpers look up the
 * first unfinished quest anew on each press, so repeated presses move on through the day's list.
 */
#include "content/showcase/QuestShowcase.h"

#include <memory>
#include <optional>
#include <utility>

#include "content/meta/DailyQuestScreens.h"
#include "content/meta/FundScreens.h"
#include "content/meta/ShopScreens.h"
#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/HudCanvas.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/save/LocalDataKey.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/PopupUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/dailyquest/DailyQuestPopup.h"
#include "screens/dailyquest/DailyQuestSystem.h"
#include "screens/fund/ClubFundPopup.h"
#include "screens/shop/ShopPopupButton.h"
#include "screens/tutorial/TutorialController.h"
#include "world/money/MoneyManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Keys = DataLoader::Runtime::ZendrikLocalData::LocalDataKey;
using UI::Presenter::Base::PopupUI;

constexpr const char* kTutorialFinished = "18";
constexpr const char* kSeededGems = "40";
// The id must match the one MetaShowcaseRooms announces.
constexpr const char* kSeededRooms =
    R"({"allObjects":{"Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0}}})";
// The button's caption "+50 gems" is a separate literal, so change both together.
constexpr int kGemGrant = 50;
constexpr Vec2 kButtonSize{440, 130};
constexpr Vec2 kHandOffset{-50, -50};  // from the quest button, screen pixels
constexpr float kHandScale = 1.5f;

engine::World& World() {
    return *engine::World::Current();
}

// Can return null, so callers check it before touching the save.
GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

void SeedFirstRun() {
    // The tutorial key alone marks an earlier run: if it is there, the gems and rooms are left as
    // they were too.
    if (engine::PlayerPrefs::HasKey(Keys::TUTORIAL_SAVE)) return;
    // Spans all three writes, so the marker key is not stored apart from the values it vouches
    // for.
    engine::PlayerPrefs::Transaction transaction;
    engine::PlayerPrefs::SetString(Keys::TUTORIAL_SAVE, kTutorialFinished);
    engine::PlayerPrefs::SetString(Keys::GEM_SAVE, kSeededGems);
    engine::PlayerPrefs::SetString(Keys::ALL_OBJECT_SAVE_DATA, kSeededRooms);
}

// Shows a popup that needs no data, and does nothing when the scene has no popup layer.
template <typename Popup>
void Open() {
    if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance()) popups->ShowPopup<Popup>();
}

// Stands in for the HUD's daily quest button: opens the dialog and passes the daily quest
// step; when that step comes it makes the day's first draw and points at itself.
class MetaQuestButton : public UIButton {
  public:
    void Start() override {
        // The press handler lives here because the themed button below is created with an empty
        // action.
        SetUpEvent([this] { OpenPopup(); }, true);
        Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                         Observer::Bind(this, &MetaQuestButton::StepChanged));
    }
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                            Observer::Bind(this, &MetaQuestButton::StepChanged));
    }
    // The notice is only a prompt: its payload is ignored and the controller is asked whether the
    // quest step is the current one, so changes to other steps end here.
    void StepChanged(const Observer::Payload& /*data*/) {
        TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::OpenDailyQuest)) return;
        // The quests are drawn before the hand and mask appear, so the list is ready by the time
        // the player's tap opens the dialog.
        if (DailyQuestSystem* quests = SingletonSceneScript<DailyQuestSystem>::Instance())
            quests->NewDailyQuest(false);
        const Vec3 at = transform().position();
        // The hand is placed 50 left of and 50 below the button's position, with z set to 0.
        tutorial->ShowRightUITutorial({at.x + kHandOffset.x, at.y + kHandOffset.y, 0},
                                      PopupPositionType::None, false, kHandScale);
        // The mask's callback can run after this button has been destroyed, so it holds a Ref and
        // checks it rather than capturing this.
        engine::Ref<MetaQuestButton> self(this);
        tutorial->ShowMaskUI(
            gameObject().GetComponent<engine::Image>(), true,
            [self] {
                if (self) self->OpenPopup();
            },
            1);
    }
    // Reached both from the button's own press and from a tap on the mask, so the step is passed
    // either way, and before the dialog is shown.
    void OpenPopup() {
        if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
            tutorial->PassTutorial(TutorialIndexEnum::OpenDailyQuest);
        Open<DailyQuestPopup>();
    }
};

// Announces the seeded room as the inn's room positions do when they load, so that the
// income figure the shop sizes its cash by is the inn's.
class MetaShowcaseRooms : public engine::Component {
  public:
    // Sent from Start and not from the builder, so listeners that the builder creates exist by
    // then. The id goes out as a std::string, not as a literal.
    void Start() override { Observer::Instance().Notify(ObserverKey::ADD_ROOM, std::string("Room_1")); }
};

// The first quest of the day that has not reached its target, with its row.
std::optional<std::pair<QuestElement, std::shared_ptr<SunvaleDailyQuestData>>> FirstOpenQuest() {
    GameDataController* saves = Saves();
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::Instance();
    if (!saves || !config) return std::nullopt;
    for (const QuestElement& element : saves->DailyQuestLocalData()->GetDailyQuestElements()) {
        // A saved quest whose id has no row in the config is skipped. With a target of 5, a value
        // of 4 is still open and a value of 5 is done.
        auto row = config->DailyQuestReader()->GetQuest(element.questId);
        if (row && element.value < row->questCondition) return std::make_pair(element, row);
    }
    return std::nullopt;
}

// One event on the topic of the first open quest.
void CountEvent() {
    // The quest's id doubles as the bus topic, and the payload is the int 1. With every quest
    // finished, nothing is sent.
    if (auto quest = FirstOpenQuest()) Observer::Instance().Notify(quest->second->questId, 1);
}

// As many events at once as the first open quest still needs.
void FinishQuest() {
    DailyQuestSystem* quests = SingletonSceneScript<DailyQuestSystem>::Instance();
    if (auto quest = FirstOpenQuest(); quest && quests)
        quests->TestDailyQuest(quest->second->questId, quest->second->questCondition - quest->first.value);
}

void LevelUp() {
    GameDataController* saves = Saves();
    if (!saves) return;
    PlayerLevelLocalData& level = *saves->PlayerLevelLocalData();
    auto next = level.GetNextLevelConfig();
    // No next level means the player is at the top, and the press does nothing.
    if (!next) return;
    // With 100 needed and 40 held this gives 60. The floor of 1 keeps the grant positive even when
    // the experience already meets the requirement.
    const int stars = std::max(1, next->exp - level.GetCurrentExp());
    level.AddExp(stars);
    // The experience has already been added above, so a scene without a MoneyManager loses just
    // this CreateStar call.
    if (auto* money = SingletonSceneScript<MoneyManager>::TryInstance())
        money->CreateStar(stars, engine::Vec3(0));
}

// Jumps straight to a step; SetTutorial takes the plain number, hence the cast.
void SetStep(TutorialIndexEnum step) {
    if (TutorialController* tutorial = SingletonSceneScript<TutorialController>::Instance())
        tutorial->SetTutorial(static_cast<int>(step));
}

void BuildMetaShowcase(engine::Scene& scene) {
    // Has to come before AddHolders, so that the seeds are in the store before the data holders
    // are created.
    SeedFirstRun();
    stage::AddHolders(scene);
    World().CreateGameObject("MaxAdsManager", nullptr, &scene)->AddComponent<MaxAdsManager>();
    BuildAdStandIn(scene);
    BuildDailyQuestSystem(scene);
    World().CreateGameObject("Rooms", nullptr, &scene)->AddComponent<MetaShowcaseRooms>();

    stage::AddSun(scene);
    stage::AddDeskCamera(scene);
    stage::AddLawn(6);
    if (const engine::Blueprint* desk = engine::BlueprintLibrary::Load("Props/FrontDesk"))
        World().Instantiate(*desk, Vec3(0, 0, 4), engine::Quat(1, 0, 0, 0));

    HudParts hud = BuildHud(scene);
    screen::Canvas("PopupUI", scene, 50)->AddComponent<PopupUI>();
    engine::Transform* panel = &hud.hud->transform();

    // The themed button gets an empty action, since the component added to the same object handles
    // the press. The fund and shop buttons follow the same pattern.
    engine::Image* quests = theme::Button("DailyQuests", panel, {0.5f, 0.5f}, {250, 360}, kButtonSize,
                                          theme::ButtonKind::Primary, "Quests", [] {});
    quests->gameObject().AddComponent<MetaQuestButton>();
    theme::Button("Fund", panel, {0.5f, 0.5f}, {-250, 360}, kButtonSize, theme::ButtonKind::Primary, "Fund",
                  [] {})
        ->gameObject()
        .AddComponent<UIButton>()
        ->SetUpEvent([] { Open<ClubFundPopup>(); }, true);
    engine::Image* shop = theme::Button("Shop", panel, {0.5f, 0.5f}, {0, 190}, kButtonSize,
                                        theme::ButtonKind::Gem, "Shop", [] {});
    shop->gameObject().AddComponent<ShopPopupButton>();

    // The action is a plain function pointer, so the lambdas in the table cannot capture anything
    // and must reach the game through the helpers above.
    struct TestButton {
        const char* name;
        const char* text;
        Vec2 at;
        void (*action)();
    };
    // Two columns at x = -250 and 250, with rows 160 apart from y = -60 down to -380, below the
    // three main buttons.
    const TestButton tests[] = {
        {"CountEvent", "Count an event", {-250, -60}, CountEvent},
        {"FinishQuest", "Finish a quest", {250, -60}, FinishQuest},
        {"Step12", "Fund step", {-250, -220}, [] { SetStep(TutorialIndexEnum::TapToClaimFundReward); }},
        {"Step16", "Quest step", {250, -220}, [] { SetStep(TutorialIndexEnum::OpenDailyQuest); }},
        {"LevelUp", "Level up", {-250, -380}, LevelUp},
        {"AddGems",
         "+50 gems",
         {250, -380},
         [] {
             if (GameDataController* saves = Saves()) saves->GemLocalData()->AddCurrencyAndNotify(kGemGrant);
         }},
    };
    // The table is local, but each button is given the function pointer by value and the names are
    // literals, so no action depends on the array after the build.
    for (const TestButton& test : tests)
        theme::Button(test.name, panel, {0.5f, 0.5f}, test.at, kButtonSize, theme::ButtonKind::Secondary,
                      test.text, test.action);
}

}  // namespace

// The templates of the HUD and the three screens are registered ahead of the scene that uses them.
void RegisterQuestShowcaseScene() {
    RegisterHudBlueprints();
    RegisterDailyQuestTemplates();
    RegisterFundTemplates();
    RegisterShopTemplates();
    engine::SceneManager::Register(kQuestShowcaseScene, BuildMetaShowcase);
}

}  // namespace content
