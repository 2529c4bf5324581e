/*
 * Builds the shop popup as a single scrolling list, with the daily offers side by side on top and
 * the cash packs stacked below, and registers it as a template. Two constant tables drive the
 * content: BuildOffer and BuildPack each turn one entry into a card or row, fill its component's
 * fields and return it, and BuildPopup collects the results in the controller and the popup.
 * Behaviour is left to those components, as the theme buttons get empty callbacks and a UIButton
 * each.
 */
#include "content/meta/ShopScreens.h"

#include "content/meta/ScrollList.h"
#include "content/models/Palette.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopPopup.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kDialogSize{1000, 1160};
// Below the middle, so that at 3:4 the currency counters stay in sight over the dialog.
constexpr float kDialogDrop = 100;
constexpr float kListWidth = 900;
// Three cards with gaps of 10 take 3 * 280 + 2 * 10 = 860, exactly the width of a pack row, so
// both sections share their left and right edges.
constexpr Vec2 kOfferSize{280, 430};
constexpr Vec2 kPackSize{860, 170};

struct OfferLook {
    RewardType type;
    const char* title;
    const char* icon;
    int amount;  // what a take gives; the cash offer gives the inn's income instead
    Paint paint;
};
// BuildPopup reads exactly three entries and centres the middle one; a fourth would need a new
// count and new positions there. The titles also end up in object names, such as "OfferCash" and
// "TakeCash".
constexpr OfferLook kOffers[] = {
    {RewardType::Cash, "Cash", "cash", 0, Paint::Mint},
    {RewardType::Gem, "Gem", "gem", 5, Paint::Sky},
    {RewardType::Token, "Token", "token", 3, Paint::Sunflower},
};

struct PackLook {
    const char* id;
    float multiplier;  // times the inn's income figure
    int price;         // gems
    const char* attributionToken;
};
// Bigger packs give more for each gem: 2 / 10 = 0.2 times the income figure for the first, 40 /
// 120 = 0.33 for the last. Keep that rise in mind when changing a price or a multiplier.
constexpr PackLook kPacks[] = {
    {"cash_1", 2, 10, "cash01"},
    {"cash_2", 6, 25, "cash02"},
    {"cash_3", 15, 55, "cash03"},
    {"cash_4", 40, 120, "cash04"},
};

// An item of fixed size for the vertical list. The list sets its position, so the zero offset is
// only a start. Whatever is inside keeps its own placement, which is how three cards can share one
// line of the list.
GameObject* Group(const std::string& name, engine::Transform* parent, Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place({0.5f, 1}, {0, 0}, size);
    return object;
}

// The card has two alternating parts, the detail with the take button and the countdown. They are
// separate children so that each can be shown without the other, while the icon belongs to neither
// and stays.
ShopDailyOffersItem* BuildOffer(engine::Transform* parent, const OfferLook& look, float x) {
    const std::string title = look.title;
    engine::Image* card = theme::Plate("Offer" + title, parent, {0.5f, 0.5f}, {x, 0}, kOfferSize, look.paint);
    engine::Transform* at = &card->transform();
    // The cash offer gets a derived component because its amount comes from the inn's income, not
    // from amountConfig, which is 0 for it. The rest of the function fills both kinds through the
    // base pointer.
    ShopDailyOffersItem* offer = look.type == RewardType::Cash
                                     ? card->gameObject().AddComponent<ShopDailyOffersItemCash>()
                                     : card->gameObject().AddComponent<ShopDailyOffersItem>();
    offer->rewardType = look.type;
    offer->amountConfig = look.amount;
    offer->iconReward = theme::Icon("Icon", at, {0.5f, 1}, {0, -20}, 120, look.icon);

    GameObject* detail = engine::CreateUiObject("Detail", at);
    engine::RectTransform::Of(*detail).Stretch();
    offer->rewardDetail = detail;
    offer->txtAmountReward =
        theme::Words("Amount", &detail->transform(), {0.5f, 1}, {0, -150}, {250, 70}, "0", 52);
    theme::Words("LeftLabel", &detail->transform(), {0.5f, 0}, {-30, 138}, {150, 50}, "left:", 34);
    offer->txtAmountAds = theme::Words("Left", &detail->transform(), {0.5f, 0}, {60, 138}, {60, 50}, "3", 38);
    // The label is empty because the button's face is one of two objects stretched over it, "Free"
    // or the ad icon with "Watch". The offer gets both, as freeNoAds and freeWatchAds, to choose
    // between them.
    engine::Image* take = theme::Button("Take" + title, &detail->transform(), {0.5f, 0}, {0, 16}, {250, 116},
                                        theme::ButtonKind::Primary, "", [] {});
    offer->btnClick = take->gameObject().AddComponent<UIButton>();
    GameObject* free = engine::CreateUiObject("FreeLook", &take->transform());
    engine::RectTransform::Of(*free).Stretch();
    theme::Words("FreeText", &free->transform(), {0.5f, 0.5f}, {0, 10}, {220, 80}, "Free", 48);
    offer->freeNoAds = free;
    GameObject* ad = engine::CreateUiObject("AdLook", &take->transform());
    engine::RectTransform::Of(*ad).Stretch();
    theme::Icon("AdIcon", &ad->transform(), {0.5f, 0.5f}, {-70, 8}, 70, "ad");
    theme::Words("AdText", &ad->transform(), {0.5f, 0.5f}, {30, 10}, {140, 80}, "Watch", 42);
    offer->freeWatchAds = ad;

    GameObject* countdown = engine::CreateUiObject("Countdown", at);
    engine::RectTransform::Of(*countdown).Place({0.5f, 0}, {0, 20}, {250, 200});
    theme::Words("SoldOut", &countdown->transform(), {0.5f, 1}, {0, 0}, {250, 60}, "Back in", 38);
    theme::Icon("ClockIcon", &countdown->transform(), {0.5f, 0.5f}, {0, -4}, 60, "clock");
    auto* timer = countdown->AddComponent<TimeToRewardDaily>();
    timer->txtTime = theme::Words("Time", &countdown->transform(), {0.5f, 0}, {0, 0}, {250, 60}, "0h 0m", 44);
    // The condition sits on the countdown object beside the timer that uses it, so the two are
    // switched on and off together.
    timer->timeCondition = countdown->AddComponent<TimeCondition>();
    // A new card starts with its detail showing and the countdown hidden.
    countdown->SetActive(false);
    offer->timeToRewardDaily = timer;
    return offer;
}

