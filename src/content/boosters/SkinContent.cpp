/*
 * Supplies the skin dialog and its 3D preview. One entry point registers sprites and builder
 * functions under string paths. When a builder runs, it assembles child objects under the given
 * root and stores pointers to them in that root's controller, which is how the controller reaches
 * its widgets. The other entry point sets up a separate stage, where a camera draws into a render
 * texture held by the preview controller. The cast templates must be registered before either one
 * runs, because both loop over them on the spot.
 */
#include "content/boosters/SkinContent.h"

#include "content/boosters/BoosterContent.h"

#include <algorithm>
#include <cmath>

#include "content/cast/CastTemplates.h"
#include "content/effects/Effects.h"
#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/GemButton.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "core/ui/ZKParticleController.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/screens/PetBlueprintController.h"
#include "player/screens/PlayerSkinPopup.h"
#include "player/screens/SkinItemController.h"
#include "player/screens/SkinPreviewController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kCardPath = "UI/SkinCollection/Card";
// Used for both the card root and the grid cell. Three cards and two gaps of 24 take 798 units
// across, while four would take 1072, more than the dialog's width of 1000.
constexpr Vec2 kCardSize{250, 290};
// World position, far from the origin and well beyond the preview camera's far plane of 40.
constexpr Vec3 kStage{0, -1000, 0};
// Offset from the stage, not a world position. It lies about 4.7 units from the point the camera
// looks at.
constexpr Vec3 kCameraAt{-1.2f, 3, 4};
// Square like the 480 by 480 picture in the dialog, so the image keeps its proportions.
constexpr int kPreviewPixels = 512;

// Returns a finished string, so a builder's texts are in the language that was current when it
// ran.
std::string T(const char* term) {
    return engine::Localization::Translate(term);
}

// A rounded card face of one colour, nine-sliced.
engine::SpritePtr Face(const char* name, uint32_t hex) {
    constexpr int size = 96;
    constexpr float radius = 28;
    auto texture = std::make_shared<engine::Texture>(size, size, name);
    const engine::Color colour = engine::Color::Hex(hex);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Signed distance from the pixel centre to the rounded outline, negative inside. With
            // size 96 and radius 28, corner pixel (0, 0) has qx = qy = 27.5 and d of about 10.9,
            // so it is clear. Edge pixel (0, 48) has qx = 27.5, qy = -19.5 and d = -0.5, so it is
            // opaque.
            const float qx = std::abs(x + 0.5f - size / 2.0f) - (size / 2.0f - radius);
            const float qy = std::abs(y + 0.5f - size / 2.0f) - (size / 2.0f - radius);
            const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                            std::min(std::max(qx, qy), 0.0f) - radius;
            // Fades over one pixel across the outline for a smooth edge: d = -0.5 gives 255, d = 0
            // gives 127 and d = 0.5 gives 0.
            const auto alpha = static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255);
            // Clear pixels get the face colour too, so filtering at the edge blends in no foreign
            // tint.
            texture->SetPixel(x, y,
                              {static_cast<uint8_t>(colour.r * 255), static_cast<uint8_t>(colour.g * 255),
                               static_cast<uint8_t>(colour.b * 255), alpha});
        }
    texture->Apply();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->rect = {0, 0, size, size};
    // The border of 30 holds the whole corner arc plus 2 pixels, leaving a middle of 36 to
    // stretch. A larger radius needs a larger size, or the middle vanishes.
    sprite->border = {radius + 2, radius + 2, radius + 2, radius + 2};
    return sprite;
}

void RegisterSprites() {
    engine::Resources::Register<engine::Sprite>("UI/SkinCollection/Selected",
                                                [] { return Face("UI/SkinCollection/Selected", 0x7FD8A4); });
    engine::Resources::Register<engine::Sprite>("UI/SkinCollection/Unselect",
                                                [] { return Face("UI/SkinCollection/Unselect", 0xFFF4E0); });
    engine::Resources::Register<engine::Sprite>("UI/SkinCollection/Bonus",
                                                [] { return Face("UI/SkinCollection/Bonus", 0xFFD36B); });
    for (const CastTemplate& skin : CastTemplates::All()) {
        // Prefix test: searching from position 0 backwards can only match at the start, so "Skin/"
        // further along a path does not count.
        if (skin.path.rfind("Skin/", 0) != 0) continue;
        // Copied and then captured by value, because the registered function may run long after
        // this loop has ended.
        const std::string id = skin.name;
        engine::Resources::Register<engine::Sprite>("UI/SkinCollection/Icon/" + id,
                                                    [id] { return Portraits::Of(id); });
    }
}

