/*
 * Shows two panels on one canvas, each fed by buttons that publish on the Observer bus. In the
 * milestone panel the buttons send a running wood total on the objective's topic, MilestoneSystem
 * keeps the count, and WoodReadout polls it to update the card's text and bar. In the passive
 * panel a button announces one unlocked level after another to the special passive and its four
 * items, which share a single upgrade popup. The presenters receive their texts, images and bars
 * from the section functions, so these must finish the wiring before the presenters are put to
 * use.
 */
#include "content/showcase/MilestoneShowcase.h"
#include "content/showcase/KitPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/LevelProgressController.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/effects/AutoScalerCanvas.h"
#include "screens/milestones/MilestoneObserverItem.h"
#include "screens/milestones/MilestonePresenter.h"
#include "screens/milestones/MilestoneSystem.h"
#include "screens/milestones/PassiveItemPresenter.h"
#include "screens/milestones/PassiveSpecialPresenter.h"
#include "screens/milestones/QuestObjectiveKey.h"
#include "screens/milestones/UpgradeButton.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using kitpanels::Colour;
using kitpanels::Dark;
using kitpanels::Section;

// Anchored to the top centre of the parent, so offsets placed with it have negative y going down.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
// Used for the description, the milestone's target value and the bar's maximum, which must agree
// for a full bar to mean a reached goal.
constexpr int kWoodGoal = 10;
// Links the item configs to their icon: the sprite is registered at the end of the file under a
// name that ends in this id.
constexpr const char* kPassiveId = "Swift_Staff";
// The special passive unlocks at level 7; its four items are levels 3 to 6.
constexpr int kSpecialLevel = 7;
// First level plus item count gives the special level, 3 + 4 = 7. When one changes the others have
// to follow, as does the caption "Unlocks within levels 3-6", which is plain text.
constexpr int kFirstItemLevel = 3;
constexpr int kItemCount = 4;

engine::World& World() {
    return *engine::World::Current();
}

// A bar whose fill a LOADING controller moves.
Base::UI::LevelProgressController* Bar(const std::string& name, engine::Transform* parent, Vec2 at, Vec2 size,
                                       float max, engine::Text** label) {
    // Turns a themed bar into one driven by fillAmount. The fill becomes a horizontal Filled image
    // starting at 0, and the controller placed on the same object moves it between 0 and max. The
    // caption starts empty and is handed back through label, which may be null when the caller has
    // no use for it.
    theme::BarParts bar = theme::ProgressBar(name, parent, kTop, at, size, 1, "");
    bar.fill->type = engine::Image::Type::Filled;
    bar.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fill->fillAmount = 0;
    // The bar's pieces ignore touches, so a tap on the wood bar reaches the card beneath it, which
    // acts as a button.
    for (engine::Image* image : {bar.track, bar.fill}) image->raycastTarget = false;
    bar.label->raycastTarget = false;
    auto* progress = bar.fill->gameObject().AddComponent<Base::UI::LevelProgressController>();
    progress->progressImage = bar.fill;
    progress->progressType = Base::UI::ProgressType::LOADING;
    progress->effectTime = 0.35f;
    progress->maxValue = max;
    progress->minValue = 0;
    progress->currentValue = 0;
    if (label) *label = bar.label;
    return progress;
}

// Shows the milestone system's count of the wood on the card and its bar.
class WoodReadout : public engine::Component {
  public:
    engine::Ref<MilestoneSystem> system;
    engine::Ref<engine::Text> objective;
    engine::Ref<Base::UI::LevelProgressController> bar;
    engine::Ref<engine::Text> barLabel;
    void Start() override {
        // Starts the bar empty with the goal as its maximum; from then on only a change in the
        // count moves it.
        if (bar) bar->Initialize(kWoodGoal, 0, 0);
    }
    // Polls the system instead of listening to the topic, so the card shows what the system has
    // counted and not merely what a button sent. The comparison with shown_ keeps texts and bar
    // animation from being restarted while the count stands still.
    void LateUpdate() override {
        if (!system) return;
        const int wood = system->GetMissionObjective(std::string(QuestObjectiveKey::Collect_Wood));
        if (wood == shown_) return;
        shown_ = wood;
        if (objective) objective->text = fmt::format("Wood collected: {}", wood);
        // The objective line shows the true count while bar and caption stop at the goal: 13 wood
        // gives "Wood collected: 13", "10 / 10" and a full bar.
        if (barLabel) barLabel->text = fmt::format("{} / {}", std::min(wood, kWoodGoal), kWoodGoal);
        if (bar) bar->SetProgress(static_cast<float>(std::min(wood, kWoodGoal)), true);
    }

