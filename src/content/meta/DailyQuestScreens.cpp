/*
 * Builds the daily quest popup and its parts in code and registers the builders as blueprints.
 * Each builder lays out widgets and hands them to a presenter component through its public fields;
 * the texts and amounts set here are placeholders. The popup refers to the quest row and the pip
 * by blueprint, so those must be registered before it is built. BuildDailyQuestSystem is the entry
 * point: it registers everything, then creates the system object with its listener blueprint.
 */
#include "content/meta/DailyQuestScreens.h"

#include "content/meta/ScrollList.h"
#include "content/models/Palette.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/dailyquest/DailyQuestItemPresenter.h"
#include "screens/dailyquest/DailyQuestPopup.h"
#include "screens/dailyquest/DailyQuestSystem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

// These paths are used both to register and to load, so the constants keep the two in step.
constexpr const char* kRowPath = "DailyQuest/QuestRow";
constexpr const char* kPipPath = "DailyQuest/ExpPip";
constexpr const char* kListenerPath = "DailyQuest/QuestListener";

constexpr Vec2 kDialogSize{1000, 1160};
// Below the middle, so that at 3:4 the currency counters stay in sight over the dialog.
constexpr float kDialogDrop = 100;
constexpr float kListWidth = 900;
constexpr Vec2 kRowSize{880, 236};
constexpr float kRowGap = 14;
constexpr float kPipSize = 64;
constexpr float kPipGap = 14;

// Adds a UIButton to an object the theme has already made into a button. Presenters take this
// component, which is why the theme buttons get empty callbacks. Call it once per face, as each
// call adds another component.
UIButton* Clickable(engine::Image* face) {
    return face->gameObject().AddComponent<UIButton>();
}

engine::Text* LeftWords(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, int fontSize) {
    engine::Text* words = theme::Words(name, parent, anchor, position, size, text, fontSize);
    words->alignment = engine::TextAnchor::MiddleLeft;
    return words;
}

// The builder for one quest row. It fills in the fields of DailyQuestItemPresenter, so a widget
// added or removed here has to be matched there.
void BuildRow(GameObject& root) {
    engine::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, kRowSize);
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Palette::Color(Paint::Sand);
    // The background takes no pointer hits; the buttons on top of it do.
    back->raycastTarget = false;
    auto* row = root.AddComponent<DailyQuestItemPresenter>();
    engine::Transform* at = &root.transform();

    row->descriptionText = LeftWords("Description", at, {0, 1}, {30, -18}, {520, 70}, "", 40);

    engine::Image* exp = theme::Plate("ExpBadge", at, {0, 0}, {30, 22}, {110, 64}, Paint::Violet);
    theme::Icon("ExpIcon", &exp->transform(), {0, 0.5f}, {6, 0}, 50, "star");
    row->expText = theme::Words("ExpAmount", &exp->transform(), {1, 0.5f}, {-8, 2}, {50, 56}, "1", 36);

    theme::BarParts bar = theme::ProgressBar("Progress", at, {0, 0}, {160, 24}, {390, 60}, 0, "0/0");
    // The bar is set to full once, then its fill becomes a Filled image, so that from here on
    // fillAmount, starting at 0, tells the progress. The controller below is given that same
    // image.
    theme::SetBar(bar, 1, "0/0");
    bar.fill->type = engine::Image::Type::Filled;
    bar.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fill->fillAmount = 0;
    auto* progress = bar.fill->gameObject().AddComponent<Base::UI::LevelProgressController>();
    progress->progressImage = bar.fill;
    progress->progressType = Base::UI::ProgressType::LOADING;
    progress->SetEffectTime(0.3f);
    row->levelProgressController = progress;
    row->currentObjectiveText = bar.label;

    engine::Image* reward =
        theme::Plate("RewardBadge", at, {1, 1}, {-30, -18}, {230, 70}, Paint::Cocoa, 0.85f);
    theme::Icon("TokenIcon", &reward->transform(), {0, 0.5f}, {10, 0}, 56, "token");
    row->tokenRewardText =
        theme::Words("TokenAmount", &reward->transform(), {1, 0.5f}, {-14, 2}, {140, 60}, "0", 40);

    // Claim, Go and Done share one spot and size, so they overlap if shown together. Both buttons
    // are built active and Done starts hidden.
    row->claimButton = Clickable(theme::Button("Claim", at, {1, 0}, {-30, 18}, {230, 110},
                                               theme::ButtonKind::Primary, "Claim", [] {}));
    row->goButton = Clickable(
        theme::Button("Go", at, {1, 0}, {-30, 18}, {230, 110}, theme::ButtonKind::Secondary, "Go", [] {}));
    GameObject* done = engine::CreateUiObject("Done", at);
    engine::RectTransform::Of(*done).Place({1, 0}, {-30, 18}, {230, 110});
    theme::Icon("DoneIcon", &done->transform(), {0, 0.5f}, {0, 0}, 80, "check");
    theme::Words("DoneText", &done->transform(), {1, 0.5f}, {0, 2}, {140, 80}, "Done", 44);
    done->SetActive(false);
    row->completedObj = done;
}

void BuildPip(GameObject& root) {
    engine::RectTransform::Of(root).Place({0, 0.5f}, {0, 0}, {kPipSize, kPipSize});
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Disc();
    back->color = Palette::Color(Paint::Cocoa);
    back->color.a = 0.6f;
    back->raycastTarget = false;
    auto* pip = root.AddComponent<DailyQuestExp>();
    // Eight less than the disc, which leaves a rim of 4 around the star.
    engine::Image* fill = theme::Icon("Fill", &root.transform(), {0.5f, 0.5f}, {0, 0}, kPipSize - 8, "star");
    fill->gameObject().SetActive(false);
    // The field takes the whole object, not the image, so a pip is filled by activating it. It
    // starts empty.
    pip->fillImage = &fill->gameObject();
}

