/*
 * Builds the object trees of the puzzle's screens and fills in the fields of the components that
 * run them; the play itself is in those components. RegisterPuzzleContent ties each builder to a
 * blueprint path or popup name, and the builder later fills the root object it is given. Several
 * builders, and BuildPuzzleHud, load other blueprints by path, so the registration has to come
 * first. BuildPuzzleHud and BuildNewCustomerPresenter aren't registered: they create their objects
 * at once in the HUD or scene passed in.
 */
#include "content/sidegames/PuzzleScreens.h"

#include <string>

#include "content/models/Palette.h"
#include "content/sidegames/JigsawArt.h"
#include "content/sidegames/SidegameKit.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/LevelProgressController.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/hud/GameplayUIController.h"
#include "sidegames/puzzle/CollectionQuestObserverItem.h"
#include "sidegames/puzzle/CollectionQuestPresenter.h"
#include "sidegames/puzzle/CollectionSystem.h"
#include "sidegames/puzzle/CustomerCollectionPopup.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGame.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGameItem.h"
#include "sidegames/puzzle/MiniGameJigsawVFX.h"
#include "sidegames/puzzle/NewCustomerPopup.h"
#include "sidegames/puzzle/PuzzleButton.h"
#include "sidegames/puzzle/PuzzleGuidePopup.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGame;
using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGameItem;
using MiniGameJigsaw::Scripts::MiniGameJigsawPlayGameItemMask;
using UI::Presenter::Base::PopupUI;
using namespace sidegame;

constexpr const char* kPiecePath = "UI/Jigsaw/Piece";
constexpr const char* kSlotPath = "UI/Jigsaw/Slot";
constexpr const char* kLockedPath = "UI/Jigsaw/Locked";
constexpr const char* kCardPath = "UI/Jigsaw/CollectionCard";
constexpr const char* kQuestListenerPath = "UI/Jigsaw/QuestListener";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kBoardSide = 900;   // the board's frame, reference units
constexpr float kCardSide = 800;    // the card drawn at two units a pixel
// 2.5 pixels are 5 units at two units a pixel. With both centred, the 800 unit card would stick
// out 2.5 units on every side of the 795 unit cells; moving it right and up by 2.5 lines up their
// lower left corners.
constexpr float kCardShift = 2.5f;  // the card's 400 pixels reach 2.5 past the cells' 397.5
constexpr float kTrayHeight = 290;
// Twice the 132.5 card pixels of a cell, so it has to change together with the card's scale.
constexpr float kCellUnits = 265;  // slots lie this far apart

engine::Color Colour(Paint paint, float alpha = 1) {
    return Palette::Color(paint).WithAlpha(alpha);
}

// Needs a current world; the pointer isn't tested.
engine::World& World() {
    return *engine::World::Current();
}

// An effect that pops in over `seconds` whenever it is shown or restarted, and, given a
// hold, shrinks away again after it.
engine::TweenAnimation* Pop(GameObject& object, float to, float seconds, float hold = -1) {
    // Returns the component so that a caller can add more tweens to it or hand it on. A hold of 0
    // still shrinks the object, straight after the pop; only a negative one leaves it standing.
    auto* tweens = object.AddComponent<engine::TweenAnimation>();
    tweens->Add({.kind = engine::TweenKind::Scale,
                 .to = Vec3(to),
                 .from = Vec3(0.2f),
                 .duration = seconds,
                 .ease = engine::Ease::OutBack,
                 .realTime = true});
    // The delay has to include the pop itself. With 0.35 seconds and a hold of 0.5 the shrinking
    // begins at 0.85 and ends at 1.1.
    if (hold >= 0)
        tweens->Add({.kind = engine::TweenKind::Scale,
                     .to = Vec3(0),
                     .from = Vec3(to),
                     .duration = 0.25f,
                     .delay = seconds + hold,
                     .ease = engine::Ease::InBack,
                     .realTime = true});
    return tweens;
}

// ---------------------------------------------------------------- board templates