  private:
    // No real count is -1, so the first poll always writes, even when the count is 0.
    int shown_ = -1;
};

void MilestoneSection(engine::Transform* root, engine::Scene& scene) {
    engine::Transform* panel = &Section(root, "Milestone", -130, 570, "Milestone")->transform();
    // Static because the system is given only its address, which has to stay valid after this
    // function returns.
    static const engine::Blueprint listener{
        "MilestoneListener", [](GameObject& object) { object.AddComponent<MilestoneObserverItem>(); }};
    GameObject* systemObject = World().CreateGameObject("MilestoneSystem", nullptr, &scene);
    auto* system = systemObject->AddComponent<MilestoneSystem>();
    system->milestoneBlueprint = &listener;

    // The card: the presenter is its button, its texts and bar filled here.
    engine::Image* card =
        screen::Panel("MilestoneCard", panel, kTop, {0, -115}, {900, 260}, Colour(Paint::Snow));
    // The card itself takes the taps for its presenter, so its background has to receive touches.
    card->raycastTarget = true;
    auto* presenter = card->gameObject().AddComponent<MilestonePresenter>();
    theme::Icon("WoodIcon", &card->transform(), {0, 0.5f}, {100, 0}, 130, "trophy");
    presenter->descriptionText = Dark(theme::Words("Description", &card->transform(), kTop, {70, -45},
                                                   {680, 60}, fmt::format("Collect {} wood", kWoodGoal), 46));
    presenter->currentObjectiveText = Dark(
        theme::Words("Objective", &card->transform(), kTop, {70, -110}, {680, 54}, "Wood collected: 0", 40));
    engine::Text* barLabel = nullptr;
    // The one bar controller is shared: the presenter holds it, and the readout below takes it
    // from there to move it. The caption is fetched separately through barLabel.
    presenter->levelProgressController =
        Bar("WoodBar", &card->transform(), {70, -195}, {640, 56}, kWoodGoal, &barLabel);
    // The questId is the same key that the buttons use as their topic and that the readout asks
    // the system about; if one differed, the wood would not be counted for this milestone.
    presenter->milestoneConfig = {
        .id = "MS_1", .questId = std::string(QuestObjectiveKey::Collect_Wood), .value = kWoodGoal};

    auto* readout = card->gameObject().AddComponent<WoodReadout>();
    readout->system = system;
    readout->objective = presenter->currentObjectiveText;
    readout->bar = presenter->levelProgressController;
    readout->barLabel = barLabel;

    // The counts arrive on the objective's topic, each the new total.
    auto wood = std::make_shared<int>(0);
    // Both buttons hold the same shared counter, which lives as long as either callback does. The
    // increment comes first, so the opening tap sends 1, and each message carries the whole total,
    // not the step.
    theme::Button(
        "ChopWood", panel, kTop, {-240, -405}, {400, 130}, theme::ButtonKind::Primary, "Chop wood",
        [wood] { Observer::Instance().Notify(std::string(QuestObjectiveKey::Collect_Wood), ++*wood); });
    theme::Button(
        "ChopTen", panel, kTop, {240, -405}, {400, 130}, theme::ButtonKind::Secondary, "Chop 10", [wood] {
            *wood += 10;
            // Here the total travels as text, while the single chop sends an int, so a listener on
            // this topic has to read both forms. After three single chops this button sends "13".
            Observer::Instance().Notify(std::string(QuestObjectiveKey::Collect_Wood), std::to_string(*wood));
        });
}

