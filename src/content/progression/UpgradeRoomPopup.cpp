/*
 * Registers the room upgrade popup's blueprint and the sprites its options show. The build
 * function lays out the dialog, adds the popup component, then makes one card for each entry of
 * the options table and hands its texts, icon and buttons to an option component. The popup
 * collects those components in table order. The same table drives the sprite registration, so a
 * card and its icons can't disagree about type or picture.
 */
#include "content/progression/UpgradeRoomPopup.h"

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/progression/PopupUpgradeRoom.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{1040, 900};
constexpr Vec2 kCardSize{320, 620};
// Measured from centre to centre: cards 320 wide leave 20 between them. Three cards span 2 * 340 +
// 320 = 1000, which leaves 20 at each side of the 1040 panel.
constexpr float kCardGap = 340;
constexpr int kFirstChoiceLevel = 2;
constexpr int kLastLevel = 3;

struct OptionLook {
    ItemUpgradeRoomType type;
    const char* title;
    const char* icon;  // the theme icon its picture is drawn from
    Paint card;
};

// The order here is the order on screen, left to right. The positions and the loop in BuildPopup
// count on three entries.
constexpr OptionLook kOptions[] = {
    {ItemUpgradeRoomType::Normal01, "Cosy", "heart", Paint::Mint},
    {ItemUpgradeRoomType::Normal02, "Bright", "star", Paint::Sky},
    {ItemUpgradeRoomType::SpecialAds, "Deluxe", "trophy", Paint::Sunflower},
};

// The theme's buttons are created with empty callbacks, so a tap's meaning has to come from the
// UIButton added here and stored in the option.
UIButton* AddUiButton(engine::Image* face) {
    auto* button = face->gameObject().AddComponent<UIButton>();
    button->noClickLock = true;
    return button;
}

void BuildOption(GameObject& panel, const OptionLook& look, int index, PopupUpgradeRoom& popup) {
    // Index 1 sits in the middle: 0, 1 and 2 give -340, 0 and 340.
    const float x = (static_cast<float>(index) - 1) * kCardGap;
    GameObject* card = engine::CreateUiObject(std::string("Option_") + look.title, &panel.transform());
    engine::RectTransform::Of(*card).Place({0.5f, 0.5f}, {x, -60}, kCardSize);
    auto* back = card->AddComponent<engine::Image>();
    back->color = Palette::Color(look.card);
    // The card's background takes no taps, which leaves them to its buttons.
    back->raycastTarget = false;
    auto* option = card->AddComponent<ItemUpgradeRoom>();
    option->type = look.type;

    theme::Words("Name", &card->transform(), {0.5f, 1}, {0, -45}, {300, 70}, look.title, 46);
    engine::Image* icon = theme::Icon("Icon", &card->transform(), {0.5f, 1}, {0, -120}, 90, look.icon);
    option->iconNextLevel = icon;
    theme::Icon("StarIcon", &card->transform(), {0.5f, 0.5f}, {-70, 75}, 50, "star");
    // The stars and money texts start at values that change nothing, "+ 0" and "x 1"; the option
    // keeps pointers so that the real bonuses can be written in.
    option->txtBonusStar =
        theme::Words("Stars", &card->transform(), {0.5f, 0.5f}, {40, 75}, {170, 56}, "+ 0", 44);
    theme::Icon("CashIcon", &card->transform(), {0.5f, 0.5f}, {-70, 15}, 50, "cash");
    option->txtBonusMoney =
        theme::Words("Money", &card->transform(), {0.5f, 0.5f}, {40, 15}, {170, 56}, "x 1", 44);
    // Buttons are named after their option, so that each can be found by name.
    option->overview =
        AddUiButton(theme::Button(std::string("Look_") + look.title, &card->transform(), {0.5f, 0}, {0, 190},
                                  {280, 110}, theme::ButtonKind::Secondary, "Look", [] {}));
    // Here the special option differs only in its take button's look; its type is what tells it
    // apart elsewhere.
    const bool special = look.type == ItemUpgradeRoomType::SpecialAds;
    option->btnGet = AddUiButton(
        theme::Button(std::string("Take_") + look.title, &card->transform(), {0.5f, 0}, {0, 70}, {280, 120},
                      special ? theme::ButtonKind::Ad : theme::ButtonKind::Primary, "Take", [] {}));
    popup.optionsUpgradeRooms.emplace_back(option);
}

void BuildPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    const theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), kPanelSize, "Level 2", nullptr);
    // Light enough to see the room being previewed; it still takes the taps meant for behind.
    parts.backdrop->color.a = 0.2f;
    // Anchored to the bottom edge of the screen, with the centre 900 / 2 + 60 = 510 above it, so
    // the panel's lower edge floats 60 up.
    engine::RectTransform::Of(parts.panel->gameObject())
        .Place({0.5f, 0}, {0, kPanelSize.y / 2 + 60}, kPanelSize);
    auto* popup = root.AddComponent<PopupUpgradeRoom>();
    // The level label is found by its text, so this string must match the title given to the
    // dialog above. The search runs before the hint and cards are added, and also covers inactive
    // objects.
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        if (text->text == "Level 2") popup->txtLevel = text;
    theme::Words("Hint", &parts.panel->transform(), {0.5f, 1}, {0, -100}, {900, 60},
                 "Choose the room's new look", 40);
    for (int i = 0; i < 3; ++i) BuildOption(parts.panel->gameObject(), kOptions[i], i, *popup);
    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

// Two levels times three options give six icon paths. Both levels of an option resolve to the same
// theme icon, which is loaded when the sprite's function is called, not here.
void RegisterUpgradeRoomPopup() {
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/PopupUpgradeRoom.blueprint",
        {"PopupUpgradeRoom", BuildPopup});
    // The option icons by level and type; drawn from the theme's icons.
    for (int level = kFirstChoiceLevel; level <= kLastLevel; ++level)
        for (const OptionLook& look : kOptions)
            engine::Resources::Register<engine::Sprite>(
                ItemUpgradeRoom::IconPath(level, look.type),
                [icon = look.icon] { return ThemeIcons::Load(icon); });
}

}  // namespace content