void BuildPiece(GameObject& root) {
    // 179 mask pixels at two units each make 358 units, the scale the card is drawn at. That is 93
    // more than the distance between cells, so the rectangles of neighbouring pieces overlap.
    engine::RectTransform::Of(root).Place(kCentre, {0, 0},
                                          {JigsawArt::kMaskPixels * 2.0f, JigsawArt::kMaskPixels * 2.0f});
    auto* image = root.AddComponent<engine::Image>();
    // No sprite is set here; the image goes to the piece component, blank and fully opaque.
    image->color = {1, 1, 1, 1};
    // Only the piece's own shape takes the finger, not the clear corners of its picture.
    image->alphaHitTestMinimumThreshold = 0.5f;
    auto* piece = root.AddComponent<MiniGameJigsawPlayGameItem>();
    piece->img = image;
}

void BuildSlot(GameObject& root) {
    // The same size as a piece, so that a piece laid at the slot's position covers it exactly.
    engine::RectTransform::Of(root).Place(kCentre, {0, 0},
                                          {JigsawArt::kMaskPixels * 2.0f, JigsawArt::kMaskPixels * 2.0f});
    auto* image = root.AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0.25f};
    // Slots fill the board, so they must let the finger through.
    image->raycastTarget = false;
    root.AddComponent<MiniGameJigsawPlayGameItemMask>()->img = image;
}

// A plain plate with a lock, used as the play component's itemBlueprintHide. It ignores touches
// and carries no component of its own beyond the pictures.
void BuildLocked(GameObject& root) {
    engine::RectTransform::Of(root).Place({0, 0.5f}, {0, 0}, {250, 250});
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Colour(Paint::Slate, 0.55f);
    back->raycastTarget = false;
    theme::Icon("Lock", &root.transform(), kCentre, {0, 0}, 110, "lock");
}

// Shows nothing: the object only carries the component. BuildPuzzleHud hands this blueprint to
// CollectionSystem as its questBlueprint.
void BuildQuestListener(GameObject& root) {
    root.AddComponent<CollectionQuestObserverItem>();
}

// ---------------------------------------------------------------- the jigsaw dialog

