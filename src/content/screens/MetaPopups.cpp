/*
 * Builds the ability, token offer, offline earnings, settings and world map dialogs, with the two
 * ability cards and the sprites they show. Each dialog builder puts its popup component on the
 * root, lays out the themed widgets under the dialog's body and stores the parts the popup works
 * with in the component's fields. Behaviour stays with the popup classes: the theme buttons get
 * empty handlers, and Clickable adds the UIButton that is handed over. RegisterMetaPopups ties it
 * together, and the card blueprints have to be registered before the ability dialog is built,
 * because its builder loads them by path.
 */
#include "content/screens/MetaPopups.h"

#include <fmt/format.h>

#include <string>

#include "content/models/Palette.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/GemButton.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/screens/PlayerAbilityPopup.h"
#include "screens/effects/WordWobbleEffect.h"
#include "screens/offline/OfflineEarningPopup.h"
#include "screens/offline/TokenOfferPopup.h"
#include "screens/settings/PlayerNameInput.h"
#include "screens/settings/SettingPopup.h"
#include "screens/settings/WorldMapPopup.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using UI::Presenter::Base::PopupUI;

constexpr const char* kSmallCardPath = "UI/AbilityCards/Small";
constexpr const char* kBigCardPath = "UI/AbilityCards/Big";
// A resource key, not a picture of its own: RegisterAbilitySprites registers a sprite under it and
// BuildOfflineEarning stores it in the popup's icon table.
constexpr const char* kOfflinePicture = "UI/OfflineEarning/Map_01";
constexpr Vec2 kCardSize{860, 190};
constexpr float kCardGap = 16;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Looks the term up at the moment of the call, so a dialog keeps the words it was built with.
std::string T(const char* term) {
    return engine::Localization::Translate(term);
}

// The alpha given here replaces the palette's own, so leaving it out gives an opaque colour.
engine::Color Colour(Paint paint, float alpha = 1) {
    engine::Color c = Palette::Color(paint);
    c.a = alpha;
    return c;
}

// The picture of each ability kind, by PlayerAbilityType value.
std::string_view AbilityIcon(int id) {
    switch (id) {
        case 1:
            return "cash";
        case 2:
            return "bag";
        case 3:
            return "boot";
        case 4:
            return "magnet";
        case 5:
            return "heart";
        case 6:
            return "clock";
        case 7:
            return "broom";
        // Ids outside 1 to 7 get a star, so a new kind still has a picture before it has a case
        // here.
        default:
            return "star";
    }
}

UIButton* Clickable(engine::Image* face) {
    return face->gameObject().AddComponent<UIButton>();
}

// The root every dialog shares: full screen, a click gate, the popup component.
template <typename Popup>
Popup* DialogRoot(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    // The component is returned with its fields still unset, for the dialog's builder to fill.
    return root.AddComponent<Popup>();
}

// For dialogs closed by the theme's own close button. The empty handler asks for that button, and
// the popup's closeButton is set only if the theme made one.
theme::DialogParts StandardDialog(GameObject& root, UI::Presenter::Base::BasePopup& popup, Vec2 size,
                                  const std::string& title) {
    theme::DialogParts parts = theme::Dialog("Dialog", &root.transform(), size, title, [] {});
    if (parts.close) popup.closeButton = Clickable(parts.close);
    theme::ShowSequence(root, parts.panel->transform());
    return parts;
}

engine::Text* DarkWords(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, int fontSize) {
    engine::Text* words = theme::Words(name, parent, anchor, position, size, text, fontSize);
    words->outline = false;
    words->color = Colour(Paint::Cocoa);
    return words;
}

// ---------------------------------------------------------------- ability cards

struct CardParts {
    // The card's background. The big card hands it to its controller; the small one does not use
    // it.
    engine::Image* back = nullptr;
};

