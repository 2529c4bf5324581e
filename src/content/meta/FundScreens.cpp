/*
 * Builds the fund popup, its list row and its divider out of theme widgets, and registers the
 * three builders as templates in the blueprint library. A builder receives a root object, adds the
 * screen components to it and stores each widget it makes in their fields, so those components get
 * ready pointers rather than names to look up. The popup's builder loads the row and the divider
 * by path, so RegisterFundTemplates has to run before the popup is built. The amounts, levels and
 * icons set here are only starting values.
 */
#include "content/meta/FundScreens.h"

#include "content/meta/ScrollList.h"
#include "content/models/Palette.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/fund/ClubFundPopup.h"
#include "screens/fund/SunvaleFundItem.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

// Used both to register the row and to load it in BuildPopup; a path typed separately in the two
// places could drift apart and the load would miss.
constexpr const char* kRowPath = "Fund/Row";
constexpr const char* kDividerPath = "Fund/Divider";

constexpr Vec2 kDialogSize{1000, 1160};
// Below the middle, so that at 3:4 the currency counters stay in sight over the dialog.
constexpr float kDialogDrop = 100;
constexpr float kListWidth = 900;
// The width has to hold the badge, a gap of 20, three cells and two gaps between them: 140 + 20 +
// 3 * 232 + 2 * 10 = 876, which leaves 4 spare. Widening a cell or a gap means widening the row,
// and then kListWidth too, as the list also pads its content by 8 on each side.
constexpr Vec2 kRowSize{880, 224};
constexpr float kBadgeWidth = 140;
constexpr Vec2 kCellSize{232, 206};
constexpr float kCellGap = 10;

// Pairs the name a reward sprite is registered under with the theme icon that is drawn for it. The
// two differ in case, "Cash" against "cash", so neither can be derived by plain copying.
struct RewardIconLook {
    const char* id;
    const char* icon;
};
constexpr RewardIconLook kRewardIcons[] = {{"Cash", "cash"}, {"Gem", "gem"}, {"Token", "token"}};

// Makes a coloured, sliced image that ignores pointer rays, so a drag or click that lands on it
// goes on to whatever lies beneath, such as the scrolling list. A caller that needs another image
// type changes it on the returned image, as BuildRow does for the level disc.
engine::Image* Plate(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                     Vec2 size, engine::Color color, engine::SpritePtr sprite = ThemeSprites::Rounded()) {
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Cell is deduced from the pointer passed in as `made`, which lets one body build the free, pro
// and elite cells. All of them must therefore have the same field names. The pointer is set before
// any field is filled, so the caller's null start value is never read.
template <typename Cell>
void BuildCell(const std::string& name, engine::Transform* parent, float x, Paint paint, Cell*& made) {
    engine::Image* back = Plate(name, parent, {0, 0.5f}, {x, 0}, kCellSize, Palette::Color(paint));
    engine::Transform* at = &back->transform();
    made = back->gameObject().AddComponent<Cell>();
    made->rewardIcon = theme::Icon("Icon", at, {0, 1}, {16, -12}, 64, "cash");
    made->rewardText = theme::Words("Amount", at, {1, 1}, {-12, -14}, {130, 60}, "0", 40);
    // The themed button gets an empty callback; the action is left to the UIButton added to the
    // same object and handed over in rewardButton.
    engine::Image* claim = theme::Button(name + "Claim", at, {0.5f, 0}, {0, 8}, {210, 110},
                                         theme::ButtonKind::Primary, "Claim", [] {});
    made->rewardButton = claim->gameObject().template AddComponent<UIButton>();
    // Made after the claim button so that it is drawn over it. Being a plate, it dims the button
    // but does not intercept its clicks.
    engine::Image* cover =
        Plate("LockCover", at, {0.5f, 0.5f}, {0, 0}, kCellSize, engine::Color::Hex(0x2E2A45, 0.55f));
    made->lockBackgroundObj = &cover->gameObject();
    made->lockIconObj = &theme::Icon("LockIcon", at, {0.5f, 0}, {0, 20}, 80, "lock")->gameObject();
    made->claimedObj = &theme::Icon("Claimed", at, {0.5f, 0}, {0, 14}, 96, "check")->gameObject();
    // A new cell shows neither the lock nor the check. Both icons sit over the button's area, so
    // the cell's code has to switch on the ones that fit its state.
    cover->gameObject().SetActive(false);
    made->lockIconObj->SetActive(false);
    made->claimedObj->SetActive(false);
}

// Assembles one row from the left: badge first, then the three cells at a running x. The
// components are linked to the row's item at the end, once every cell exists.
void BuildRow(GameObject& root) {
    engine::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, kRowSize);
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Palette::Color(Paint::Sand);
    back->raycastTarget = false;
    auto* item = root.AddComponent<SunvaleFundItem>();
    engine::Transform* at = &root.transform();

    GameObject* badge = engine::CreateUiObject("LevelBadge", at);
    engine::RectTransform::Of(*badge).Place({0, 0.5f}, {10, 0}, {kBadgeWidth, kRowSize.y - 20});
    auto* level = badge->AddComponent<SunvaleFundLevelItem>();
    engine::Image* disc = Plate("Disc", &badge->transform(), {0.5f, 0.5f}, {0, 6}, {120, 120},
                                Palette::Color(Paint::Violet), ThemeSprites::Ring());
    // Plate made the image sliced, which would keep the sprite's borders unscaled; the round
    // sprite has to scale as a whole to 120 by 120.
    disc->type = engine::Image::Type::Simple;
    level->levelImage = disc;
    level->levelConditionText =
        theme::Words("Level", &disc->transform(), {0.5f, 0.5f}, {0, 2}, {110, 90}, "1", 56);
    engine::Image* left = theme::Icon("DecorLeft", &badge->transform(), {0, 0}, {4, 0}, 44, "lock");
    engine::Image* right = theme::Icon("DecorRight", &badge->transform(), {1, 0}, {-4, 0}, 44, "lock");
    level->levelImageDecorate = left;
    level->levelImageDecorate2 = right;
    // The badge starts with the ring and two lock icons. These two sprites are only stored here,
    // as the disc and star for the level item to use in their place.
    level->unlockLevelSprite = ThemeSprites::Disc();
    level->unlockLevelDecorateSprite = ThemeIcons::Load("star");
    level->levelConditionText->transform().SetAsLastSibling();

    // Cells start at 160 and move on by 232 + 10 = 242, giving 160, 402 and 644. BuildPopup works
    // out the column heads with the same sum, so a change here must be made there as well.
    float x = kBadgeWidth + 20;
    FreeFundRewardItem* free = nullptr;
    ProFundRewardItem* pro = nullptr;
    EliteFundRewardItem* elite = nullptr;
    BuildCell("Free", at, x, Paint::Mint, free);
    x += kCellSize.x + kCellGap;
    BuildCell("Pro", at, x, Paint::Sky, pro);
    x += kCellSize.x + kCellGap;
    BuildCell("Elite", at, x, Paint::Blush, elite);
    item->levelCondition = level;
    item->freeFundRewardItem = free;
    item->proFundRewardItem = pro;
    item->eliteFundRewardItem = elite;
}

