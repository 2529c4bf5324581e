/*
 * Builds the object tree of the level-up dialog and registers it as a blueprint. BuildPopup puts
 * the popup component on the root first, then lays out the dialog from top to bottom and stores
 * each text, button and container the popup works with in the component's fields. The words are
 * translated while the tree is built, and the amounts are placeholders such as "0" and "000" for
 * the popup to replace.
 */
#include "content/screens/LevelUpPopup.h"

#include <string>

#include "content/models/Palette.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/GemButton.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/levelup/PlayerLevelUpPopup.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Sizes are in canvas units. Positions are offsets from the anchor with y pointing up, so what
// hangs from kTop has a negative y and what stands on kBottom a positive one.
constexpr Vec2 kPanelSize{920, 1220};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBadgeSize{160, 170};
constexpr float kBadgeGap = 12;

// The badges of what a level brings, in the order the dialog switches them.
struct NewContent {
    // The name becomes the badge's object name; the term is the key its caption is translated
    // from.
    const char* name;
    const char* term;
    const char* icon;
    Paint tile;
};
// The array's length is the popup's own count. A row too many does not compile, but a row too few
// leaves a badge with null strings, which BuildBadge cannot use, so change the count and the rows
// together.
constexpr NewContent kNewContent[PlayerLevelUpPopup::kNewContentCount] = {
    {"NewVehicle", "levelup/vehicle", "boot", Paint::Sky},
    {"NewDesign", "levelup/design", "star", Paint::Blush},
    {"MoreSpace", "levelup/space", "map", Paint::Lawn},
    {"NewClub", "levelup/club", "trophy", Paint::Sunflower},
    {"NewSkin", "levelup/skin", "heart", Paint::Violet},
};

std::string T(const char* term) {
    return engine::Localization::Translate(term);
}

engine::Text* DarkWords(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, int fontSize) {
    engine::Text* words = theme::Words(name, parent, anchor, position, size, text, fontSize);
    words->outline = false;
    words->color = Palette::Color(Paint::Cocoa);
    return words;
}

UIButton* Clickable(engine::Image* face) {
    return face->gameObject().AddComponent<UIButton>();
}

// The level in a big star, which pops in after the panel.
engine::Text* BuildStar(engine::Transform* body, PlayerLevelUpPopup& popup) {
    engine::Image* star = theme::Icon("Star", body, kTop, {0, -10}, 200, "star");
    engine::Text* level = theme::Words("Level", &star->transform(), kCentre, {0, -6}, {200, 120}, "2", 84);
    level->raycastTarget = false;
    // Grows the star from 0.3 of its size to full size, starting after 0.2 s and lasting 0.6 s, so
    // it rests 0.8 s after the start. OutElastic swings past full size before it settles.
    auto* pop = star->gameObject().AddComponent<engine::TweenAnimation>();
    pop->Add({.kind = engine::TweenKind::Scale,
              .to = Vec3(1),
              .from = Vec3(0.3f),
              .duration = 0.6f,
              .delay = 0.2f,
              .ease = engine::Ease::OutElastic,
              .realTime = true,
              .autoplay = true});
    // The popup gets the tween as well, although autoplay is set on it.
    popup.animations.emplace_back(pop);
    return level;
}

// An icon and an amount, side by side.
engine::Text* BuildAmount(const std::string& name, engine::Transform* parent, Vec2 position,
                          const char* icon) {
    // The position is the middle of the pair, not of either part: for the tokens at x = -190 the
    // icon goes to -270 and the amount to -100.
    theme::Icon(name + "Icon", parent, kTop, {position.x - 80, position.y}, 96, icon);
    engine::Text* amount =
        theme::Words(name, parent, kTop, {position.x + 90, position.y - 3}, {200, 90}, "0", 64);
    // Left alignment keeps the first digit beside the icon however long the number grows.
    amount->alignment = engine::TextAnchor::MiddleLeft;
    return amount;
}

