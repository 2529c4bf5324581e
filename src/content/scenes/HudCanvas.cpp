/*
 * Assembles the HUD, the tutorial's overlay and the money effects in code, and returns the parts
 * that the scene still has to reach. RegisterHudBlueprints first puts the hands, the spot marker
 * and the fly icons into the blueprint library; BuildHud then loads them by path, both for
 * ready-made instances and as templates for the controllers. The counters and the level bar return
 * the images that flying icons head for, so they are built before the MoneyManager is wired.
 * Overlay widgets start inactive, and the tutorial components are handed them to show.
 */
#include "content/scenes/HudCanvas.h"

#include <memory>
#include <string>

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/scenes/HudButtons.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ClearOfHud.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/UIButton.h"
#include "engine/assets/Localization.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/CurrencyPresenter.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"
#include "world/money/MoneyManager.h"
#include "world/progression/CharactersMainInfomation.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// These paths are the keys of the blueprint library: registering and loading must use the same
// ones, since BuildHud dereferences what Load returns for the hands.
constexpr const char* kHandTopPath = "Tutorial/HandTop";
constexpr const char* kHandRightPath = "Tutorial/HandRight";
constexpr const char* kHandWorldPath = "Tutorial/HandWorld";
constexpr const char* kSpotMarkerPath = "Tutorial/SpotMarker";
constexpr float kWorldHandScale = 7.5f;    // what callers give world hands
constexpr float kSpotMarkerHeight = 1.5f;  // world units above the clean spot
constexpr const char* kFlyIconFolder = "UI/FlyIcons/";

// Reference units (1080 wide).
constexpr float kHandSize = 130;
constexpr float kFlyIconSize = 90;
// The counters stand 360 apart, which leaves 30 between them and 15 at each side of the 1080
// units: the left one spans -525 to -195 from the centre.
constexpr float kCounterWidth = 330;
constexpr float kBarTop = -90;         // the counters' centre line, from the top edge
// Centred in 1080 units it leaves 180 at each side, and the round button frames reach 170 in from
// the edge, so 10 stay clear.
constexpr Vec2 kBubbleSize{720, 250};  // between the button columns
constexpr float kBubbleStripWidth = 1080;
constexpr float kHandBobPixels = 26;
constexpr float kHandBobSeconds = 0.45f;
// The world marker, in its own units before the 7.5 scale of its callers.
constexpr float kMarkerBobUnits = 0.05f;
constexpr float kMoveHintBottom = 70;  // above the bottom edge, where the stick is held
constexpr float kDeskHintTop = -320;   // under the currency bar and the inn's sign
constexpr float kLevelBarTop = -430;   // under the inn sign and the desk hint
constexpr Vec2 kLevelBarSize{460, 56};
constexpr float kLevelBadgeSize = 88;
constexpr float kLevelBarSeconds = 0.3f;  // how long the fill takes to move, game time

// The alpha replaces the palette's own; it is not multiplied with it.
engine::Color Colour(Paint paint, float alpha = 1) {
    engine::Color c = Palette::Color(paint);
    c.a = alpha;
    return c;
}