// Lays out what both cards share and fills the fields of the controller's base class, so the
// controller has to be on the root already. Each card builder then adds its own icon, level and
// lock.
CardParts BuildCardFrame(GameObject& root, AbilityItemController& card) {
    engine::RectTransform::Of(root).Place(kCentre, {0, 0}, kCardSize);
    auto* layout = root.AddComponent<engine::LayoutElement>();
    // The card sits in a vertical layout group, which reads heights from the layout element. Equal
    // minimum and preferred heights keep a card at 190 even when the list is crowded.
    layout->preferredHeightValue = kCardSize.y;
    layout->minHeightValue = kCardSize.y;
    CardParts parts;
    parts.back = root.AddComponent<engine::Image>();
    parts.back->sprite = ThemeSprites::Rounded();
    parts.back->type = engine::Image::Type::Sliced;
    parts.back->color = Colour(Paint::Snow);
    // The card lets touches through to the list's backdrop behind it. If it took them itself, a
    // drag that starts on a card would not reach that backdrop.
    parts.back->raycastTarget = false;

    // Positions from the card's centre.
    card.levelUnlockText = DarkWords("Step", &root.transform(), kCentre, {-340, -62}, {160, 44}, "LV.2", 34);
    card.descriptionText = DarkWords("Description", &root.transform(), kCentre, {-20, 38}, {470, 56}, "", 38);
    card.amountBonusText = DarkWords("Bonus", &root.transform(), kCentre, {310, 38}, {170, 80}, "+1%", 48);
    card.amountBonusText->color = Colour(Paint::LeafDark);
    theme::BarParts bar =
        theme::ProgressBar("Fill", &root.transform(), kCentre, {-20, -45}, {470, 34}, 0, "");
    card.fillImage = bar.fill;
    // Filled draws only a part of the image, here cut off along its width, so progress is shown
    // without resizing the bar.
    card.fillImage->type = engine::Image::Type::Filled;
    card.fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    return parts;
}

void BuildSmallCard(GameObject& root) {
    auto* card = root.AddComponent<SmallAbilityController>();
    BuildCardFrame(root, *card);
    card->icon = theme::Icon("Icon", &root.transform(), kCentre, {-340, 18}, 100, "star");
    // Fits between the bar and the lock: the bar ends at x = 215, this text covers 220 to 330, and
    // the lock starts at 340.
    card->abilityLevelText =
        DarkWords("AbilityLevel", &root.transform(), kCentre, {275, -45}, {110, 50}, "1", 40);
    engine::Image* lock = theme::Icon("Lock", &root.transform(), kCentre, {370, -45}, 60, "lock");
    // This controller takes the lock as a whole object, where the big card's takes the image.
    card->lockObj = &lock->gameObject();
}

void BuildBigCard(GameObject& root) {
    auto* card = root.AddComponent<BigAbilityController>();
    CardParts parts = BuildCardFrame(root, *card);
    card->_backgroundImage = parts.back;
    // Created before the icon so that it is drawn behind it. At 130 against 100 it shows as a
    // faint rim of 15 around the icon.
    engine::Image* disc = theme::Icon("Power", &root.transform(), kCentre, {-340, 18}, 130, "star");
    card->_powerupImage = disc;
    disc->color = Colour(Paint::Sunflower, 0.45f);
    card->icon = theme::Icon("Icon", &root.transform(), kCentre, {-340, 18}, 100, "star");
    card->abilityLevelText =
        DarkWords("AbilityLevel", &root.transform(), kCentre, {275, -45}, {110, 50}, "LV.1", 36);
    card->_lockImage = theme::Icon("Lock", &root.transform(), kCentre, {370, -45}, 60, "lock");
}

