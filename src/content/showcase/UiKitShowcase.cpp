/*
 * Builds a one-canvas screen of three panels, each of which joins reusable kit controls to small
 * local drivers. In the guide panel a button starts a route, and each announced point reaches the
 * hand over the observer bus. In the recruit panel a shop makes cards from two blueprints and
 * passes a hire back through a callback. In the mail panel two buttons and a dot share one letter
 * count. Widgets are held as engine::Ref and tested before use, while counters live in shared
 * pointers that the callbacks keep alive.
 */
#include "content/showcase/UiKitShowcase.h"
#include "content/showcase/KitPanels.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/effects/AutoScalerCanvas.h"
#include "screens/kit/BaseGameframeButton.h"
#include "screens/kit/BaseShop.h"
#include "screens/kit/DirectionSystemController.h"
#include "screens/kit/EffectTweenkitManager.h"
#include "screens/kit/NotificationObject.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using kitpanels::Colour;
using kitpanels::Dark;
using kitpanels::Section;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kCardSize{300, 290};
constexpr float kCardGap = 20;
// Spelled with the enumerator names, in the order of kGuidePoints. Change the two together: the
// caption takes its total from the table, so a sixth step added here alone would still be
// announced as one "of 5".
constexpr const char* kRoute = "OpenHeroTab,OpenHeroStats,UpgradeHeroButton,OpenBuildingTab,OpenForgePopup";

engine::World& World() {
    return *engine::World::Current();
}

// ---------------------------------------------------------------- the guide

struct GuidePoint {
    DirectionIndexEnum point;
    // Names the tab's object, while label is what the player reads: the third tab is called
    // Upgrade but shows "Train".
    const char* button;
    const char* label;
};
// The one source for the tabs, the target slots and the step total. Entries are matched to tabs by
// their index.
constexpr std::array<GuidePoint, 5> kGuidePoints = {
    {{DirectionIndexEnum::OpenHeroTab, "Heroes", "Heroes"},
     {DirectionIndexEnum::OpenHeroStats, "Stats", "Stats"},
     {DirectionIndexEnum::UpgradeHeroButton, "Upgrade", "Train"},
     {DirectionIndexEnum::OpenBuildingTab, "Build", "Build"},
     {DirectionIndexEnum::OpenForgePopup, "Forge", "Forge"}}};

// Shows the hand under the point the guide announces and tells the guide it is showing.
class GuideHand : public engine::Component {
  public:
    engine::Ref<DirectionSystemController> guide;
    engine::Ref<engine::Image> hand;
    engine::Ref<engine::Text> caption;
    // Runs parallel to kGuidePoints: targets[i] is the tab built from entry i. GuideSection fills
    // it.
    std::array<engine::Ref<GameObject>, kGuidePoints.size()> targets;

    void Start() override {
        Observer::Instance().AddObserver(ObserverKey::CHANGE_DIRECTION_INDEX,
                                         Observer::Bind(this, &GuideHand::Point));
    }
    // Names the same object and method as Start did, so that the bus can find the entry and stops
    // calling a component that is gone.
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::CHANGE_DIRECTION_INDEX,
                                            Observer::Bind(this, &GuideHand::Point));
    }
    // Watches for the end of a route by polling, since Point deals only with points that have a
    // tab. While the guide still reports a point, nothing is touched.
    void LateUpdate() override {
        if (!guide || !hand || guide->CurrentDirectionIndex() != DirectionIndexEnum::None) return;
        // The test on the hand makes this happen once per route. It also protects the first
        // caption: the hand starts hidden, so "Follow the hand" stays until a route has really
        // been shown.
        if (hand->gameObject().activeSelf()) {
            hand->gameObject().SetActive(false);
            if (caption) caption->text = "Route done: tap Guide me again";
        }
    }

  private:
    // A payload of another type is ignored, as any_cast then gives null. A point without a
    // matching, living tab changes nothing either, and the guide is then not told that a hand is
    // showing.
    void Point(const Observer::Payload& payload) {
        const auto* point = std::any_cast<DirectionIndexEnum>(&payload);
        if (!point || !hand || !guide) return;
        for (size_t i = 0; i < kGuidePoints.size(); ++i) {
            if (kGuidePoints[i].point != *point || !targets[i]) continue;
            // As a child of the tab, the hand takes its offset from that tab, so one offset serves
            // all five.
            hand->transform().SetParent(&targets[i]->transform(), false);
            hand->transform().SetLocalPosition({20, -175, 0});  // under the tab, pointing up at it
            hand->gameObject().SetActive(true);
            // The guide counts from 0: with Index() at 2 and the Upgrade point announced, the
            // caption reads "Step 3 of 5: Train".
            if (caption)
                caption->text = fmt::format("Step {} of {}: {}", guide->Index() + 1, kGuidePoints.size(),
                                            kGuidePoints[i].label);
            guide->SetIsShowingDirection(true);
        }
    }
};