void BuildJigsaw(GameObject& root) {
    DialogRoot(root);
    auto* popup = root.AddComponent<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {1040, 1700}, T("puzzle/title"), [] {});
    // The dialog's own callback is empty; closing goes through the popup's closeButton. A dialog
    // may come without a close button, hence the test.
    if (parts.close) popup->closeButton = Clickable(parts.close);
    theme::ShowSequence(root, parts.panel->transform());
    engine::Transform* body = parts.body;

    // The running quest: what to do, how far, and how many pieces it gives.
    engine::Image* quest =
        Plain("Quest", body, {0.5f, 1}, {0, -20}, {960, 150}, Colour(Paint::Snow), ThemeSprites::Rounded());
    auto* presenter = quest->gameObject().AddComponent<CollectionQuestPresenter>();
    presenter->questDescription =
        DarkWords("QuestText", &quest->transform(), kCentre, {-90, 32}, {720, 60}, "", 40);
    theme::BarParts bar =
        theme::ProgressBar("QuestBar", &quest->transform(), kCentre, {-90, -32}, {700, 40}, 0, "");
    // A filled image shows a share of itself instead of changing its width, which is what the
    // controller's progressImage needs to be moved by an amount from the left or right.
    bar.fill->type = engine::Image::Type::Filled;
    bar.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* progress = bar.fill->gameObject().AddComponent<Base::UI::LevelProgressController>();
    progress->progressImage = bar.fill;
    // No time for the effect, so the bar doesn't run up to its value.
    progress->effectTime = 0;
    presenter->progressController = progress;
    theme::Icon("PieceIcon", &quest->transform(), kCentre, {340, 0}, 90, "star");
    presenter->rewardAmount =
        theme::Words("QuestReward", &quest->transform(), kCentre, {420, 0}, {90, 80}, "3", 52);
    // The popup reaches the quest strip only through this pointer.
    popup->collectionQuestPresenter = presenter;

    // The board: a wooden frame, a faint copy of the picture as a guide, the slots, the
    // pieces, and the finished card with its caption on top.
    engine::Image* frame = Plain("Board", body, {0.5f, 1}, {0, -180}, {kBoardSide + 40, kBoardSide + 40},
                                 Colour(Paint::HoneyDark), ThemeSprites::Rounded());
    engine::Image* felt = Plain("Felt", &frame->transform(), kCentre, {0, 0}, {kBoardSide, kBoardSide},
                                Colour(Paint::Honey), ThemeSprites::Rounded());
    engine::Transform* board = &felt->transform();
    // Faint lines between the cells, where the pieces meet.
    for (const float at : {-kCellUnits / 2, kCellUnits / 2}) {
        // Three cells of 265 around the centre meet at -132.5 and 132.5. The lines are 800 - 5 =
        // 795 long, three cells exactly, and so stop where the cells do.
        Plain("LineX", board, kCentre, {at, 0}, {4, kCardSide - 5}, Colour(Paint::HoneyDark, 0.5f));
        Plain("LineY", board, kCentre, {0, at}, {kCardSide - 5, 4}, Colour(Paint::HoneyDark, 0.5f));
    }
    // Slots and pieces are two layers stretched over the same board, so one position means the
    // same place in both. Children made later are drawn on top: slots, then pieces, then the
    // finished card, its caption and the effects.
    GameObject* slots = engine::CreateUiObject("Slots", board);
    engine::RectTransform::Of(*slots).Stretch();
    GameObject* pieces = engine::CreateUiObject("Pieces", board);
    engine::RectTransform::Of(*pieces).Stretch();
    engine::Image* card =
        Plain("Card", board, kCentre, {kCardShift, kCardShift}, {kCardSide, kCardSide}, {1, 1, 1, 1});
    // The finished card would hide the pieces beneath it, so it starts switched off, as does its
    // caption.
    card->gameObject().SetActive(false);
    engine::Text* caption =
        theme::Words("Capture", board, kCentre, {0, -300}, {800, 130}, T("puzzle/complete"), 96);
    // The caption lies across the board and would otherwise catch touches meant for what is below.
    caption->raycastTarget = false;
    caption->gameObject().SetActive(false);

    // The tray of pieces not yet placed, scrolled sideways.
    GameObject* tray = engine::CreateUiObject("Tray", body);
    engine::RectTransform::Of(*tray).Place({0.5f, 0}, {0, 175}, {960, kTrayHeight});
    // The mask added below cuts the content to this image's rounded shape, so both must be on the
    // same object.
    auto* trayBack = tray->AddComponent<engine::Image>();
    trayBack->sprite = ThemeSprites::Rounded();
    trayBack->type = engine::Image::Type::Sliced;
    trayBack->color = Colour(Paint::Sand);
    tray->AddComponent<engine::Mask>();
    GameObject* content = engine::CreateUiObject("TrayContent", &tray->transform());
    engine::RectTransform& contentRect = engine::RectTransform::Of(*content);
    // Anchored to the tray's left side over its full height, with the pivot on the left: when the
    // content gets wider it grows to the right and the first piece stays where it is. It begins at
    // 960, the tray's own width.
    contentRect.SetAnchors({0, 0}, {0, 1});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetOffsetMin({0, 0});
    contentRect.SetOffsetMax({960, 0});
    auto* scroll = tray->AddComponent<engine::ScrollRect>();
    scroll->content = &contentRect;
    // Sideways only; the content is as high as the tray, so there is nothing to scroll up or down.
    scroll->vertical = false;

    popup->collectionButton =
        Clickable(theme::Button("Collections", body, {0.5f, 0}, {0, 45}, {460, 120},
                                theme::ButtonKind::Secondary, T("puzzle/collections"), [] {}));

    // The hint: a hand sliding from the tray up to the board.
    engine::Image* hand = theme::PointingHand("DragHint", body, {0.5f, 0}, {-330, 250}, 150);
    // The hand lies over the piece it points at and must not take the touch that is meant to drag
    // it.
    hand->raycastTarget = false;
    // Held by the two lambdas below. The tween sits on the same object as the rect, so the pointer
    // lasts as long as it is used.
    engine::RectTransform* handRect = &engine::RectTransform::Of(hand->gameObject());
    // Starts where the hand was placed, (-330, 250), and repeats without end (-1 loops) for as
    // long as the hand is shown.
    hand->gameObject().AddComponent<engine::TweenAnimation>()->Add(
        {.kind = engine::TweenKind::AnchoredPosition,
         .to = Vec2(265, 1150),
         .from = Vec2(-330, 250),
         .duration = 1.6f,
         .ease = engine::Ease::InOutSine,
         .loops = -1,
         .realTime = true,
         .getAnchored = [handRect] { return handRect->anchoredPosition(); },
         .setAnchored = [handRect](const Vec2& v) { handRect->SetAnchoredPosition(v); }});
    hand->gameObject().SetActive(false);

    // Effects: a praise word and a burst where a piece lands, a glow over the finished
    // card, and the ring that grows over everything before the guest comes.
    GameObject& vfxObject = *engine::CreateUiObject("Effects", board);
    // Made after the card and caption, so the effects are drawn over both.
    engine::RectTransform::Of(vfxObject).Stretch();
    auto* vfx = vfxObject.AddComponent<MiniGameJigsawVFX>();
    engine::Image* burst = Plain("CorrectPiece", &vfxObject.transform(), kCentre, {0, 0}, {300, 300},
                                 Colour(Paint::Sunflower, 0.7f), ThemeSprites::Disc());
    // Pops in for 0.35 seconds, stays for 0.5 and shrinks for 0.25, so the burst is gone 1.1
    // seconds after it is shown.
    Pop(burst->gameObject(), 1, 0.35f, 0.5f);
    burst->gameObject().SetActive(false);
    // A child of the burst, so it grows and shrinks with it and needs no tween. The star is the
    // first picture; the sprites below are the ones the effect component can put in its place.
    engine::Image* word = Plain("CorrectText", &burst->transform(), kCentre, {0, 0}, {150, 150}, {1, 1, 1, 1},
                                ThemeIcons::Load("star"));
    vfx->correctPiece = &burst->gameObject();
    vfx->correctText = word;
    for (const char* icon : {"star", "heart", "check", "trophy"})
        vfx->correctWordSprites.push_back(ThemeIcons::Load(icon));
    engine::Image* glow =
        Plain("CompletedPiece", &vfxObject.transform(), kCentre, {0, 0}, {kBoardSide, kBoardSide},
              Colour(Paint::Sunflower, 0.35f), ThemeSprites::Rounded());
    // No hold is given, so the glow stays at full size until it is switched off.
    Pop(glow->gameObject(), 1, 0.5f);
    glow->gameObject().SetActive(false);
    vfx->completedPiece = &glow->gameObject();
    engine::Image* ring = Plain("ShowCustomerEffect", &vfxObject.transform(), kCentre, {0, 0}, {200, 200},
                                Colour(Paint::Snow, 0.8f), ThemeSprites::Disc());
    // Unlike the burst and the glow, the ring gets no tween here; its growth is up to the
    // component.
    ring->gameObject().SetActive(false);
    vfx->showCustomerEffect = &ring->gameObject();

    // Sits on the felt, the parent of all the board's layers. The three blueprints must already be
    // registered when this runs.
    auto* game = felt->gameObject().AddComponent<MiniGameJigsawPlayGame>();
    game->layerAddMask = slots;
    game->layerAddItem = pieces;
    // The scrolled content and not the tray itself, so that pieces put there move with the
    // scrolling.
    game->layerAddNoBoard = content;
    game->bgView = card;
    game->itemBlueprint = engine::BlueprintLibrary::Load(kPiecePath);
    game->itemBlueprintMask = engine::BlueprintLibrary::Load(kSlotPath);
    game->itemBlueprintHide = engine::BlueprintLibrary::Load(kLockedPath);
    game->jigsawVFX = vfx;
    game->captureText = caption;
    game->tutorialDragPiece = &hand->gameObject();
    popup->playGame = game;
}