// As wide as a row, so that it lines up with the rows when placed among them in the list, but only
// 110 high.
void BuildDivider(GameObject& root) {
    engine::RectTransform::Of(root).Place({0.5f, 1}, {0, 0}, {kRowSize.x, 110});
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Palette::Color(Paint::Cocoa);
    back->raycastTarget = false;
    theme::Icon("LockIcon", &root.transform(), {0, 0.5f}, {30, 0}, 70, "lock");
    theme::Words("Text", &root.transform(), {0.5f, 0.5f}, {40, 2}, {700, 80}, "Level up to open these", 42);
}

void BuildPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    const theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), kDialogSize, "Inn Fund", [] {});
    engine::RectTransform& panelRect = engine::RectTransform::Of(parts.panel->gameObject());
    // The y axis points up, so subtracting moves the panel down from wherever the dialog put it.
    panelRect.SetAnchoredPosition(panelRect.anchoredPosition() - Vec2(0, kDialogDrop));
    auto* popup = root.AddComponent<ClubFundPopup>();
    popup->closeButton = parts.close->gameObject().AddComponent<UIButton>();

    GameObject* heads = engine::CreateUiObject("Heads", parts.body);
    // The strip of heads has a row's width and is centred like the rows, which makes an x offset
    // inside it match the same offset inside a row.
    engine::RectTransform::Of(*heads).Place({0.5f, 1}, {0, -6}, {kRowSize.x, 70});
    const char* titles[] = {"Free", "Pro", "Elite"};
    theme::Words("LevelHead", &heads->transform(), {0, 0.5f}, {10, 0}, {kBadgeWidth, 64}, "Level", 38);
    // The order of the titles must follow the order of the BuildCell calls in BuildRow, since only
    // the index ties a head to its column.
    for (int i = 0; i < 3; ++i)
        theme::Words(std::string(titles[i]) + "Head", &heads->transform(), {0, 0.5f},
                     {kBadgeWidth + 20 + static_cast<float>(i) * (kCellSize.x + kCellGap), 0},
                     {kCellSize.x, 64}, titles[i], 42);

    // The heads take 6 + 70 = 76 from the top of the body, so the list starts 10 below them. Its
    // height comes to 1160 - 56 - 110 - 86 - 10 = 898, the last 10 being a margin at the bottom.
    const float listTop = 86;
    const float listHeight = kDialogSize.y - 56 - 110 - listTop - 10;
    // The container is the scrolling content, not the viewport, because only children of the
    // content are laid out and scrolled.
    popup->container =
        &ScrollList("FundList", parts.body, {0.5f, 1}, {0, -listTop}, {kListWidth, listHeight}, 12)
             ->gameObject();
    popup->sunvaleFundItem = engine::BlueprintLibrary::Load(kRowPath);
    popup->lockObj = engine::BlueprintLibrary::Load(kDividerPath);

    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

void RegisterFundTemplates() {
    engine::BlueprintLibrary::Register(kRowPath, {"FundRow", BuildRow});
    engine::BlueprintLibrary::Register(kDividerPath, {"FundDivider", BuildDivider});
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/ClubFundPopup.blueprint",
        {"ClubFundPopup", BuildPopup});
    // Each sprite is registered with a function that loads it. The function keeps its own copy of
    // the icon pointer, which stays valid after the loop because it points to a string literal.
    for (const RewardIconLook& look : kRewardIcons)
        engine::Resources::Register<engine::Sprite>(std::string(RewardItem::kIconFolder) + look.id,
                                                    [icon = look.icon] { return ThemeIcons::Load(icon); });
}

}  // namespace content