// Fills the ability icon folder with theme pictures, so the sprites are found by path without
// image files. For id 3 the names are "3_1", "3_2", "bg_3" and "icon_3" after the folder; the
// first two share one picture.
void RegisterAbilitySprites() {
    const std::string folder = AbilityItemController::kIconFolder;
    // The range matches the cases of AbilityIcon; a new kind needs both.
    for (int id = 1; id <= 7; ++id) {
        const std::string_view icon = AbilityIcon(id);
        // Capturing the view by value is enough, since AbilityIcon returns views of string
        // literals, which outlive the lambda.
        auto picture = [icon] { return ThemeIcons::Load(icon); };
        engine::Resources::Register<engine::Sprite>(fmt::format("{}{}_1", folder, id), picture);
        engine::Resources::Register<engine::Sprite>(fmt::format("{}{}_2", folder, id), picture);
        engine::Resources::Register<engine::Sprite>(fmt::format("{}bg_{}", folder, id),
                                                    [] { return ThemeSprites::Rounded(); });
        engine::Resources::Register<engine::Sprite>(fmt::format("{}icon_{}", folder, id),
                                                    [] { return ThemeSprites::Disc(); });
    }
    engine::Resources::Register<engine::Sprite>(folder + "tick", [] { return ThemeIcons::Load("check"); });
    engine::Resources::Register<engine::Sprite>(kOfflinePicture, [] { return ThemeIcons::Load("cash"); });
}

void BuildAbilityPopup(GameObject& root) {
    auto* popup = DialogRoot<PlayerAbilityPopup>(root);
    constexpr Vec2 kPanel{1000, 1280};  // with its ribbon it fits a 3:4 screen
    theme::DialogParts parts = StandardDialog(root, *popup, kPanel, T("ability/title"));
    engine::Transform* body = parts.body;
    popup->levelText = DarkWords("Offered", body, {0.5f, 1}, {-200, -50}, {480, 80}, "", 52);
    theme::Icon("TokenIcon", body, {0.5f, 1}, {150, -50}, 80, "token");
    popup->abilityCoinText = DarkWords("Tokens", body, {0.5f, 1}, {300, -50}, {220, 80}, "0/0", 52);

    GameObject* view = engine::CreateUiObject("AbilityList", body);
    // The list takes its drags through its backdrop; a drag named after it scrolls it.
    engine::RectTransform& viewRect = engine::RectTransform::Of(*view);
    // Stretched over the body, less 170 at the bottom for the buttons and 145 at the top, so the
    // list follows the size of the panel.
    viewRect.SetAnchors({0, 0}, {1, 1});
    viewRect.SetOffsetMin({0, 170});
    viewRect.SetOffsetMax({0, -145});  // below the level and token row
    auto* viewBack = view->AddComponent<engine::Image>();
    viewBack->color = Colour(Paint::Sand, 0.6f);  // catches the drags of the list
    // Clips the cards to the backdrop image on the same object; without it they would be drawn
    // over the buttons and the token row while scrolling.
    view->AddComponent<engine::Mask>();
    GameObject* content = engine::CreateUiObject("Cards", &view->transform());
    engine::RectTransform& contentRect = engine::RectTransform::Of(*content);
    // Anchored along the view's top edge with the pivot at the top, so the content takes the
    // view's width and grows downwards as cards are added. A pivot in the middle would push the
    // first cards up out of view.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetOffsetMin({0, 0});
    contentRect.SetOffsetMax({0, 0});
    auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
    list->spacing = kCardGap;
    // Spare height is not shared out among the cards, so a short list stays packed.
    list->childForceExpandHeight = false;
    list->padding = {20, 20, 16, 16};
    // Sets the content's height to what the layout group asks for, which tells the scroll view how
    // far it can go. Seven cards and their six gaps need 7 * 190 + 6 * 16 = 1426 before padding,
    // more than the whole panel.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &contentRect;
    scroll->horizontal = false;
    // Despite the field's name, this is the scroll view itself.
    popup->scrollbar = scroll;
    popup->container = content;
    // The two card templates are loaded while the dialog is being built, so both paths must be
    // registered by then. The content starts empty, and the popup gets it as the container.
    popup->smallAbilityController = engine::BlueprintLibrary::Load(kSmallCardPath);
    popup->bigAbilityController = engine::BlueprintLibrary::Load(kBigCardPath);

    popup->upgrade = Clickable(theme::Button("Upgrade", body, {0.5f, 0}, {-200, 10}, {400, 140},
                                             theme::ButtonKind::Primary, T("ability/upgrade"), [] {}));
    popup->skinPopupButton =
        Clickable(theme::Button("Skins", body, {0.5f, 0}, {230, 10}, {320, 140}, theme::ButtonKind::Secondary,
                                T("ability/skins"), [] {}));
}