// ---------------------------------------------------------------- collections

void BuildCollectionCard(GameObject& root) {
    // Has to match the cell size of the grid in BuildCollections.
    engine::RectTransform::Of(root).Place(kCentre, {0, 0}, {440, 400});
    auto* back = root.AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Colour(Paint::Snow);
    auto* card = root.AddComponent<CustomerCollectionItem>();
    // The button is on the root, so the whole card is the place to tap.
    card->itemButton = root.AddComponent<UIButton>();
    card->icon = Plain("Icon", &root.transform(), {0.5f, 1}, {0, -24}, {240, 240}, {1, 1, 1, 1});
    card->nameText = DarkWords("Name", &root.transform(), {0.5f, 0}, {0, 74}, {400, 56}, "", 44);
    theme::Icon("TipIcon", &root.transform(), {0.5f, 0}, {-50, 14}, 56, "cash");
    card->bonusText = DarkWords("Tip", &root.transform(), {0.5f, 0}, {30, 14}, {120, 56}, "0", 40);
    // As large as the card and made after the icon, the name and the tip, so it covers them. The
    // check, the new tag and the hand come later and lie above it.
    engine::Image* lock = Plain("Lock", &root.transform(), kCentre, {0, 0}, {440, 400},
                                Colour(Paint::Slate, 0.75f), ThemeSprites::Rounded());
    theme::Icon("LockIcon", &lock->transform(), kCentre, {0, 30}, 150, "lock");
    card->lockObj = &lock->gameObject();
    engine::Image* capture = theme::Icon("Captured", &root.transform(), {1, 1}, {-50, -50}, 90, "check");
    // The lock, the check, the new tag and the hand are handed over switched on; only the sparkle
    // starts hidden. The card component therefore has to set each of them for the collection it
    // shows.
    card->captureObj = &capture->gameObject();
    engine::Image* fresh = Plain("New", &root.transform(), {0, 1}, {16, -16}, {130, 60}, Colour(Paint::Coral),
                                 ThemeSprites::Rounded());
    theme::Words("NewText", &fresh->transform(), kCentre, {0, 0}, {130, 60}, T("puzzle/new"), 36);
    card->newObj = &fresh->gameObject();
    engine::Image* hand = theme::PointingHand("Hint", &root.transform(), {0.5f, 0}, {120, 40}, 120, 20);
    hand->raycastTarget = false;
    card->tutorialObj = &hand->gameObject();
    engine::Image* sparkle = Plain("Sparkle", &root.transform(), kCentre, {0, 0}, {420, 420},
                                   Colour(Paint::Sunflower, 0.45f), ThemeSprites::Disc());
    // Adds a fade to the two-tween-capable component Pop returns: the disc reaches full size after
    // 0.6 seconds and is clear after 1.2. The fade begins at 0.6, not at the image's own alpha of
    // 0.45. As it ends at 0, the object may stay switched on without being seen.
    Pop(sparkle->gameObject(), 1, 0.6f)
        ->Add({.kind = engine::TweenKind::Fade,
               .to = 0.0f,
               .from = 0.6f,
               .duration = 1.2f,
               .realTime = true,
               .getColor = [sparkle] { return sparkle->color; },
               .setColor = [sparkle](const engine::Color& c) { sparkle->color = c; }});
    sparkle->gameObject().SetActive(false);
    card->newParticleImage = &sparkle->gameObject();
}