// Creates the driver and the guide as scene objects outside the canvas, then the tabs and the hand
// inside the panel, and joins them through the driver's fields.
void GuideSection(engine::Transform* root, engine::Scene& scene) {
    engine::Transform* panel = &Section(root, "Guide", -120, 500, "The guide")->transform();
    auto* hand = World().CreateGameObject("GuideDriver", nullptr, &scene)->AddComponent<GuideHand>();
    GameObject* guideObject = World().CreateGameObject("DirectionSystem", nullptr, &scene);
    auto* guide = guideObject->AddComponent<DirectionSystemController>();
    for (const GuidePoint& point : kGuidePoints) guide->_directionIndexEnums.push_back(point.point);
    hand->guide = guide;
    for (size_t i = 0; i < kGuidePoints.size(); ++i) {
        // Centres the row on the middle tab: i from 0 to 4 gives -380, -190, 0, 190 and 380. With
        // tabs 176 wide, a gap of 14 stays between neighbours.
        const float x = (static_cast<float>(i) - 2) * 190;
        // The press handler is empty on purpose of the test: a tab is something to point at and
        // opens nothing.
        engine::Image* tab = theme::Button(kGuidePoints[i].button, panel, kTop, {x, -250}, {176, 116},
                                           theme::ButtonKind::Tab, kGuidePoints[i].label, [] {});
        hand->targets[i] = &tab->gameObject();
    }
    hand->caption =
        Dark(theme::Words("GuideCaption", panel, kTop, {140, -133}, {560, 70}, "Follow the hand", 40));
    // The click handler captures a Ref instead of the raw pointer, so its test fails quietly once
    // the guide has been destroyed.
    engine::Ref<DirectionSystemController> guideRef = guide;
    theme::Button("GuideMe", panel, kTop, {-300, -110}, {300, 116}, theme::ButtonKind::Primary, "Guide me",
                  [guideRef] {
                      if (guideRef) guideRef->ShowDirection(kRoute, "");
                  });
    engine::Image* pointer = theme::PointingHand("GuideHand", panel, kCentre, {0, 0}, 110);
    // The hand is drawn over the panel and would otherwise take presses meant for what lies under
    // it.
    pointer->raycastTarget = false;
    // Starts hidden; GuideHand::LateUpdate relies on this to leave the opening caption alone.
    pointer->gameObject().SetActive(false);
    hand->hand = pointer;
}

// ---------------------------------------------------------------- the recruit list

struct Recruit {
    // Also the key of the portrait, both for Portraits::Of and for the sprite path registered in
    // RegisterUiKitShowcaseScene.
    std::string id;
    std::string name;
    int unlockLevel = 0;  // 0: free to hire
};

// One static list serves both the sprite registration and the shop, so the ids in the two places
// cannot differ. The reference stays valid for the whole run.
const std::vector<Recruit>& Recruits() {
    static const std::vector<Recruit> recruits = {{"Customer_1", "Bunny", 0}, {"Customer_2", "Cat", 0},
                                                  {"Customer_3", "Bear", 0},  {"Customer_4", "Fox", 0},
                                                  {"Customer_5", "Pig", 6},   {"Customer_6", "Duck", 9}};
    return recruits;
}