// ---------------------------------------------------------------- token offer, offline earnings

GemButton* GemPriceButton(const std::string& name, engine::Transform* parent, Vec2 position, Vec2 size) {
    engine::Image* face =
        theme::Button(name, parent, {0.5f, 0}, position, size, theme::ButtonKind::Gem, "000", [] {});
    auto* button = face->gameObject().AddComponent<GemButton>();
    // The text is made inside the theme's button, so it is looked up among the children, inactive
    // ones too; the last one found is kept.
    for (engine::Text* text : face->gameObject().GetComponentsInChildren<engine::Text>(true))
        button->amountText = text;
    return button;
}

// The smallest dialog: a hint, the number of tokens needed and one gem button. Closing is left to
// StandardDialog.
void BuildTokenOffer(GameObject& root) {
    auto* popup = DialogRoot<TokenOfferPopup>(root);
    theme::DialogParts parts = StandardDialog(root, *popup, {860, 760}, T("tokenoffer/title"));
    DarkWords("Hint", parts.body, {0.5f, 1}, {0, -40}, {760, 120}, T("tokenoffer/hint"), 42);
    theme::Icon("TokenIcon", parts.body, kCentre, {-110, 30}, 160, "token");
    popup->tokenNeedText = theme::Words("TokenNeed", parts.body, kCentre, {90, 30}, {240, 120}, "0", 80);
    popup->gemButton = GemPriceButton("BuyTokens", parts.body, {0, 70}, {420, 140});
}

void BuildOfflineEarning(GameObject& root) {
    auto* popup = DialogRoot<OfflineEarningPopup>(root);
    // Does not go through StandardDialog: there is no close handler, and the close button is
    // Collect, at the end of this builder.
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {900, 1000}, T("offline/title"), nullptr);
    theme::ShowSequence(root, parts.panel->transform());
    engine::Transform* body = parts.body;
    engine::Text* hint = DarkWords("Hint", body, {0.5f, 1}, {0, -60}, {800, 100}, T("offline/hint"), 44);
    // The effect goes on the object that holds the hint's text.
    hint->gameObject().AddComponent<WordWobbleEffect>();
    popup->cashIcon = theme::Icon("CashIcon", body, kCentre, {-150, 150}, 180, "cash");
    popup->cashAmount = theme::Words("CashAmount", body, kCentre, {90, 150}, {380, 130}, "+0", 88);
    // Links the cash icon's id to the path that RegisterAbilitySprites registered, so both must
    // use the same constant.
    popup->iconDataslate.iconDict[OfflineEarningPopup::kCashIconId] = kOfflinePicture;
    popup->gemButton = GemPriceButton("DoubleGems", body, {-190, 230}, {360, 140});
    DarkWords("DoubleGemsLabel", body, {0.5f, 0}, {-190, 385}, {340, 56}, T("offline/double"), 40);
    // The gem and ad offers mirror each other at x = -190 and 190. Each is 360 wide, which leaves
    // a gap of 20 between them.
    popup->adsButton = Clickable(theme::Button("DoubleAd", body, {0.5f, 0}, {190, 230}, {360, 140},
                                               theme::ButtonKind::Ad, T("offline/watch"), [] {}));
    DarkWords("DoubleAdLabel", body, {0.5f, 0}, {190, 385}, {340, 56}, T("offline/double"), 40);
    // Collecting closes the dialog, which pays.
    popup->closeButton = Clickable(theme::Button("Collect", body, {0.5f, 0}, {0, 70}, {420, 140},
                                                 theme::ButtonKind::Primary, T("offline/collect"), [] {}));
}

