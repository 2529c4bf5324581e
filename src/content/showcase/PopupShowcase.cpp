/*
 * Registers three popup templates and a scene whose buttons exercise the popup layer and the
 * rewarded ad. The templates are stored as blueprints under the popup folder, and the buttons ask
 * the PopupUI singleton for a popup by class, passing its title as data. One template function
 * builds both dialogs, which differ in class and ribbon colour. The ad button keeps a running
 * reward count that is shared between its presses and the callbacks they leave behind.
 */
#include "content/showcase/PopupShowcase.h"

#include <string>

#include "content/scenes/AdStandInScreen.h"
#include "content/scenes/ScreenKit.h"
#include "content/showcase/StageParts.h"
#include "content/theme/ThemeSprites.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/MaxAdsManager.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/BasePopup.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastPopup.h"
#include "core/ui/UIButton.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using UI::Presenter::Base::BasePopup;
using UI::Presenter::Base::PopupUI;

// Two dialogs of the same shape, so the queue has two classes to tell apart.
class NoticePopup : public BasePopup {
  public:
    // Set by BuildNotice after the component is added; until then InitializePopup leaves the text
    // alone.
    engine::Ref<engine::Text> title;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The data
    // must hold exactly a std::string: a bare literal would arrive as a const char*, fail the cast
    // and leave the title at "Notice".
    void InitializePopup(const std::any& data) override {
        if (const auto* text = std::any_cast<std::string>(&data); text && title) title->text = *text;
    }
};
class SecondNoticePopup : public NoticePopup {};

// T has to be NoticePopup or derive from it, since the title and closeButton fields are filled in
// here.
template <typename T>
void BuildNotice(GameObject& root, Color ribbonColor) {
    // The root covers the whole canvas, so the backdrop image added to it does too.
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto* blocker = root.AddComponent<engine::Image>();
    blocker->color = Color::Hex(0x1E1830, 0.55f);  // the dimmed backdrop takes taps meant for behind
    engine::Image* panel =
        screen::Panel("Panel", &root.transform(), {0.5f, 0.5f}, {0, 0}, {860, 620}, Color::Hex(0xFFF6E4));
    // Anchored to the middle of the panel's top edge and shifted 40 up, so the ribbon sticks out
    // above the panel.
    engine::Image* ribbon =
        screen::Panel("Ribbon", &panel->transform(), {0.5f, 1}, {0, 40}, {600, 140}, ribbonColor);
    auto* popup = root.AddComponent<T>();
    popup->title =
        screen::Label("Title", &ribbon->transform(), {0.5f, 0.5f}, {0, 6}, {580, 120}, "Notice", 60);
    screen::Label("Body", &panel->transform(), {0.5f, 0.5f}, {0, 40}, {760, 240},
                  "Dialogs wait their turn:\nclose this one to see the next.", 44, Color::Hex(0x5A4A7A),
                  false);
    engine::Image* close =
        screen::Panel("Close", &panel->transform(), {0.5f, 0}, {0, 60}, {360, 140}, Color::Hex(0x4CC38A));
    screen::Label("CloseText", &close->transform(), {0.5f, 0.5f}, {0, 6}, {340, 120}, "Close", 56);
    // The button component goes on the coloured panel itself and is handed to the popup's
    // closeButton; no press handler is attached here.
    popup->closeButton = close->gameObject().AddComponent<UIButton>();
    auto* sequence = root.AddComponent<engine::TweenAnimation>();
    // Scales the panel and not the root, so the dimmed backdrop keeps its full size while the
    // dialog pops in. OutBack overshoots full size slightly before settling. With autoplay off,
    // adding the tween does not start it.
    sequence->Add({.kind = engine::TweenKind::Scale,
                   .to = Vec3(1),
                   .from = Vec3(0),
                   .duration = 0.3f,
                   .ease = engine::Ease::OutBack,
                   .realTime = true,
                   .autoplay = false,
                   .target = &panel->transform()});
}