// The card of a recruit who can be hired. The build function lays out the widgets and hands them
// to ItemShop; name and portrait stay empty until RecruitShop::OnUpdate fills them in for each
// recruit.
engine::Blueprint RecruitCard() {
    return {"RecruitCard", [](GameObject& root) {
                engine::RectTransform::Of(root).Place(kCentre, {0, 0}, kCardSize);
                auto* back = root.AddComponent<engine::Image>();
                back->sprite = ThemeSprites::Rounded();
                back->type = engine::Image::Type::Sliced;
                back->color = Colour(Paint::Snow);
                back->raycastTarget = false;
                auto* item = root.AddComponent<ItemShop>();
                GameObject* icon = engine::CreateUiObject("Portrait", &root.transform());
                engine::RectTransform::Of(*icon).Place(kTop, {0, -8}, {100, 100});
                item->icon = icon->AddComponent<engine::Image>();
                item->icon->raycastTarget = false;
                item->txtTitle =
                    Dark(theme::Words("Title", &root.transform(), kTop, {0, -104}, {280, 56}, "", 40));
                engine::Image* hire = theme::Button("Hire", &root.transform(), {0.5f, 0}, {0, 6}, {250, 110},
                                                    theme::ButtonKind::Primary, "Hire", [] {});
                // The theme button brings the looks and an empty handler. The shop item works
                // through this UIButton on the same object.
                item->btnBuy = hire->gameObject().AddComponent<UIButton>();
            }};
}

// The card of a recruit still out of reach: the same size and portrait place as RecruitCard, so
// both kinds fit one grid, but with a lock and a level where the button would be. It has nothing
// to press.
engine::Blueprint LockedCard() {
    return {"LockedCard", [](GameObject& root) {
                engine::RectTransform::Of(root).Place(kCentre, {0, 0}, kCardSize);
                auto* back = root.AddComponent<engine::Image>();
                back->sprite = ThemeSprites::Rounded();
                back->type = engine::Image::Type::Sliced;
                back->color = Colour(Paint::Stone);
                back->raycastTarget = false;
                auto* item = root.AddComponent<Base::UI::Shop::LockItemShop>();
                GameObject* icon = engine::CreateUiObject("Portrait", &root.transform());
                engine::RectTransform::Of(*icon).Place(kTop, {0, -8}, {100, 100});
                item->soliderImage = icon->AddComponent<engine::Image>();
                item->soliderImage->color = Color{0.25f, 0.25f, 0.3f, 1};  // a silhouette
                item->soliderImage->raycastTarget = false;
                item->soliderNameText =
                    theme::Words("Title", &root.transform(), kTop, {0, -104}, {280, 56}, "", 40);
                theme::Icon("Lock", &root.transform(), {0.5f, 0}, {-60, 60}, 80, "lock");
                item->levelUnlockText =
                    theme::Words("Level", &root.transform(), {0.5f, 0}, {40, 60}, {150, 60}, "", 40);
            }};
}

// The recruit list: the hireable recruits as shop items, the others locked.
class RecruitShop : public BaseShop {
  public:
    engine::Ref<engine::Text> hired;
    // Expects data to hold a std::vector<Recruit>; with another type, or before content is set,
    // the base class still gets its update but no card is made. Each recruit becomes one card, and
    // unlockLevel decides which kind: Fox with 0 can be hired, Pig with 6 is locked.
    void OnUpdate(const std::any& data, std::function<void(const std::any&)> itemCallBack) override {
        // The callback is moved into the base class here, so itemCallBack must not be used below
        // this line. Clicks come back through OnCLickBuyItem.
        BaseShop::OnUpdate(data, std::move(itemCallBack));
        const auto* recruits = std::any_cast<std::vector<Recruit>>(&data);
        if (!recruits || !content) return;
        for (const Recruit& recruit : *recruits) {
            if (recruit.unlockLevel == 0) {
                ItemShop* item = CreateItem();
                if (!item) continue;
                // The name is a std::string, the type that ShopSection's callback looks for in the
                // picked value; it ignores other types.
                item->Init(recruit.name, [this](const std::any& picked) { OnCLickBuyItem(picked); });
                item->OnSetTitle(recruit.name);
                item->OnSetIcon(recruit.id);
                // The blueprint calls each button "Hire". Adding the recruit's name, as in
                // "HireBunny", lets a single one be found by name.
                if (item->btnBuy) item->btnBuy->gameObject().SetName("Hire" + recruit.name);
                _itemShops.emplace_back(item);
                continue;
            }
            Base::UI::Shop::LockItemShop* locked = CreateLockItem();
            if (!locked) continue;
            if (locked->soliderNameText) locked->soliderNameText->text = recruit.name;
            if (locked->soliderImage) locked->soliderImage->sprite = Portraits::Of(recruit.id);
            if (locked->levelUnlockText)
                locked->levelUnlockText->text = fmt::format("Lv {}", recruit.unlockLevel);
            _lockItemShops.emplace_back(locked);
        }
        // Free and locked cards share one grid, so the count covers both kinds. The height of a
        // row is the card plus the gap, 290 + 20 = 310.
        OnResizeContent(static_cast<int>(recruits->size()), engine::RectTransform::Of(*content),
                        kCardSize.y + kCardGap);
    }
};