// ---------------------------------------------------------------- settings, world map

// A labelled switch: the on and off buttons share one place; only the one matching the
// setting shows.
void BuildSwitch(engine::Transform* body, float y, const char* label, std::string_view icon, const char* name,
                 engine::Ref<UIButton>& on, engine::Ref<UIButton>& off,
                 engine::Ref<engine::Image>& background) {
    engine::Image* row = theme::Icon(std::string(name) + "Icon", body, {0.5f, 1}, {-300, y}, 110, icon);
    (void)row;
    // The name is a prefix for the objects of the row: "Music" gives "MusicLabel", "MusicSwitch",
    // "MusicOn" and "MusicOff".
    DarkWords(std::string(name) + "Label", body, {0.5f, 1}, {-60, y}, {300, 80}, T(label), 52);
    GameObject* holder = engine::CreateUiObject(std::string(name) + "Switch", body);
    engine::RectTransform::Of(*holder).Place({0.5f, 1}, {250, y}, {260, 130});
    // The three references are the popup's own fields, filled in here. The background gets no
    // sprite at this point; BuildSettings gives the popup one for on and one for off.
    background = holder->AddComponent<engine::Image>();
    background->type = engine::Image::Type::Sliced;
    background->raycastTarget = false;
    on = Clickable(theme::Button(std::string(name) + "On", &holder->transform(), kCentre, {0, 0}, {240, 120},
                                 theme::ButtonKind::Primary, T("settings/on"), [] {}));
    // Created after the On button at the same place, so it lies on top of it for as long as both
    // are active.
    off = Clickable(theme::Button(std::string(name) + "Off", &holder->transform(), kCentre, {0, 0},
                                  {240, 120}, theme::ButtonKind::Tab, T("settings/off"), [] {}));
}

void BuildSettings(GameObject& root) {
    auto* popup = DialogRoot<SettingPopup>(root);
    theme::DialogParts parts = StandardDialog(root, *popup, {900, 1180}, T("settings/title"));
    engine::Transform* body = parts.body;
    popup->bgTurnOn = ThemeSprites::Rounded();
    popup->bgTurnOff = ThemeSprites::Panel();
    // The rows are 160 apart and a switch is 130 high, which leaves 30 between the two.
    BuildSwitch(body, -100, "settings/music", "music", "Music", popup->btnClickOnMusic,
                popup->btnClickOffMusic, popup->backGroundMusic);
    BuildSwitch(body, -260, "settings/sound", "sound", "Sound", popup->btnClickOnSound,
                popup->btnClickOffSound, popup->backGroundEffect);

    DarkWords("NameLabel", body, {0.5f, 1}, {0, -420}, {760, 70}, T("settings/innname"), 44);
    GameObject* field = engine::CreateUiObject("NameField", body);
    engine::RectTransform::Of(*field).Place({0.5f, 1}, {0, -530}, {700, 120});
    auto* fieldBack = field->AddComponent<engine::Image>();
    fieldBack->sprite = ThemeSprites::Rounded();
    fieldBack->type = engine::Image::Type::Sliced;
    fieldBack->color = Colour(Paint::Snow);
    engine::Text* typed = DarkWords("Text", &field->transform(), kCentre, {0, 0}, {640, 100}, "", 52);
    // A long name is shrunk to fit the 640 by 100 box instead of running out of the field.
    typed->resizeTextForBestFit = true;
    auto* input = field->AddComponent<engine::InputField>();
    // The input field shows what is typed through this text, so the text has to exist first.
    // PlayerNameInput then gets the field from the same object.
    input->textComponent = typed;
    field->AddComponent<PlayerNameInput>()->inputField = input;
    DarkWords("NameHint", body, {0.5f, 1}, {0, -630}, {760, 56}, T("settings/namehint"), 34);

    popup->btnRateUs = Clickable(theme::Button("RateUs", body, {0.5f, 0}, {0, 70}, {400, 130},
                                               theme::ButtonKind::Secondary, T("settings/rate"), [] {}));
}