// Each path ends in the name of its popup class, while the buttons below name only the class and
// never a path. Keep the two in step when renaming.
void RegisterNotices() {
    engine::BlueprintLibrary::Register(
        std::string(PopupUI::kPopupFolder) + "/NoticePopup.blueprint",
        {"NoticePopup", [](GameObject& root) { BuildNotice<NoticePopup>(root, Color::Hex(0xFF8A6B)); }});
    engine::BlueprintLibrary::Register(std::string(PopupUI::kPopupFolder) + "/SecondNoticePopup.blueprint",
                                       {"SecondNoticePopup", [](GameObject& root) {
                                            BuildNotice<SecondNoticePopup>(root, Color::Hex(0x8A6BE8));
                                        }});
    engine::BlueprintLibrary::Register(
        std::string(PopupUI::kPopupFolder) + "/ToastPopup.blueprint",
        {"ToastPopup", [](GameObject& root) {
             engine::RectTransform::Of(root).Place({0.5f, 0.5f}, {0, -300}, {800, 120});
             root.AddComponent<engine::CanvasGroup>();
             engine::Image* back = screen::Panel("Back", &root.transform(), {0.5f, 0.5f}, {0, 0}, {800, 120},
                                                 Color::Hex(0x2E2A45, 0.85f));
             // Unlike the dialogs' backdrop, the toast's panel must let taps through to the
             // buttons behind it.
             back->raycastTarget = false;
             auto* toast = root.AddComponent<UI::Presenter::Base::ToastPopup>();
             // Starts empty; the message comes with the ShowToast call.
             toast->content =
                 screen::Label("Text", &root.transform(), {0.5f, 0.5f}, {0, 4}, {760, 100}, "", 48);
             root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                               .to = Vec3(1),
                                                               .from = Vec3(0.6f),
                                                               .duration = 0.2f,
                                                               .realTime = true,
                                                               .autoplay = false});
         }});
}

void BuildPopupShowcase(engine::Scene& scene) {
    stage::AddScreenServices(scene, Color::Hex(0x9ED8F0));

    // Popups sit on a canvas of order 50 and the HUD on one of order 10, so dialogs cover the
    // buttons that opened them.
    GameObject* popups = screen::Canvas("PopupUI", scene, 50);
    popups->AddComponent<PopupUI>();

    GameObject* hud = screen::Canvas("Hud", scene, 10);
    engine::Text* rewards =
        screen::Label("Rewards", &hud->transform(), {0.5f, 1}, {0, -120}, {900, 110}, "Rewards: 0", 60);
    // Held by shared_ptr because the button's lambda and the reward callbacks all need the same
    // number after this function has returned; a captured int would give each its own copy.
    auto count = std::make_shared<int>(0);
    screen::Button("OpenBoth", &hud->transform(), {0.5f, 0.5f}, {0, 260}, {620, 150}, Color::Hex(0xFF8A6B),
                   "Open two dialogs", [] {
                       PopupUI* ui = SingletonSceneScript<PopupUI>::Instance();
                       if (!ui) return;
                       // Both are requested in one tap, so the second has to wait for the first to
                       // close. The titles are wrapped in std::string to match the cast in
                       // InitializePopup.
                       ui->ShowPopup<NoticePopup>(std::string("First"));
                       ui->ShowPopup<SecondNoticePopup>(std::string("Second"));
                   });
    screen::Button("Toast", &hud->transform(), {0.5f, 0.5f}, {0, 60}, {620, 150}, Color::Hex(0x4CC38A),
                   "Show a toast", [] {
                       if (PopupUI* ui = SingletonSceneScript<PopupUI>::Instance())
                           ui->ShowToast("Hello from the inn!");
                   });
    screen::Button("WatchAd", &hud->transform(), {0.5f, 0.5f}, {0, -140}, {620, 150}, Color::Hex(0x8A6BE8),
                   "▶ Watch an ad", [rewards, count] {
                       MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::Instance();
                       if (!ads) return;
                       // The raw pointer serves while the button runs, as both belong to the same
                       // HUD. The reward may come later, when the label could be gone, so the
                       // callback gets a Ref it can test.
                       engine::Ref<engine::Text> label(rewards);
                       ads->OnShowRewardAds(
                           [label, count] {
                               // Counted before the label is checked, so the reward is kept even
                               // if there is no text left to update.
                               ++*count;
                               if (label) label->text = "Rewards: " + std::to_string(*count);
                           },
                           nullptr, "Ads_LevelUp");
                   });
}

}  // namespace

void RegisterPopupShowcaseScene() {
    // The templates go in before the scene, so they are available whenever it is opened.
    RegisterNotices();
    engine::SceneManager::Register(kPopupShowcaseScene, BuildPopupShowcase);
}

}  // namespace content