// Takes the popup by reference because it stores the finished presenter there; the popup component
// must therefore exist first.
void BuildExpStrip(engine::Transform* body, DailyQuestPopup& popup) {
    engine::Image* strip =
        theme::Plate("ExpStrip", body, {0.5f, 1}, {0, -10}, {kListWidth, 190}, Paint::Honey);
    auto* exp = strip->gameObject().AddComponent<DailyQuestExpPresenter>();
    engine::Transform* at = &strip->transform();
    theme::Words("ExpTitle", at, {0, 1}, {24, -12}, {300, 56}, "Today", 40)->alignment =
        engine::TextAnchor::MiddleLeft;
    exp->expText = theme::Words("ExpText", at, {0, 0}, {24, 24}, {150, 80}, "0/5", 56);
    GameObject* pips = engine::CreateUiObject("Pips", at);
    // Room for five pips and the four gaps between them: 5 * 64 + 4 * 14 = 376. A different number
    // of pips needs a new width here.
    const float pipsWidth = 5 * kPipSize + 4 * kPipGap;
    engine::RectTransform::Of(*pips).Place({0, 0}, {190, 28}, {pipsWidth, kPipSize});
    auto* layout = pips->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kPipGap;
    // With size control and expansion off, the pips keep their own 64 by 64 and sit side by side
    // at the given gap instead of being spread over the strip.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    exp->container = pips;
    exp->expBlueprint = engine::BlueprintLibrary::Load(kPipPath);
    engine::Image* chest =
        theme::Button("Chest", at, {1, 0}, {-20, 10}, {260, 114}, theme::ButtonKind::Gem, "+3", [] {});
    exp->claimButton = Clickable(chest);
    // Greyed while it cannot be opened.
    if (auto* button = chest->gameObject().GetComponent<engine::Button>()) {
        // The tint needs a graphic to act on, so the loop looks through the chest's images,
        // inactive ones included, for the one named "Face". Renaming that part in the theme would
        // leave the target as it was.
        button->transition = engine::Selectable::Transition::ColorTint;
        for (engine::Image* part : chest->gameObject().GetComponentsInChildren<engine::Image>(true))
            if (part->gameObject().name() == "Face") button->targetGraphic = part;
    }
    theme::Words("ChestHint", at, {1, 1}, {-20, -6}, {260, 52}, "5 claims", 34);
    popup.expPresenter = exp;
}

void BuildPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    const theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), kDialogSize, "Daily Quests", [] {});
    engine::RectTransform& panelRect = engine::RectTransform::Of(parts.panel->gameObject());
    // Subtracts from the position the dialog already has, so the theme's own placement is kept and
    // moved down by 100.
    panelRect.SetAnchoredPosition(panelRect.anchoredPosition() - Vec2(0, kDialogDrop));
    auto* popup = root.AddComponent<DailyQuestPopup>();
    popup->closeButton = Clickable(parts.close);
    BuildExpStrip(parts.body, *popup);

    GameObject* clock = engine::CreateUiObject("Countdown", parts.body);
    engine::RectTransform::Of(*clock).Place({0.5f, 1}, {0, -212}, {kListWidth, 70});
    theme::Icon("ClockIcon", &clock->transform(), {0, 0.5f}, {20, 0}, 60, "clock");
    LeftWords("CountdownText", &clock->transform(), {0, 0.5f}, {96, 2}, {440, 64}, "New quests in", 40);
    popup->refreshTimeText =
        theme::Words("RefreshTime", &clock->transform(), {1, 0.5f}, {-20, 2}, {300, 64}, "00:00:00", 44);

    // The strip ends at 10 + 190 = 200 and the countdown at 212 + 70 = 282; the list starts 10
    // below that. Changing either height means moving this too.
    const float listTop = 292;
    // Comes to 1160 - 56 - 110 - 292 - 10 = 692. A row with its gap takes 250, so two rows fit
    // whole with part of a third, and the rest is reached by scrolling.
    const float listHeight = kDialogSize.y - 56 - 110 - listTop - 10;
    popup->questContainer =
        &ScrollList("QuestList", parts.body, {0.5f, 1}, {0, -listTop}, {kListWidth, listHeight}, kRowGap)
             ->gameObject();
    popup->questItemBlueprint = engine::BlueprintLibrary::Load(kRowPath);

    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

// The order of these calls does not matter, since the popup loads the row and pip when it is
// built, not when it is registered.
void RegisterDailyQuestTemplates() {
    engine::BlueprintLibrary::Register(kRowPath, {"QuestRow", BuildRow});
    engine::BlueprintLibrary::Register(kPipPath, {"ExpPip", BuildPip});
    engine::BlueprintLibrary::Register(
        kListenerPath, {"QuestListener", [](GameObject& root) { root.AddComponent<QuestObserverItem>(); }});
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/DailyQuestPopup.blueprint",
        {"DailyQuestPopup", BuildPopup});
}

// Registers first, because the listener blueprint is loaded a few lines below. The returned system
// belongs to its object in `scene`, so the caller must not delete it. Each call creates another
// system.
DailyQuestSystem* BuildDailyQuestSystem(engine::Scene& scene) {
    RegisterDailyQuestTemplates();
    GameObject* object = engine::World::Current()->CreateGameObject("DailyQuestSystem", nullptr, &scene);
    auto* system = object->AddComponent<DailyQuestSystem>();
    system->questBlueprint = engine::BlueprintLibrary::Load(kListenerPath);
    return system;
}

}  // namespace content