// Each id names a tile's object and is also the id stored beside its lock in the popup's areas.
// The loop in BuildWorldMap runs to a literal 7 and indexes this array and the paints, so all
// three must change together.
constexpr const char* kAreaIds[] = {"AREA_1", "AREA_2", "AREA_3", "AREA_4", "AREA_5", "AREA_6", "AREA_7"};

void BuildWorldMap(GameObject& root) {
    auto* popup = DialogRoot<WorldMapPopup>(root);
    theme::DialogParts parts = StandardDialog(root, *popup, {1000, 1280}, T("worldmap/title"));
    engine::Transform* body = parts.body;
    constexpr Vec2 kTile{270, 230};
    constexpr Paint kTilePaints[] = {Paint::Lawn,  Paint::Mint,   Paint::Sky,  Paint::Sunflower,
                                     Paint::Blush, Paint::Violet, Paint::Honey};
    for (int i = 0; i < 7; ++i) {
        // A winding road of areas, from the bottom up; the last area alone on its row
        // crowns the map in the middle rather than leaving a corner of it empty.
        const int row = i / 3, column = (row % 2 == 0) ? i % 3 : 2 - i % 3;
        // Columns 0, 1 and 2 become -290, 0 and 290. With tiles of 270 by 230 and steps of 290 and
        // 250, the gap is 20 both ways. The last tile, index 6, would fall in column 0 but is set
        // to the middle, at (0, 730).
        const float across = i == 6 ? 0.0f : (static_cast<float>(column) - 1) * 290;
        const Vec2 at{across, 230 + static_cast<float>(row) * 250};
        GameObject* tile = engine::CreateUiObject(kAreaIds[i], body);
        engine::RectTransform::Of(*tile).Place({0.5f, 0}, at, kTile);
        auto* back = tile->AddComponent<engine::Image>();
        back->sprite = ThemeSprites::Rounded();
        back->type = engine::Image::Type::Sliced;
        back->color = Colour(kTilePaints[i]);
        back->raycastTarget = false;
        // The number shown counts from 1, in step with the ids: index 0 is AREA_1.
        theme::Words("Name", &tile->transform(), {0.5f, 1}, {0, -50}, {250, 70},
                     fmt::format("{} {}", T("worldmap/area"), i + 1), 44);
        engine::Image* lock = theme::Icon("Lock", &tile->transform(), kCentre, {0, -30}, 90, "lock");
        // Every tile gets a lock object, the first one too; the popup receives them paired with
        // their ids.
        popup->areas.push_back({kAreaIds[i], &lock->gameObject()});
    }
    popup->yourDirectionButton =
        Clickable(theme::Button("YourInn", body, {0.5f, 0}, {0, 70}, {420, 130}, theme::ButtonKind::Primary,
                                T("worldmap/yourinn"), [] {}));
}

// The class name serves as the file name under the popup folder and as the blueprint's name. The
// builder is moved into the library, which keeps it for later.
void Register(const char* popupClass, std::function<void(GameObject&)> build) {
    engine::BlueprintLibrary::Register(std::string(PopupUI::kPopupFolder) + "/" + popupClass + ".blueprint",
                                       {popupClass, std::move(build)});
}

}  // namespace

// Only registers; the dialogs themselves are built from their blueprints later. Call it before any
// of these popups or the ability sprites are asked for.
void RegisterMetaPopups() {
    RegisterAbilitySprites();
    engine::BlueprintLibrary::Register(kSmallCardPath, {"SmallAbility", BuildSmallCard});
    engine::BlueprintLibrary::Register(kBigCardPath, {"BigAbility", BuildBigCard});
    Register("PlayerAbilityPopup", BuildAbilityPopup);
    Register("TokenOfferPopup", BuildTokenOffer);
    Register("OfflineEarningPopup", BuildOfflineEarning);
    Register("SettingPopup", BuildSettings);
    Register("WorldMapPopup", BuildWorldMap);
}

}  // namespace content