// Makes the frame and an empty grid; the cards come from the blueprint handed to the popup as
// CustomerItem.
void BuildCollections(GameObject& root) {
    DialogRoot(root);
    auto* popup = root.AddComponent<CustomerCollectionPopup>();
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {1000, 1600}, T("puzzle/collections"), [] {});
    if (parts.close) popup->closeButton = Clickable(parts.close);
    theme::ShowSequence(root, parts.panel->transform());
    GameObject* grid = engine::CreateUiObject("Cards", parts.body);
    // Two cards and a gap take 2 * 440 + 30 = 910 of the 920 units, so a third doesn't fit in the
    // row. Three rows take 3 * 400 + 2 * 20 = 1240, the full height, which makes room for the six
    // collections.
    engine::RectTransform::Of(*grid).Place({0.5f, 1}, {0, -20}, {920, 1240});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {440, 400};
    layout->spacing = {30, 20};
    popup->collectionContainer = grid;
    popup->CustomerItem = engine::BlueprintLibrary::Load(kCardPath);
    popup->puzzleButton = Clickable(theme::Button("OpenPuzzle", parts.body, {0.5f, 0}, {0, 70}, {460, 120},
                                                  theme::ButtonKind::Primary, T("puzzle/title"), [] {}));
}

// The only button wired here is the claim button; closeButton is not set as it is in the other
// dialogs.
void BuildNewCustomer(GameObject& root) {
    DialogRoot(root);
    auto* popup = root.AddComponent<NewCustomerPopup>();
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {900, 1150}, T("puzzle/new_guest"), {});
    theme::ShowSequence(root, parts.panel->transform());
    engine::Transform* body = parts.body;
    // Made before the portrait so that it lies behind it, and 80 units larger so that it shows all
    // round.
    engine::Image* halo = Plain("Outline", body, {0.5f, 1}, {0, -10}, {560, 560},
                                Colour(Paint::Sunflower, 0.8f), ThemeSprites::Disc());
    engine::Image* portrait = Plain("Portrait", body, {0.5f, 1}, {0, -50}, {480, 480}, {1, 1, 1, 1});
    // The same image serves the popup, as its icon, and the effect below, as its effectImage:
    // whatever one of them changes on it, the other sees.
    popup->iconImage = portrait;
    popup->nameText = DarkWords("Name", body, {0.5f, 1}, {0, -590}, {800, 80}, "", 64);
    DarkWords("Joins", body, {0.5f, 1}, {0, -670}, {800, 60}, T("puzzle/joins"), 40);
    popup->claimButton = Clickable(theme::Button("Claim", body, {0.5f, 0}, {0, 50}, {460, 140},
                                                 theme::ButtonKind::Primary, T("puzzle/claim"), [] {}));
    auto* effect = root.AddComponent<NewCustomerEffect>();
    effect->effectImage = portrait;
    effect->outline = &halo->gameObject();
    auto* spin = halo->gameObject().AddComponent<engine::TweenAnimation>();
    // Punches x and y by 0.12 and leaves z alone, as the picture is flat.
    spin->Add({.kind = engine::TweenKind::PunchScale,
               .to = Vec3(0.12f, 0.12f, 0),
               .duration = 1,
               .realTime = true,
               .vibrato = 3});
    // The tween is listed here as well as sitting on the halo, so that the effect can reach it.
    effect->animations.emplace_back(spin);
    popup->effect = effect;
}