// Lays out the grid first, then gives the shop its blueprints and content, and calls OnUpdate
// last, because that call makes the cards at once and needs all three.
void ShopSection(engine::Transform* root, engine::Scene& scene) {
    engine::Transform* panel = &Section(root, "Recruits", -640, 800, "Recruits")->transform();
    engine::Text* hired = Dark(theme::Words("Hired", panel, kTop, {0, -95}, {900, 56}, "Hire a helper", 42));
    GameObject* list = engine::CreateUiObject("RecruitList", panel);
    // Stretched across the panel, so that a width of 0 is the panel's width.
    engine::RectTransform& listRect = engine::RectTransform::Of(*list);
    listRect.Place(kTop, {0, -170}, {0, 0});
    listRect.SetAnchorMin({0, 1});
    listRect.SetAnchorMax({1, 1});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->cellSize = kCardSize;
    grid->spacing = {kCardGap, kCardGap};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Taken from the shop class instead of a number of its own, so the grid's columns follow the
    // kit's row length.
    grid->constraintCount = BaseShop::kItemsPerRow;
    // Static because the shop stores plain pointers to the blueprints, which must stay valid after
    // this function returns.
    static const engine::Blueprint card = RecruitCard();
    static const engine::Blueprint locked = LockedCard();
    auto* shop = World().CreateGameObject("RecruitShop", nullptr, &scene)->AddComponent<RecruitShop>();
    shop->itemShop = &card;
    shop->lockItemShop = &locked;
    shop->content = list;
    shop->hired = hired;
    engine::Ref<engine::Text> hiredRef = hired;
    engine::Ref<RecruitShop> shopRef = shop;
    // The callback outlives this function and may be copied. A shared count keeps each copy on the
    // same number, where a captured local would dangle or split.
    auto count = std::make_shared<int>(0);
    shop->OnUpdate(Recruits(), [hiredRef, shopRef, count](const std::any& picked) {
        const auto* name = std::any_cast<std::string>(&picked);
        if (!name) return;
        // Counted before the text is made, so hiring Bunny and then Cat ends with "Hired Cat! (2
        // so far)".
        ++*count;
        if (hiredRef) hiredRef->text = fmt::format("Hired {}! ({} so far)", *name, *count);
        if (shopRef) shopRef->DelayClickItem();
    });
}

// ---------------------------------------------------------------- mail and badges

struct Mailbox {
    // Raised by the Send button, cleared by ReadMailButton and polled by MailDot, all through the
    // same shared Mailbox. A change is not announced to anyone.
    int unread = 0;
};

class MailDot : public NotificationObject {
  public:
    std::shared_ptr<Mailbox> box;
    // Without a mailbox the answer is no, so a dot that is not wired up yet stays off.
    bool CheckNotification() override { return box && box->unread > 0; }
};

class ReadMailButton : public UI::Presenter::Base::BaseGameframeButton {
  public:
    std::shared_ptr<Mailbox> box;
    engine::Ref<engine::Text> status;
    // The text is made before the count is cleared, as it reports the old value: with 3 unread the
    // first press says "Read 3 letter(s)" and the next one "No new letters".
    void OnClick() override {
        if (!box) return;
        if (status)
            status->text =
                box->unread == 0 ? "No new letters" : fmt::format("Read {} letter(s)", box->unread);
        box->unread = 0;
    }
};