// The index serves only to make the object names unique, "Pack1" and "BuyCash1" for the first; the
// pack itself is known by the id from its table entry.
CashItemController* BuildPack(engine::Transform* parent, const PackLook& look, int index) {
    engine::Image* row = theme::Plate(std::string("Pack") + std::to_string(index), parent, {0.5f, 1}, {0, 0},
                                      kPackSize, Paint::Sand);
    engine::Transform* at = &row->transform();
    auto* pack = row->gameObject().AddComponent<CashItemController>();
    pack->id = look.id;
    pack->multiplier = look.multiplier;
    pack->currencyAmount = look.price;
    pack->idAdjust = look.attributionToken;
    pack->iconCash = theme::Icon("CashIcon", at, {0, 0.5f}, {24, 0}, 110, "cash");
    pack->bonusText = theme::Words("Cash", at, {0, 0.5f}, {150, 2}, {330, 90}, "0", 60);
    // Left aligned, so that the amount starts next to the cash icon however many digits it has.
    pack->bonusText->alignment = engine::TextAnchor::MiddleLeft;
    engine::Image* buy = theme::Button("BuyCash" + std::to_string(index), at, {1, 0.5f}, {-24, 0}, {300, 120},
                                       theme::ButtonKind::Gem, std::to_string(look.price), [] {});
    pack->buyButton = buy->gameObject().AddComponent<UIButton>();
    // theme::Button returns only the button's image, so the price text is looked up among its
    // children, inactive ones included. Each text found replaces the one before, so the last would
    // stand if there were several.
    for (engine::Text* text : buy->gameObject().GetComponentsInChildren<engine::Text>(true))
        pack->currencyText = text;
    return pack;
}

void BuildPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    const theme::DialogParts parts = theme::Dialog("Dialog", &root.transform(), kDialogSize, "Shop", [] {});
    engine::RectTransform& panelRect = engine::RectTransform::Of(parts.panel->gameObject());
    panelRect.SetAnchoredPosition(panelRect.anchoredPosition() - Vec2(0, kDialogDrop));
    auto* popup = root.AddComponent<ShopPopup>();
    popup->closeButton = parts.close->gameObject().AddComponent<UIButton>();

    // 1160 - 56 - 110 - 20 = 974, where the 20 is a margin of 10 above the list and 10 below it.
    const float listHeight = kDialogSize.y - 56 - 110 - 20;
    engine::RectTransform* list =
        ScrollList("ShopList", parts.body, {0.5f, 1}, {0, -10}, {kListWidth, listHeight}, 18);
    popup->rectContentPack = list;
    engine::Transform* content = &list->transform();

    // The list stacks its children in the order they are made, so the order of the calls from here
    // on is the order on screen. With all seven items the content is 1250 + 6 * 18 + 2 * 8 = 1374
    // high, which is 400 more than the view and so scrolls.
    theme::Words("OffersHead", &Group("OffersTitle", content, {kPackSize.x, 70})->transform(), {0.5f, 0.5f},
                 {0, 0}, {kPackSize.x, 70}, "Daily Offers", 48);
    GameObject* offers = Group("Offers", content, {kPackSize.x, kOfferSize.y});
    auto* controller = offers->AddComponent<ShopDailyOffersController>();
    const float step = kOfferSize.x + 10;
    // Offsets are counted from the centre of the group: with a step of 290 the cards land at -290,
    // 0 and 290.
    for (int i = 0; i < 3; ++i)
        controller->shopDailyOffersItems.emplace_back(
            BuildOffer(&offers->transform(), kOffers[i], (static_cast<float>(i) - 1) * step));
    popup->shopDailyOffersController = controller;

    theme::Words("PacksHead", &Group("PacksTitle", content, {kPackSize.x, 70})->transform(), {0.5f, 0.5f},
                 {0, 0}, {kPackSize.x, 70}, "Cash for Gems", 48);
    // Counts from 1 because the names of the buy buttons do, "BuyCash1" to "BuyCash4".
    int index = 1;
    for (const PackLook& look : kPacks) popup->shopCash.emplace_back(BuildPack(content, look, index++));

    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

void RegisterShopTemplates() {
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/ShopPopup.blueprint",
        {"ShopPopup", BuildPopup});
}

}  // namespace content