// One page of text. The Go button is given to the popup as its closeButton, so pressing it is the
// way out and no cross is wired.
void BuildGuide(GameObject& root) {
    DialogRoot(root);
    auto* popup = root.AddComponent<PuzzleGuidePopup>();
    theme::DialogParts parts =
        theme::Dialog("Dialog", &root.transform(), {900, 900}, T("puzzle/guide_title"), {});
    theme::ShowSequence(root, parts.panel->transform());
    theme::Icon("Picture", parts.body, {0.5f, 1}, {0, -40}, 220, "star");
    DarkWords("Guide", parts.body, {0.5f, 1}, {0, -290}, {780, 200}, T("puzzle/guide"), 44);
    popup->closeButton = Clickable(theme::Button("Go", parts.body, {0.5f, 0}, {0, 60}, {420, 130},
                                                 theme::ButtonKind::Primary, T("puzzle/go"), [] {}));
}

}  // namespace

// Call this before anything loads the puzzle's blueprints or opens its dialogs. The order within
// doesn't matter, since the builders and painters only run later, but BuildPuzzleHud loads the
// quest listener at once and so has to come after this call.
void RegisterPuzzleContent() {
    JigsawArt::Register();
    engine::BlueprintLibrary::Register(kPiecePath, {"Piece", BuildPiece});
    engine::BlueprintLibrary::Register(kSlotPath, {"Slot", BuildSlot});
    engine::BlueprintLibrary::Register(kLockedPath, {"Locked", BuildLocked});
    engine::BlueprintLibrary::Register(kCardPath, {"CollectionCard", BuildCollectionCard});
    engine::BlueprintLibrary::Register(kQuestListenerPath, {"PuzzleQuest", BuildQuestListener});
    RegisterPopup("MiniGameJigsaw", BuildJigsaw);
    RegisterPopup("CustomerCollectionPopup", BuildCollections);
    RegisterPopup("NewCustomerPopup", BuildNewCustomer);
    RegisterPopup("PuzzleGuidePopup", BuildGuide);
}