// A UI hand: the drawn hand turned so that its fingertip, at the pivot, points the way.
void BuildUiHand(GameObject& root, float degrees, Vec2 bob) {
    engine::RectTransform& rect = engine::RectTransform::Of(root);
    rect.Place({0.5f, 0.5f}, {0, 0}, {kHandSize, kHandSize});
    // The picture hangs on a body of its own, so the bobbing moves the body while the root stays
    // where the tutorial puts it.
    engine::GameObject* body = engine::CreateUiObject("Hand", &root.transform());
    engine::Image* hand =
        theme::PointingHand("Image", &body->transform(), {0.5f, 0.5f}, {0, 0}, kHandSize, degrees);
    // The fingertip sits on the root's centre: the drawing hangs below (or beside) it.
    const float radians = glm::radians(degrees);
    // The offset from fingertip to the middle of the drawing, 130 * 0.45 = 58.5 units against the
    // pointing direction. At 0 degrees it is {0, -58.5}, the hand hanging below; at -90 it is
    // {-58.5, 0}, the hand to the left and pointing right.
    const Vec2 toPalm{std::sin(radians) * kHandSize * 0.45f, -std::cos(radians) * kHandSize * 0.45f};
    engine::RectTransform::Of(hand->gameObject()).SetAnchoredPosition(toPalm);
    // Swings from rest to `bob` and back without end, 0.45 s each way. It runs in real time, so
    // the hint keeps moving while game time is slowed or stopped.
    root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::LocalMove,
                                                      .to = Vec3(bob, 0),
                                                      .from = Vec3(0),
                                                      .duration = kHandBobSeconds,
                                                      .ease = engine::Ease::InOutSine,
                                                      .loops = engine::kInfiniteLoops,
                                                      .loopType = engine::LoopType::Yoyo,
                                                      .realTime = true,
                                                      .target = &body->transform()});
}

// A chunky coral arrow pointing down, its tip at the origin, bobbing in real time.
void BuildWorldHand(GameObject& root) {
    engine::World& world = *engine::World::Current();
    // As with the UI hand, the mesh sits on a child that bobs, and the root keeps the position and
    // scale its user sets.
    GameObject* body = world.CreateGameObject("Marker", &root.transform());
    MeshBuilder marker("tutorial-marker");
    // The half turn about x points the cone down, and the lift equals its height of 0.14.
    marker.Add(Cone{.radius = 0.08f, .height = 0.14f, .bevel = 0.01f, .segments = 16}, Paint::Coral,
               {.position = {0, 0.14f, 0}, .rotation = {180, 0, 0}});
    marker.Add(Cylinder{.radius = 0.032f, .height = 0.16f, .bevel = 0.008f, .segments = 12}, Paint::Coral,
               {.position = {0, 0.2f, 0}});
    marker.Add(Sphere{.radius = 0.036f}, Paint::Snow, {.position = {0, 0.29f, 0}});
    body->AddComponent<engine::MeshRenderer>(marker.Build(), std::make_shared<engine::Material>());
    // The bob is in the marker's own units and grows with the root's scale: 0.05 * 7.5 makes 0.375
    // world units.
    root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::LocalMove,
                                                      .to = Vec3(0, kMarkerBobUnits, 0),
                                                      .from = Vec3(0),
                                                      .duration = kHandBobSeconds,
                                                      .ease = engine::Ease::InOutSine,
                                                      .loops = engine::kInfiniteLoops,
                                                      .loopType = engine::LoopType::Yoyo,
                                                      .realTime = true,
                                                      .target = &body->transform()});
}

// The clean spot's marker: the world hand standing over the spot's centre.
void BuildSpotMarker(GameObject& root) {
    // Height and scale go on a child, so whoever places the root can put it right on the spot's
    // centre and need not know about either.
    GameObject* hand = engine::World::Current()->CreateGameObject("Hand", &root.transform());
    hand->transform().SetLocalPosition({0, kSpotMarkerHeight, 0});
    // A fifth smaller than the usual world hand: 7.5 * 0.8 = 6, so its bob is 0.3 world units.
    hand->transform().SetLocalScale(Vec3(kWorldHandScale * 0.8f));
    BuildWorldHand(*hand);
}

// The root itself has the icon's size, and the drawing fills it from a child.
void BuildFlyIcon(GameObject& root, const char* icon) {
    engine::RectTransform::Of(root).Place({0.5f, 0.5f}, {0, 0}, {kFlyIconSize, kFlyIconSize});
    theme::Icon("Image", &root.transform(), {0.5f, 0.5f}, {0, 0}, kFlyIconSize, icon);
}