// Describes one item of the row. The root carries the background, the presenter and the button
// together, so a tap anywhere on the square counts; the value text starts empty and is left to the
// presenter.
engine::Blueprint PassiveItemCard() {
    return {
        "PassiveItem", [](GameObject& root) {
            engine::RectTransform::Of(root).Place(kCentre, {0, 0}, {200, 200});
            auto* back = root.AddComponent<engine::Image>();
            back->sprite = ThemeSprites::Rounded();
            back->type = engine::Image::Type::Sliced;
            back->color = Colour(Paint::Sky);
            auto* item = root.AddComponent<PassiveItemPresenter>();
            item->backgroundImage = back;
            GameObject* icon = engine::CreateUiObject("Icon", &root.transform());
            engine::RectTransform::Of(*icon).Place(kTop, {0, -20}, {100, 100});
            item->iconImage = icon->AddComponent<engine::Image>();
            // The icon lets touches through to the button on the root.
            item->iconImage->raycastTarget = false;
            item->valueText = theme::Words("Value", &root.transform(), {0.5f, 0}, {0, 40}, {180, 56}, "", 42);
            item->showUpgradeButton = root.AddComponent<UIButton>();
            // The callback keeps a Ref and not the raw pointer, so a click that arrives after the
            // item was destroyed is dropped.
            engine::Ref<PassiveItemPresenter> itemRef = item;
            item->showUpgradeButton->SetUpEvent(
                [itemRef] {
                    if (itemRef) itemRef->OnClickShowUpgradeButton();
                },
                true);
        }};
}

