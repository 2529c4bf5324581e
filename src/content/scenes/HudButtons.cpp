/*
 * Builds the two columns of round buttons and the inn's sign, then hands them to the HUD's
 * controller to be hidden together. Column makes the same frame, button and icon for each entry;
 * BuildMainScreenButtons adds the component that gives the button its behaviour and passes it the
 * icon or red dot it works with. The GameplayUIController has to be on the HUD before this runs,
 * or nothing is listed for hiding.
 */
#include "content/scenes/HudButtons.h"

#include <string>

#include "content/models/Palette.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/AbilityButton.h"
#include "screens/hud/DailyQuestButton.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/hud/MissionButton.h"
#include "screens/hud/SettingButton.h"
#include "screens/hud/ShopButton.h"
#include "screens/hud/SunvaleFundButton.h"
#include "screens/hud/WorldMapButton.h"
#include "screens/settings/PlayeNamePresenter.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

// Reference units (1080 x 1920), from the top corners.
constexpr float kFrameSize = 150;
// Ten units smaller than the frame on each side, so the disc shows as a ring around it.
constexpr float kButtonSize = 130;  // the touch target
constexpr float kColumnInset = 95;  // the column's centre from the side
constexpr float kFirstRowTop = -330;
// Frames of 150 leave a gap of 15 between rows. Row 3 is centred at -330 - 3 * 165 = -825.
constexpr float kRowStep = 165;
constexpr Vec2 kSignSize{460, 84};
constexpr float kSignTop = -192;

// The alpha replaces the palette's own; it is not multiplied with it.
engine::Color Colour(Paint paint, float alpha = 1) {
    engine::Color c = Palette::Color(paint);
    c.a = alpha;
    return c;
}

// The frame is what gets hidden as a whole; the button carries the behaviour, and the icon is the
// image on that same button object.
struct Slot {
    GameObject* frame = nullptr;
    GameObject* button = nullptr;
    engine::Image* icon = nullptr;
};

// A round frame in a column, and the button object inside it whose image is the icon.
Slot Column(GameObject& hud, const std::string& name, bool left, int row, std::string_view icon,
            Paint frame) {
    GameObject* holder = engine::CreateUiObject(name + "Frame", &hud.transform());
    const float x = left ? kColumnInset : -kColumnInset;
    engine::RectTransform::Of(*holder).Place({left ? 0.0f : 1.0f, 1}, {x, kFirstRowTop - kRowStep * row},
                                             {kFrameSize, kFrameSize});
    // A pivot in the middle makes the inset and the row height measure to the frame's centre on
    // both sides, so the columns mirror each other: a left frame spans 20 to 170 units from its
    // edge.
    engine::RectTransform::Of(*holder).SetPivot({0.5f, 0.5f});
    auto* back = holder->AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Disc();
    back->color = Colour(frame, 0.92f);
    // The disc is decoration: touches on its rim outside the button are not caught by it.
    back->raycastTarget = false;
    GameObject* button = engine::CreateUiObject(name, &holder->transform());
    engine::RectTransform::Of(*button).Place({0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
    auto* image = button->AddComponent<engine::Image>();
    image->sprite = ThemeIcons::Load(icon);
    image->preserveAspect = true;
    return {holder, button, image};
}

// Starts hidden and is a child of the button, so it also disappears with it. The button's
// component receives the dot and decides when to show it.
GameObject* RedDot(const Slot& slot) {
    engine::Image* dot = theme::Badge(&slot.button->transform(), "!");
    dot->gameObject().SetActive(false);
    return &dot->gameObject();
}

GameObject* BuildSign(GameObject& hud) {
    GameObject* sign = engine::CreateUiObject("InnSign", &hud.transform());
    engine::RectTransform::Of(*sign).Place({0.5f, 1}, {0, kSignTop}, kSignSize);
    auto* board = sign->AddComponent<engine::Image>();
    board->sprite = ThemeSprites::Rounded();
    board->type = engine::Image::Type::Sliced;
    board->color = Colour(Paint::Honey);
    board->raycastTarget = false;
    // The text gets the board less a margin of 20 at each side and 8 above and below: 420 x 68.
    engine::Text* name =
        theme::Words("Name", &sign->transform(), {0.5f, 0.5f}, {0, 2}, kSignSize - Vec2(40, 16), "", 48);
    // Best fit with wrapping keeps a long name inside the board instead of letting it run over the
    // edges.
    name->resizeTextForBestFit = true;
    name->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    sign->AddComponent<PlayeNamePresenter>()->nameText = name;
    return sign;
}

}  // namespace

void BuildMainScreenButtons(GameObject& hud) {
    GameObject* sign = BuildSign(hud);

    Slot setting = Column(hud, "SettingButton", true, 0, "gear", Paint::Slate);
    setting.button->AddComponent<SettingButton>();
    Slot map = Column(hud, "WorldMapButton", true, 1, "map", Paint::SkyDark);
    map.button->AddComponent<WorldMapButton>()->iconImage = map.icon;
    Slot ability = Column(hud, "AbilityButton", true, 2, "boot", Paint::VioletDark);
    auto* abilityButton = ability.button->AddComponent<AbilityButton>();
    abilityButton->image = ability.icon;
    abilityButton->iconNotifi = RedDot(ability);

    Slot shop = Column(hud, "ShopButton", false, 0, "shop", Paint::CoralDark);
    auto* shopButton = shop.button->AddComponent<ShopButton>();
    shopButton->buttonImage = shop.icon;
    shopButton->tutorialIndex = TutorialIndexEnum::UnlockCollectionIcon;
    Slot fund = Column(hud, "FundButton", false, 1, "trophy", Paint::HoneyDark);
    fund.button->AddComponent<SunvaleFundButton>();
    Slot quest = Column(hud, "DailyQuestButton", false, 2, "quest", Paint::LeafDark);
    auto* questButton = quest.button->AddComponent<DailyQuestButton>();
    questButton->image = quest.icon;
    questButton->notifyObj = RedDot(quest);
    Slot mission = Column(hud, "MissionButton", false, 3, "flag", Paint::Cocoa);
    mission.button->AddComponent<MissionButton>()->image = mission.icon;

    // Full-screen sequences hide the columns and the sign with the currency bar.
    auto* gameplay = hud.GetComponent<GameplayUIController>();
    // Without the controller the buttons still stand and work; they are just not hidden with the
    // currency bar.
    if (!gameplay) return;
    gameplay->gameplayUI.emplace_back(sign);
    // The frames are listed, not the buttons, so the disc goes along with its icon.
    for (const Slot* slot : {&setting, &map, &ability, &shop, &fund, &quest, &mission})
        gameplay->gameplayUI.emplace_back(slot->frame);
}

}  // namespace content