void BuildBadge(engine::Transform* row, const NewContent& content) {
    GameObject* badge = engine::CreateUiObject(content.name, row);
    // The row leaves its children's sizes alone, so the badge has to bring its own; the layout
    // element states the same size as its preferred one.
    engine::RectTransform::Of(*badge).SetSizeDelta(kBadgeSize);
    auto* size = badge->AddComponent<engine::LayoutElement>();
    size->preferredWidthValue = kBadgeSize.x;
    size->preferredHeightValue = kBadgeSize.y;
    auto* tile = badge->AddComponent<engine::Image>();
    tile->sprite = ThemeSprites::Rounded();
    tile->type = engine::Image::Type::Sliced;
    tile->color = Palette::Color(content.tile);
    tile->raycastTarget = false;
    theme::Icon("Icon", &badge->transform(), kTop, {0, -14}, 84, content.icon);
    theme::Words("Label", &badge->transform(), kBottom, {0, 12}, {156, 48}, T(content.term), 32);
}

// The badges in a centred row: the ones a level does not bring are switched off and the
// rest close up.
GameObject* BuildNewContent(engine::Transform* body) {
    GameObject* row = engine::CreateUiObject("NewContent", body);
    // All five badges fit on one line: 5 * 160 plus 4 gaps of 12 is 848, within the 860 of the
    // row. A sixth badge, or wider ones, would need a new size here.
    engine::RectTransform::Of(*row).Place(kTop, {0, -470}, {860, kBadgeSize.y});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kBadgeGap;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // Without forced expansion the spare width stays outside the group. Three badges take 504 and
    // sit in the middle with 178 free on either side.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    for (const NewContent& content : kNewContent) BuildBadge(&row->transform(), content);
    return row;
}

GemButton* BuildGemButton(engine::Transform* body, Vec2 position, Vec2 size) {
    engine::Image* face =
        theme::Button("DoubleGems", body, kBottom, position, size, theme::ButtonKind::Gem, "000", [] {});
    auto* button = face->gameObject().AddComponent<GemButton>();
    // The theme makes the button's text itself, so it is looked up among the children, inactive
    // ones included. If there were several, the last one found would be kept.
    for (engine::Text* text : face->gameObject().GetComponentsInChildren<engine::Text>(true))
        button->amountText = text;
    return button;
}

void BuildPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<PlayerLevelUpPopup>();
    // The dialog gets no close handler here; NoThanks below serves as the close button.
    const theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), kPanelSize, T("levelup/title"), nullptr);
    engine::Transform* body = parts.body;

    popup->levelText = BuildStar(body, *popup);
    DarkWords("Reached", body, kTop, {0, -225}, {840, 56}, T("levelup/reached"), 40);
    popup->tokenRewardText = BuildAmount("Tokens", body, {-190, -295}, "token");
    popup->cashRewardText = BuildAmount("Cash", body, {190, -295}, "cash");
    DarkWords("NewCaption", body, kTop, {0, -410}, {840, 50}, T("levelup/new"), 38);
    popup->container = BuildNewContent(body);

    DarkWords("DoubleCaption", body, kBottom, {0, 320}, {840, 50}, T("levelup/double"), 38);
    constexpr Vec2 kOfferSize{360, 140};
    GemButton* gems = BuildGemButton(body, {-195, 160}, kOfferSize);
    popup->usingGemButton = gems;
    // The same text object as the gem button's amount, so a change through either field shows in
    // both. It must be read after BuildGemButton has set it.
    popup->gemConditionText = gems->amountText;
    // The theme button's own click handler is empty. The popup is given the UIButton that
    // Clickable adds to the same object.
    popup->usingAdsButton = Clickable(theme::Button("DoubleAd", body, kBottom, {195, 160}, kOfferSize,
                                                    theme::ButtonKind::Ad, T("levelup/watch"), [] {}));
    // No thanks only closes the dialog: the first grant is already in the wallet.
    UIButton* noThanks = Clickable(theme::Button("NoThanks", body, kBottom, {0, 10}, {400, 120},
                                                 theme::ButtonKind::Danger, T("levelup/nothanks"), [] {}));
    popup->noThankButton = noThanks;
    popup->closeButton = noThanks;

    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

// Only stores the builder under the popup folder and class name; the class name serves as the file
// name and as the blueprint's name.
void RegisterLevelUpPopup() {
    engine::BlueprintLibrary::Register(std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/" +
                                           PlayerLevelUpPopup::kClassName + ".blueprint",
                                       {PlayerLevelUpPopup::kClassName, BuildPopup});
}

}  // namespace content