// Makes the round button, the quest system under it and the pieces-won effect, and returns the
// button and the system. When a GameplayUIController is found from the HUD upwards, the frame and
// not the face joins its gameplayUI list, so that the disc, the icon and the badge are hidden
// together. Without a controller the step is left out.
PuzzleHudParts BuildPuzzleHud(engine::Transform* hud, Vec2 anchor, Vec2 position) {
    PuzzleHudParts parts;
    // An icon on a round frame, its parent, as the HUD's other main-screen buttons.
    GameObject* frame =
        engine::CreateUiObject(std::string(NewCustomerPopup::kPuzzleButtonName) + "Frame", hud);
    engine::RectTransform::Of(*frame).Place(anchor, position, {150, 150});
    // From here on `position` marks the middle of the disc, whatever corner `anchor` names.
    engine::RectTransform::Of(*frame).SetPivot(kCentre);
    auto* disc = frame->AddComponent<engine::Image>();
    disc->sprite = ThemeSprites::Disc();
    disc->color = Colour(Paint::Leaf, 0.92f);
    // Taps belong to the face, which carries the button; the wider rim around it doesn't answer.
    disc->raycastTarget = false;
    GameObject* face = engine::CreateUiObject(NewCustomerPopup::kPuzzleButtonName, &frame->transform());
    engine::RectTransform::Of(*face).Place(kCentre, {0, 0}, {130, 130});
    auto* icon = face->AddComponent<engine::Image>();
    icon->sprite = ThemeIcons::Load("star");
    icon->preserveAspect = true;
    auto* button = face->AddComponent<PuzzleButton>();
    button->buttonImage = icon;
    engine::Image* dot = theme::Badge(&face->transform(), "!");
    // The badge starts hidden; the button holds it as its notificationObject.
    dot->gameObject().SetActive(false);
    button->notificationObject = &dot->gameObject();
    parts.button = face;

    GameObject* chain = engine::CreateUiObject("CollectionSystem", hud);
    engine::RectTransform::Of(*chain).Place(anchor, position + Vec2(0, -150), {300, 120});
    auto* system = chain->AddComponent<CollectionSystem>();
    system->questBlueprint = engine::BlueprintLibrary::Load(kQuestListenerPath);
    // The pieces-won effect: a star and the count pop up under the button.
    GameObject* won = engine::CreateUiObject("PiecesWon", hud);
    engine::RectTransform::Of(*won).Place(anchor, position + Vec2(60, -150), {260, 110});
    // Pops in for 0.4 seconds, holds for 1.4 and shrinks away, gone after 2.05. The system keeps
    // the tween component and reaches the object through it.
    system->piecesObject = Pop(*won, 1, 0.4f, 1.4f);
    engine::Image* star = theme::Icon("Piece", &won->transform(), kCentre, {-60, 0}, 90, "star");
    // A second component on the star alone: it rocks about z while the parent scales, so the count
    // beside it stays upright.
    system->puzzleObject = star->gameObject().AddComponent<engine::TweenAnimation>();
    system->puzzleObject->Add({.kind = engine::TweenKind::PunchRotation,
                               .to = Vec3(0, 0, 30),
                               .duration = 0.75f,
                               .realTime = true});
    system->amountText = theme::Words("Amount", &won->transform(), kCentre, {50, 0}, {120, 90}, "0", 64);
    won->SetActive(false);
    // Switched off only after its fields are filled in. The button gets the object, and so can
    // switch it on.
    chain->SetActive(false);
    button->collectionSystem = chain;
    parts.collectionSystem = chain;
    // The button goes with the HUD when a full-screen sequence hides it.
    if (auto* gameplay = hud->gameObject().GetComponentInParent<GameplayUIController>())
        gameplay->gameplayUI.emplace_back(frame);
    return parts;
}

// Puts two objects at the top level of `scene`: the presenter at `at` and a bare marker at
// `target`. The marker isn't a child of the presenter, so moving the presenter leaves the goal
// where it is. Needs a current world.
GameObject& BuildNewCustomerPresenter(engine::Scene& scene, Vec3 at, Vec3 target) {
    GameObject& presenter = *World().CreateGameObject("NewCustomerPresenter", nullptr, &scene);
    presenter.transform().SetPosition(at);
    auto* show = presenter.AddComponent<NewCustomerPresenter>();
    GameObject* goal = World().CreateGameObject("NewCustomerTarget", nullptr, &scene);
    goal->transform().SetPosition(target);
    show->target = goal;
    return presenter;
}

}  // namespace content