// Leaves the sprite unset for the caller, and takes no raycasts, so a picture lying over a button
// does not swallow its clicks.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*object).Place(anchor, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Button, background and controller all sit on the root, so the whole card is the click area. The
// underline, the worn mark and the bonus start hidden, but the lock does not.
void BuildCard(GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<SkinItemController>();
    auto* background = root.AddComponent<engine::Image>();
    background->sprite = engine::Resources::Load<engine::Sprite>("UI/SkinCollection/Unselect");
    card->backgroundImage = background;
    card->itemButton = root.AddComponent<UIButton>();
    engine::Transform* self = &root.transform();
    // The chosen card is underlined.
    engine::Image* frame = Picture("Chosen", self, {0.5f, 0}, {0, -22}, {200, 14});
    frame->sprite = engine::Resources::Load<engine::Sprite>("UI/SkinCollection/Unselect");
    frame->color = engine::Color::Hex(0xFF8A3D);
    frame->gameObject().SetActive(false);
    card->selectObject = &frame->gameObject();
    card->skinIconImage = Picture("Icon", self, {0.5f, 0.5f}, {0, 10}, {220, 220});
    engine::Image* lock = theme::Icon("Lock", self, {0.5f, 0.5f}, {70, -85}, 80, "lock");
    card->lockObject = &lock->gameObject();
    engine::Image* worn = theme::Icon("Worn", self, {0.5f, 0.5f}, {-80, 100}, 70, "check");
    card->itemSelectedObject = &worn->gameObject();
    worn->gameObject().SetActive(false);
    // The bonus text sits two levels below the group the card shows.
    GameObject* group = engine::CreateUiObject("Bonus", self);
    engine::RectTransform::Of(*group).Place({0.5f, 0}, {0, 30}, {200, 56});
    auto* pill = screen::Panel("Pill", &group->transform(), {0.5f, 0.5f}, {0, 0}, {200, 56},
                               engine::Color::Hex(0xE0703A));
    pill->raycastTarget = false;
    card->incomeBonusText = theme::Words("Text", &pill->transform(), {0.5f, 0.5f}, {0, 0}, {190, 52}, "", 36);
    group->SetActive(false);
    // Each card pops in from nothing. OutBack overshoots full size briefly before settling at 1.
    root.AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                      .to = Vec3(1),
                                                      .from = Vec3(0),
                                                      .duration = 0.25f,
                                                      .ease = engine::Ease::OutBack,
                                                      .realTime = true});
}

void BuildSkinPopup(GameObject& root) {
    auto* popup = root.AddComponent<PlayerSkinPopup>();
    theme::DialogParts parts = DialogShell(root, *popup, {1000, 1560}, T("skin/title"));
    engine::Transform* body = parts.body;
    auto* stage = screen::Panel("Stage", body, {0.5f, 1}, {0, -20}, {560, 480}, engine::Color::Hex(0xCDEBF7));
    stage->raycastTarget = false;
    GameObject* preview = engine::CreateUiObject("Preview", &stage->transform());
    engine::RectTransform::Of(*preview).Place({0.5f, 0.5f}, {0, 0}, {480, 480});
    auto* raw = preview->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    popup->previewImage = raw;
    engine::Image* lock = theme::Icon("Locked", &stage->transform(), {1, 1}, {-60, -60}, 90, "lock");
    popup->lockSkinObj = &lock->gameObject();

    GameObject* bonus = engine::CreateUiObject("BonusInfo", body);
    // Shares its place with the "Info" line below. Nothing is hidden here, so the two overlap
    // unless one of them is switched off.
    engine::RectTransform::Of(*bonus).Place({0.5f, 1}, {0, -515}, {700, 70});
    popup->bonusPercentText =
        theme::Words("Percent", &bonus->transform(), {0.5f, 0.5f}, {0, 0}, {700, 70}, "", 46);
    popup->skinBonusObj = bonus;
    engine::Text* info = theme::Words("Info", body, {0.5f, 1}, {0, -515}, {760, 70}, T("skin/locked"), 40);
    info->outline = false;
    info->color = Palette::Color(Paint::Cocoa);
    popup->skinInformationObj = &info->gameObject();

    // Buy, Wear and Worn occupy the same rectangle as alternatives, with Abilities 20 units to
    // their right. The click callbacks are empty, and the popup receives the buttons through its
    // fields instead.
    engine::Image* buy =
        theme::Button("Buy", body, {0.5f, 1}, {-170, -605}, {340, 130}, theme::ButtonKind::Gem, "000", [] {});
    auto* gem = buy->gameObject().AddComponent<GemButton>();
    // The themed button does not return its label, so it is searched for. If there were several
    // texts, the last one found would win.
    for (engine::Text* text : buy->gameObject().GetComponentsInChildren<engine::Text>(true))
        gem->amountText = text;
    popup->buyButton = gem;
    popup->selectButton = theme::Button("Wear", body, {0.5f, 1}, {-170, -605}, {340, 130},
                                        theme::ButtonKind::Primary, T("skin/wear"), [] {})
                              ->gameObject()
                              .AddComponent<UIButton>();
    GameObject* worn = engine::CreateUiObject("Worn", body);
    engine::RectTransform::Of(*worn).Place({0.5f, 1}, {-170, -605}, {340, 130});
    theme::Icon("Check", &worn->transform(), {0, 0.5f}, {60, 0}, 80, "check");
    engine::Text* wornText =
        theme::Words("Text", &worn->transform(), {0.5f, 0.5f}, {40, 0}, {240, 100}, T("skin/worn"), 48);
    wornText->outline = false;
    wornText->color = Palette::Color(Paint::Leaf);
    popup->selectedObj = worn;
    popup->abilityButton = theme::Button("Abilities", body, {0.5f, 1}, {190, -605}, {340, 130},
                                         theme::ButtonKind::Secondary, T("skin/abilities"), [] {})
                               ->gameObject()
                               .AddComponent<UIButton>();

    GameObject* cards = engine::CreateUiObject("Cards", body);
    engine::RectTransform& rect = engine::RectTransform::Of(*cards);
    // Anchored along the bottom edge and stretched to the body's width. The offsets are measured
    // from these anchors, giving a strip from 20 to 640, or 620 high. Two rows of cards take 2 *
    // 290 + 24 = 604 of it.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetOffsetMin({0, 20});
    rect.SetOffsetMax({0, 640});
    auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCardSize;
    grid->spacing = {24, 24};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    popup->container = cards;
    // Looked up by path while the popup is being built, so the card blueprint must be registered
    // by then.
    popup->skinItemBlueprint = engine::BlueprintLibrary::Load(kCardPath);
}

}  // namespace