// Builds one currency counter and attaches its presenter, a component type that must have a
// `currencyText` field. Returns the image that flying icons aim at: the counter's icon, or the
// pill itself when there is no child called "Icon".
template <typename Presenter>
engine::Image* Counter(const std::string& name, engine::Transform* bar, float x, const char* icon) {
    engine::Image* pill =
        theme::CurrencyCounter(name, bar, {0.5f, 0.5f}, {x, 0}, kCounterWidth, icon, "0", [] {});
    // The theme returns the pill's image, while the "Amount" and "Icon" children are looked up
    // from the pill's parent, so the presenter goes there too.
    engine::Transform* root = pill->transform().parent();
    auto* presenter = root->gameObject().AddComponent<Presenter>();
    if (engine::Transform* amount = root->Find("Amount"))
        presenter->currencyText = amount->gameObject().GetComponent<engine::Text>();
    engine::Transform* iconObject = root->Find("Icon");
    return iconObject ? iconObject->gameObject().GetComponent<engine::Image>() : pill;
}

// The player's level: a star badge with the level, and the experience bar beside it.
// Returns the badge, where the experience stars fly.
engine::Image* BuildLevelBar(engine::Transform* hud) {
    GameObject* root = engine::CreateUiObject("LevelBar", hud);
    // The root is as wide as bar and badge together, 460 + 88 = 548. The bar is shifted right by
    // half a badge, 44, so its right end meets the root's, 44 + 230 = 274 from the centre, and 88
    // units stay free at the left for the star.
    engine::RectTransform::Of(*root).Place({0.5f, 1}, {0, kLevelBarTop},
                                           {kLevelBarSize.x + kLevelBadgeSize, kLevelBadgeSize});
    theme::BarParts bar = theme::ProgressBar("Progress", &root->transform(), {0.5f, 0.5f},
                                             {kLevelBadgeSize / 2, 0}, kLevelBarSize, 1, "0/0");
    // A filled image shows its progress by fillAmount from 0 to 1 and keeps its full size; it
    // starts empty.
    bar.fill->type = engine::Image::Type::Filled;
    bar.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fill->fillAmount = 0;
    // Track, fill, label and badge all let touches through, as the level bar is only there to be
    // read.
    for (engine::Image* image : {bar.track, bar.fill}) image->raycastTarget = false;
    bar.label->raycastTarget = false;
    auto* progress = bar.fill->gameObject().AddComponent<Base::UI::LevelProgressController>();
    progress->progressImage = bar.fill;
    progress->progressType = Base::UI::ProgressType::LOADING;
    // The fill glides to a new value over 0.3 s instead of jumping.
    progress->SetEffectTime(kLevelBarSeconds);
    engine::Image* badge = theme::Icon("Badge", &root->transform(), {0, 0.5f}, {kLevelBadgeSize / 2, 0},
                                       kLevelBadgeSize, "star");
    badge->raycastTarget = false;
    engine::Text* level = theme::Words("Level", &badge->transform(), {0.5f, 0.5f}, {0, 0},
                                       {kLevelBadgeSize, kLevelBadgeSize}, "1", 40);
    level->raycastTarget = false;
    // One component feeds the whole group: it gets the controller that moves the fill, the fill
    // itself, and the texts for experience and level.
    auto* information = root->AddComponent<CharactersMainInfomation>();
    information->levelProgressController = progress;
    information->imgFill = bar.fill;
    information->txtExp = bar.label;
    information->txtLevel = level;
    return badge;
}

// Covers the whole parent with one colour. Unlike the decorative images here, its raycastTarget is
// not switched off, so it can catch touches meant for what lies beneath.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent, engine::Color color) {
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Stretch();
    object->AddComponent<engine::Image>()->color = color;
    return object;
}

}  // namespace