// A badge that pops in when its row is shown.
class PopBadge : public engine::Component, public IEffectTweenkit {
  public:
    float delay = 0;
    // The scale is set to zero first, so that the tween grows from nothing and the badge stays
    // unseen during its delay. The tween is kept in pop_ so that OnHide can stop it.
    void OnPlay() override {
        transform().SetLocalScale(Vec3(0));
        pop_ = engine::Tweens::Scale(transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetDelay(delay);
    }
    // The tween is stopped before the scale is reset; one still running would write its own scale
    // over the zero.
    void OnHide() override {
        pop_.Kill();
        transform().SetLocalScale(Vec3(0));
    }

  private:
    engine::Tween pop_;
};

// Send, Mail and the dot are joined by one Mailbox. The badge row below them is independent of it.
void MailSection(engine::Transform* root) {
    engine::Transform* panel = &Section(root, "Extras", -1460, 400, "Mail and badges")->transform();
    auto box = std::make_shared<Mailbox>();
    engine::Text* status =
        Dark(theme::Words("MailStatus", panel, kTop, {250, -110}, {440, 60}, "No letters yet", 40));
    engine::Image* mail = theme::Button("Mail", panel, kTop, {-330, -100}, {220, 120},
                                        theme::ButtonKind::Secondary, "Mail", [] {});
    auto* read = mail->gameObject().AddComponent<ReadMailButton>();
    read->box = box;
    read->status = status;
    engine::Image* dot = theme::Badge(&mail->transform(), "!");
    dot->gameObject().SetActive(false);
    // The checker sits on the mail button and not on the dot, so switching the dot off does not
    // switch off the check that has to bring it back.
    auto* notification = mail->gameObject().AddComponent<MailDot>();
    notification->box = box;
    notification->time = 1;
    notification->notificationObj = &dot->gameObject();
    engine::Ref<engine::Text> statusRef = status;
    theme::Button("SendMail", panel, kTop, {-90, -100}, {220, 120}, theme::ButtonKind::Primary, "Send",
                  [box, statusRef] {
                      // Capturing the shared pointer keeps the count alive for as long as the
                      // button has its handler.
                      ++box->unread;
                      if (statusRef) statusRef->text = fmt::format("{} letter(s) waiting", box->unread);
                  });

    GameObject* badges = engine::CreateUiObject("BadgeRow", panel);
    engine::RectTransform::Of(*badges).Place(kTop, {100, -250}, {640, 120});
    // Switched off before the badges are added, so the row starts hidden and the first press of
    // the button shows it.
    badges->SetActive(false);
    const char* icons[] = {"star", "heart", "gem", "cash", "clock"};
    for (int i = 0; i < 5; ++i) {
        engine::Image* badge = theme::Icon(std::string("Badge") + icons[i], &badges->transform(), kCentre,
                                           {(i - 2) * 125.0f, 0}, 110, icons[i]);
        auto* pop = badge->gameObject().AddComponent<PopBadge>();
        // Each badge starts 0.08 s after the one to its left, so the fifth waits 0.32 s and, with
        // 0.35 s of growing, the row is complete after 0.67 s.
        pop->delay = 0.08f * static_cast<float>(i);
    }
    // Added once the five badges are already in place under the row.
    badges->AddComponent<EffectTweenkitManager>();
    engine::Ref<GameObject> badgesRef = badges;
    theme::Button("Badges", panel, kTop, {-330, -250}, {220, 120}, theme::ButtonKind::Tab, "Badges",
                  [badgesRef] {
                      if (badgesRef) badgesRef->SetActive(!badgesRef->activeSelf());
                  });
}

// Camera and services come before the canvas and its panels. The three sections are independent of
// each other and share only the root.
void BuildUiKitShowcase(engine::Scene& scene) {
    GameObject* cameraObject = World().CreateGameObject("Main Camera", nullptr, &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0xCFE6F5);
    World().CreateGameObject("SoundController", nullptr, &scene)->AddComponent<SoundController>();
    World()
        .CreateGameObject("VibrateController", nullptr, &scene)
        ->AddComponent<Base::Vibrate::VibrateController>();
    GameObject* canvas = screen::Canvas("Kit", scene, 10);
    canvas->AddComponent<AutoScalerCanvas>();
    engine::Transform* root = &canvas->transform();
    theme::Words("Heading", root, kTop, {0, -25}, {900, 80}, "The UI kit", 60);
    // The sections are stacked by fixed offsets from the top: the guide starts at -120 and is 500
    // high, ending at -620, and the list follows at -640. The list ends at -1440 and the mail
    // panel follows at -1460. A new height means moving the sections below it.
    GuideSection(root, scene);
    ShopSection(root, scene);
    MailSection(root);
}

}  // namespace

// Publishes a portrait under the shop's icon folder for each recruit, so that a card can find it
// by id, then registers the scene. Each lambda owns a copy of its id because it is called later,
// outside this loop.
void RegisterUiKitShowcaseScene() {
    for (const Recruit& recruit : Recruits())
        engine::Resources::Register<engine::Sprite>(std::string(ItemShop::kIconFolder) + recruit.id,
                                                    [id = recruit.id] { return Portraits::Of(id); });
    engine::SceneManager::Register(kUiKitShowcaseScene, BuildUiKitShowcase);
}

}  // namespace content