void RegisterSkinContent() {
    RegisterSprites();
    engine::BlueprintLibrary::Register(kCardPath, {"SkinCard", BuildCard});
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/PlayerSkinPopup.blueprint",
        {"PlayerSkinPopup", BuildSkinPopup});
}

// Needs a current world, since the pointer is dereferenced unchecked.
void BuildSkinPreview(engine::Scene& scene) {
    engine::World& world = *engine::World::Current();
    GameObject* stage = world.CreateGameObject("SkinPreview", nullptr, &scene);
    stage->transform().SetPosition(kStage);
    auto* registry = stage->AddComponent<PetBlueprintController>();
    // Blueprints are looked up once, here, so a monster registered later does not get into this
    // dictionary.
    for (const CastTemplate& monster : CastTemplates::Monsters())
        registry->monsterDict.push_back({monster.name, engine::BlueprintLibrary::Find(monster.path)});
    auto* preview = stage->AddComponent<SkinPreviewController>();
    GameObject* eye = world.CreateGameObject("PreviewCamera", &stage->transform());
    eye->transform().SetLocalPosition(kCameraAt);
    // The target is a world point, hence the added kStage. The stage and the camera must already
    // be in place, because the direction is worked out from the camera's position.
    eye->transform().LookAt(kStage + Vec3(0, 0.9f, 0));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 34;
    camera->farClipPlane = 40;
    // Zero alpha keeps the background of the picture transparent, so only the model and its
    // effects cover what lies behind it.
    camera->backgroundColor = engine::Color{0, 0, 0, 0};
    // A mask with a single bit set: the camera draws that one layer only. Whatever should appear
    // in the preview must be on it, children included, as is done for the sparkle below.
    camera->cullingMask = 1u << SkinPreviewController::kPreviewLayer;
    preview->renderTexture = engine::RenderTexture::Create(kPreviewPixels, kPreviewPixels, "SkinPreview");
    // Camera and controller share one texture, so what the camera draws is what the controller can
    // hand on.
    camera->targetTexture = preview->renderTexture;
    preview->cameraPreview = camera;
    GameObject* spot = world.CreateGameObject("SkinPos", &stage->transform());
    // Turned round, so that a model turned to -160 faces the camera.
    spot->transform().SetLocalEulerAngles({0, 180, 0});
    preview->skinPos = spot;
    GameObject& sparkle = AddEffect(*stage, "Sparkle", {.position = {0, 1, 0}});
    sparkle.SetLayerRecursively(SkinPreviewController::kPreviewLayer);
    preview->particleController = sparkle.GetComponent<ZKParticleController>();
    // Camera and model spot start switched off, so nothing is rendered until they are activated.
    // The stage itself stays active, and its controllers with it.
    eye->SetActive(false);
    spot->SetActive(false);
}

}  // namespace content