void PassiveSection(engine::Transform* root, engine::Scene& scene) {
    engine::Transform* panel = &Section(root, "Passive", -730, 1000, "Passive upgrades")->transform();
    GameObject* special = engine::CreateUiObject("SpecialPassive", panel);
    engine::RectTransform::Of(*special).Place(kTop, {0, -110}, {1000, 800});
    // The presenter's fields are filled piece by piece from here on; Setup further down relies on
    // them and on the container and item blueprint, so it has to stay after them.
    auto* presenter = special->AddComponent<PassiveSpecialPresenter>();
    presenter->iconImage = theme::Icon("SpecialIcon", &special->transform(), kTop, {-330, -90}, 150, "boot");
    presenter->valueText =
        theme::Words("SpecialValue", &special->transform(), kTop, {-130, -60}, {240, 70}, "", 56);
    theme::Icon("LevelIcon", &special->transform(), kTop, {110, -60}, 80, "star");
    presenter->levelText =
        Dark(theme::Words("SpecialLevel", &special->transform(), kTop, {230, -60}, {160, 70}, "", 52));
    Dark(theme::Words("SpecialName", &special->transform(), kTop, {-40, -135}, {560, 50}, "Swift staff", 40));
    engine::Text* barLabel = nullptr;
    // The bar counts items, not levels, so its maximum is 4 and one unlocked item is a quarter of
    // its length.
    presenter->levelProgressController =
        Bar("PassiveBar", &special->transform(), {0, -220}, {800, 56}, kItemCount, &barLabel);
    if (barLabel) barLabel->text = "Unlocks within levels 3-6";

    GameObject* container = engine::CreateUiObject("Items", &special->transform());
    engine::RectTransform::Of(*container).Place(kTop, {0, -360}, {900, 200});
    // The row starts hidden, and the presenter holds it through passiveContainer.
    container->SetActive(false);
    auto* row = container->AddComponent<engine::HorizontalLayoutGroup>();
    // Four cards of 200 with three gaps of 20 take 860 units, which fits the container's 900.
    row->spacing = 20;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    presenter->passiveContainer = container;
    // Built once and kept static, because the presenter stores its address and makes the items
    // from it.
    static const engine::Blueprint item = PassiveItemCard();
    presenter->passiveItemBlueprint = &item;

    // The upgrade control that an item shows beside itself.
    engine::Image* popup = screen::Panel("UpgradePopup", &special->transform(), kTop, {0, -600}, {440, 300},
                                         Colour(Paint::VioletDark));
    // One popup serves all four items and stays hidden until an item shows it.
    popup->gameObject().SetActive(false);
    // Drawn over the items, whichever item it stands beside.
    auto* layer = popup->gameObject().AddComponent<engine::Canvas>();
    // A nested canvas normally follows its parent's order. Overriding it with 20 lifts the popup
    // above the "Milestones" canvas, which is at 10.
    layer->overrideSorting = true;
    layer->sortingOrder = 20;
    auto* upgrade = popup->gameObject().AddComponent<UpgradeButton>();
    upgrade->titleText =
        theme::Words("UpgradeTitle", &popup->transform(), kTop, {0, -30}, {400, 60}, "Upgrade", 44);
    upgrade->descriptionText =
        theme::Words("UpgradeDetail", &popup->transform(), kTop, {0, -95}, {400, 50}, "Faster staff", 36);
    // The theme button's own callback is empty on purpose: the click belongs to the UIButton added
    // below, which is handed to UpgradeButton.
    engine::Image* upgradeButton = theme::Button("Upgrade", &popup->transform(), {0.5f, 0}, {0, 25},
                                                 {300, 100}, theme::ButtonKind::Primary, "Upgrade", [] {});
    upgrade->upgradeButton = upgradeButton->gameObject().AddComponent<UIButton>();

    std::vector<PassiveUpgradeConfigData> levels;
    levels.reserve(kItemCount);
    // Levels, values and costs rise together: the first item is level 3 with value 5 and cost 100,
    // the last is level 6 with value 20 and cost 400. The special passive follows with level 7 and
    // value 25.
    for (int i = 0; i < kItemCount; ++i)
        levels.push_back({.level = kFirstItemLevel + i,
                          .passiveId = kPassiveId,
                          .value = 5.0f * (i + 1),
                          .levelUnlocked = kFirstItemLevel + i,
                          .cost = 100 * (i + 1)});
    presenter->Setup(
        {.level = kSpecialLevel, .passiveId = kPassiveId, .value = 25, .levelUnlocked = kSpecialLevel},
        levels);
    // Runs after Setup, since passiveItemPresenters is filled by then. The popup lives in this
    // scene and not in the item blueprint, so each item is given its reference here; empty entries
    // are skipped.
    for (const auto& presented : presenter->passiveItemPresenters)
        if (presented) {
            presented->upgradePopup = &popup->gameObject();
            presented->upgradeButton = upgrade;
        }
    // Comes after Setup so the bar starts from 0 out of 4 whatever was set before.
    presenter->levelProgressController->Initialize(kItemCount, 0, 0);

    // Each tap unlocks the next level, from 1 up; the bar counts those from 3 to 6.
    auto unlocked = std::make_shared<int>(0);
    engine::Text* status =
        Dark(theme::Words("Unlocked", panel, {0.5f, 0}, {220, 90}, {500, 60}, "Nothing unlocked", 40));
    // The button's callback may still be held when the label is gone, so it checks this Ref before
    // writing.
    engine::Ref<engine::Text> statusRef = status;
    theme::Button("UnlockNext", panel, {0.5f, 0}, {-250, 90}, {400, 130}, theme::ButtonKind::Primary,
                  "Unlock next", [unlocked, statusRef] {
                      // Taps 1 and 2 announce levels below the first item, tap 3 reaches the first
                      // item, tap 6 the last and tap 7 the special passive. The counter has no
                      // upper end, so further taps go on announcing 8, 9 and so on.
                      ++*unlocked;
                      if (statusRef) statusRef->text = fmt::format("Unlocked level {}", *unlocked);
                      Observer::Instance().Notify(ObserverKey::UNLOCK_PASSIVE, *unlocked);
                  });
}

// This scene is only a screen, so it does without the shared kit stage and brings its own camera
// for the background colour, plus the sound and vibration controllers.
void BuildMilestoneShowcase(engine::Scene& scene) {
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0xD9EEDB);
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    GameObject* canvas = screen::Canvas("Milestones", scene, 10);
    canvas->AddComponent<AutoScalerCanvas>();
    engine::Transform* root = &canvas->transform();
    theme::Words("Heading", root, kTop, {0, -25}, {900, 80}, "Milestones", 60);
    MilestoneSection(root, scene);
    PassiveSection(root, scene);
}

}  // namespace

void RegisterMilestoneShowcaseScene() {
    // The name joins the presenter's icon folder and the passive id, so the icon can be found from
    // the id alone. The lambda loads the sprite only when it is asked for.
    engine::Resources::Register<engine::Sprite>(std::string(PassiveItemPresenter::kIconFolder) + kPassiveId,
                                                [] { return ThemeIcons::Load("boot"); });
    engine::SceneManager::Register(kMilestoneShowcaseScene, BuildMilestoneShowcase);
}

}  // namespace content