void RegisterHudBlueprints() {
    // The top hand is the first path registered below, so finding it means the set is already
    // there, and calling this again does no harm.
    if (engine::BlueprintLibrary::Find(kHandTopPath)) return;
    // Both UI hands share one builder. The bob runs away from the pointing direction, so the hand
    // draws back and returns to the target: down for the top hand, left for the right one.
    engine::BlueprintLibrary::Register(kHandTopPath, {"HandTop", [](GameObject& root) {
                                                          BuildUiHand(root, 0, {0, -kHandBobPixels});
                                                      }});
    engine::BlueprintLibrary::Register(kHandRightPath, {"HandRight", [](GameObject& root) {
                                                            BuildUiHand(root, -90, {-kHandBobPixels, 0});
                                                        }});
    engine::BlueprintLibrary::Register(kHandWorldPath, {"HandWorld", BuildWorldHand});
    engine::BlueprintLibrary::Register(kSpotMarkerPath, {"TutorialMarker", BuildSpotMarker});
    for (const char* icon : {"cash", "gem", "token", "star"})
        engine::BlueprintLibrary::Register(
            std::string(kFlyIconFolder) + icon,
            {std::string("Fly_") + icon, [icon](GameObject& root) { BuildFlyIcon(root, icon); }});
}

HudParts BuildHud(engine::Scene& scene) {
    // Must come first: the Load calls further down rely on these paths.
    RegisterHudBlueprints();
    engine::World& world = *engine::World::Current();
    HudParts parts;

    // The currency bar along the top edge.
    parts.hud = screen::Canvas("Hud", scene, 20);
    parts.hud->AddComponent<HudCover>();
    GameObject* bar = engine::CreateUiObject("CurrencyBar", &parts.hud->transform());
    engine::RectTransform::Of(*bar).Place({0.5f, 1}, {0, kBarTop}, {1080, theme::kMinTouch});
    engine::Image* cashIcon = Counter<MoneyPresenter>("Cash", &bar->transform(), -360, "cash");
    engine::Image* gemIcon = Counter<GemPresenter>("Gem", &bar->transform(), 0, "gem");
    engine::Image* tokenIcon = Counter<AbilityTokenPresenter>("Token", &bar->transform(), 360, "token");
    // Full-screen sequences hide the bar; the main-screen buttons join `gameplayUI` where they are built.
    parts.hud->AddComponent<GameplayUIController>()->hideCurrency = bar;
    // Has to follow the GameplayUIController above, because the buttons look it up on the HUD and
    // add themselves to its list.
    BuildMainScreenButtons(*parts.hud);
    engine::Image* levelBadge = BuildLevelBar(&parts.hud->transform());

    // The tutorial's widgets, over the HUD and the dialogs.
    // Over the dialogs too (the popup layer draws at 50): some steps point into a dialog.
    parts.tutorialCanvas = screen::Canvas("TutorialUI", scene, 60);
    engine::Transform* layer = &parts.tutorialCanvas->transform();
    // White at alpha 0: it cannot be seen, yet it lies over the full screen below the other
    // tutorial widgets in the layer.
    GameObject* block = FullScreen("Block", layer, engine::Color::Hex(0xFFFFFF, 0));
    block->SetActive(false);
    GameObject* mask = FullScreen("Mask", layer, Colour(Paint::Ink, 0.62f));
    GameObject* copy = engine::CreateUiObject("MaskButton", &mask->transform());
    engine::RectTransform::Of(*copy).Place({0.5f, 0.5f}, {0, 0}, {theme::kMinTouch, theme::kMinTouch});
    copy->AddComponent<engine::Image>();
    copy->AddComponent<UIButton>();
    // Takes the target's words while it stands in for it.
    GameObject* copyLabel = engine::CreateUiObject("Label", &copy->transform());
    engine::RectTransform::Of(*copyLabel).Stretch();
    // The label covers the whole button; with its raycast off, a press goes to the button's own
    // image.
    copyLabel->AddComponent<engine::Text>()->raycastTarget = false;
    mask->SetActive(false);

    GameObject* strip = engine::CreateUiObject("TutorialInformation", layer);
    engine::RectTransform& stripRect = engine::RectTransform::Of(*strip);
    // Anchored to the layer's bottom left corner with the pivot in the middle of the strip's left
    // edge, so its anchored y is the height of the bubble's centre above the bottom.
    stripRect.SetAnchors({0, 0}, {0, 0});
    stripRect.SetPivot({0, 0.5f});
    stripRect.SetSizeDelta({kBubbleStripWidth, kBubbleSize.y});
    engine::Image* bubbleEdge =
        theme::SpeechBubble("Bubble", &strip->transform(), {0.5f, 0.5f}, {0, 0}, kBubbleSize, "");
    // The theme returns the image of the bubble's edge; the text is found from that image's
    // parent. If the path is not there, the tutorial gets a null text.
    engine::Transform* bubble = bubbleEdge->transform().parent();
    engine::Text* bubbleText = nullptr;
    if (engine::Transform* text = bubble->Find("Body/Text")) {
        bubbleText = text->gameObject().GetComponent<engine::Text>();
        bubbleText->fontSize = 52;
        bubbleText->resizeTextForBestFit = true;
        // With the maximum equal to the normal size, best fit can shrink a long text but never
        // blows up a short one.
        bubbleText->resizeTextMaxSize = 52;
    }
    // Folded to zero width as well as inactive, so activating the strip alone shows nothing until
    // its x scale is raised. The pivot at the left makes it unfold to the right.
    strip->transform().SetLocalScale({0, 1, 1});
    strip->SetActive(false);

    // One ready hand of each kind waits inactive in the layer. The controller also gets the
    // blueprints, from which further copies can be made.
    GameObject* handTop = world.Instantiate(*engine::BlueprintLibrary::Load(kHandTopPath), layer);
    handTop->SetActive(false);
    GameObject* handRight = world.Instantiate(*engine::BlueprintLibrary::Load(kHandRightPath), layer);
    handRight->SetActive(false);
    GameObject* flyIn = engine::CreateUiObject("ButtonTutorial", layer);
    engine::RectTransform::Of(*flyIn).Place({0.5f, 0.5f}, {0, 0}, {theme::kMinTouch, theme::kMinTouch});
    auto* flyInImage = flyIn->AddComponent<engine::Image>();
    // The flying picture does not take touches on its way.
    flyInImage->raycastTarget = false;
    flyIn->SetActive(false);

    // A mesh, not a UI object, so it goes to the scene's root instead of the canvas. It keeps the
    // small size it was built in until its user scales it.
    GameObject* worldHand =
        world.Instantiate(*engine::BlueprintLibrary::Load(kHandWorldPath), nullptr, &scene);
    worldHand->SetActive(false);

    GameObject* controllerObject = world.CreateGameObject("TutorialController", nullptr, &scene);
    auto* tutorial = controllerObject->AddComponent<TutorialController>();
    tutorial->tapToTopUIObj = handTop;
    tutorial->tapToTopUIBlueprint = engine::BlueprintLibrary::Load(kHandTopPath);
    tutorial->tapToRightUIObj = handRight;
    tutorial->tapToRightUIBlueprint = engine::BlueprintLibrary::Load(kHandRightPath);
    tutorial->tapToTopGameObj = worldHand;
    tutorial->tapToTopGameBlueprint = engine::BlueprintLibrary::Load(kHandWorldPath);
    tutorial->maskUIObj = mask;
    tutorial->blockButtonObj = block;
    tutorial->tutorialInformationObj = strip;
    tutorial->tutorialText = bubbleText;
    tutorial->buttonTutorial = flyInImage;
    // The step texts: the keys of the steps that show their own text in the bubble.
    tutorial->tutorialTextInformation.assign(kTutorialFinished, "");
    // The list is indexed by step number, so it must have been filled with a slot for each step
    // below kTutorialFinished before single slots are written.
    tutorial->tutorialTextInformation[static_cast<int>(TutorialIndexEnum::UnlockStorage)] =
        "tutorial/storage";
    tutorial->tutorialTextInformation[static_cast<int>(TutorialIndexEnum::ClickMission)] = "tutorial/mission";
    parts.tutorial = tutorial;

    GameObject* moneyObject = world.CreateGameObject("MoneyManager", nullptr, &scene);
    auto* money = moneyObject->AddComponent<MoneyManager>();
    money->canvas = parts.hud;
    // Each currency needs a pair: the blueprint of the icon that flies and the object it flies to.
    // Cash, gems and tokens go to their counters, stars to the level badge.
    money->cashParticleImage = engine::BlueprintLibrary::Load(std::string(kFlyIconFolder) + "cash");
    money->gemParticleImage = engine::BlueprintLibrary::Load(std::string(kFlyIconFolder) + "gem");
    money->tokenParticleImage = engine::BlueprintLibrary::Load(std::string(kFlyIconFolder) + "token");
    money->cashTarget = &cashIcon->gameObject();
    money->gemTarget = &gemIcon->gameObject();
    money->tokenTarget = &tokenIcon->gameObject();
    money->starParticleImage = engine::BlueprintLibrary::Load(std::string(kFlyIconFolder) + "star");
    money->starTarget = &levelBadge->gameObject();
    parts.money = money;

    // The first step's hints: how to walk, and where to go. The scene sets the desk. They
    // stand in a layer of their own that goes with the HUD while a battle or a hatching
    // fills the screen, and comes back with each hint as the tutorial left it.
    GameObject* firstHints = engine::CreateUiObject("FirstStepHints", &parts.hud->transform());
    // Stretched over the whole HUD, so the hints anchored inside it measure from the screen's
    // edges.
    engine::RectTransform::Of(*firstHints).Stretch();
    if (auto* gameplay = parts.hud->GetComponent<GameplayUIController>())
        gameplay->gameplayUI.emplace_back(firstHints);
    GameObject* moveHint = engine::CreateUiObject("MoveHint", &firstHints->transform());
    engine::RectTransform::Of(*moveHint).Place({0.5f, 0}, {0, kMoveHintBottom}, {900, 420});
    // The same hand as the tutorial's, as an instance of its own that brings its bobbing along.
    GameObject* moveHand =
        world.Instantiate(*engine::BlueprintLibrary::Load(kHandTopPath), &moveHint->transform());
    engine::RectTransform::Of(*moveHand).SetAnchoredPosition({0, 40});
    // Enlarges the whole hand from 130 to 195 units, and its bob from 26 to 39 with it.
    moveHand->transform().SetLocalScale(Vec3(1.5f));
    // The words are looked up once, here and for the desk hint below, so Localization has to be
    // ready before BuildHud runs.
    engine::Text* moveText = theme::Words("MoveText", &moveHint->transform(), {0.5f, 0}, {0, 0}, {900, 100},
                                          engine::Localization::Translate("tutorial/move"), 56);
    (void)moveText;
    moveHint->SetActive(false);
    engine::Image* deskBack = screen::Panel("DeskHint", &firstHints->transform(), {0.5f, 1},
                                            {0, kDeskHintTop}, {700, 130}, Colour(Paint::Ink, 0.7f));
    // The panel lies over the playing field, so it must not swallow touches meant for what is
    // behind it.
    deskBack->raycastTarget = false;
    theme::Words("DeskText", &deskBack->transform(), {0.5f, 0.5f}, {0, 4}, {660, 110},
                 engine::Localization::Translate("tutorial/frontdesk"), 52);
    deskBack->gameObject().SetActive(false);
    // Shares the TutorialController's object and receives both hints while they are still hidden.
    // It goes out through `parts`, since its desk is not known here.
    auto* desk = controllerObject->AddComponent<FrontDeskTutorial>();
    desk->moveTutorial = moveHint;
    desk->textTutorial = &deskBack->gameObject();
    parts.deskTutorial = desk;
    return parts;
}

}  // namespace content
