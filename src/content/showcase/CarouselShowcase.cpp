/*
 * Builds two rings of tappable figures and a view that travels between them. The carousel
 * controller decides which ring is in use; a component on the view reads that choice after each
 * update, moves the camera and both arrows to match, and writes the caption. Rings, paths and name
 * lists are parallel by index, so they must be filled in the same order. One shared string carries
 * the last tapped name from the figures to the caption. The interface buttons and the arrows act
 * through the controller and never move the view themselves.
 */
#include "content/showcase/CarouselShowcase.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/cast/CharacterRig.h"
#include "content/cast/Species.h"
#include "content/cast/SpeciesBook.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/Shapes.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeWidgets.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/effects/AutoScalerCanvas.h"
#include "screens/kit/CircleExpositor.h"
#include "screens/kit/CircleViewController.h"
#include "screens/kit/GetBounds.h"
#include "screens/kit/SpiralEffect.h"
#include "screens/kit/WorldButton.h"

namespace content {
namespace {

using Base::UI::CircleExpositor;
using Base::UI::CircleItem;
using Base::UI::CircleViewController;
using Base::UI::WorldButton;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kFiguresPerRing = 6;
constexpr float kRingRadius = 2.6f;
constexpr float kRingSpacing = 4;  // the rings' own heights; their figures stand twice as high
// Added to the ring's radius, this puts the view 2.6 + 9.4 = 12 in front of the ring's centre.
constexpr float kViewBack = 9.4f;  // from the front figure to the camera
constexpr float kViewHeight = 2.4f;
constexpr float kViewTilt = 10;
constexpr float kViewGlideSeconds = 0.6f;
constexpr float kHopPower = 0.9f;
constexpr float kHopSeconds = 0.45f;
constexpr int kSparkles = 10;

engine::World& World() {
    return *engine::World::Current();
}

// A figure on a ring: its name for the caption, and a hop when tapped.
class RingFigure : public CircleItem {
  public:
    std::string label;
    std::shared_ptr<std::string> lastTapped;
    void OnClickItem() override {
        CircleItem::OnClickItem();
        // Noted before the checks below, so a tap during a hop still reaches the caption although
        // no second hop starts.
        if (lastTapped) *lastTapped = label;
        if (hop_.IsPlaying() || transform().children().empty()) return;
        // The first child is the figure's body, which is made before the stand. Only it jumps,
        // while the slot stays where the ring has put it and the stand stays on the ground.
        engine::Transform& body = *transform().children().front();
        // Jumps to local zero, where the body already rests, so it comes down on its own stand.
        // Starting again in mid-air would measure the jump from a raised position, hence the check
        // for a running hop.
        hop_ = engine::Tweens::LocalJump(body, Vec3(0), kHopPower, 1, kHopSeconds);
    }

  private:
    engine::Tween hop_;
};

// Keeps the view on the ring in use and says which figure stands in front.
class RingView : public engine::Component {
  public:
    engine::Ref<CircleViewController> controller;
    engine::Ref<engine::Text> caption;
    // One list per ring, in the order of the controller's rings, and in each list one name per
    // figure in the order of the ring's items; the caption indexes both without a check.
    std::vector<std::vector<std::string>> names;
    std::shared_ptr<std::string> lastTapped;

    void LateUpdate() override {
        if (!controller) return;
        const int ring = controller->GetCurrExpositor();
        // Level with the ring in depth, wherever the ring and its controller left it.
        if (ring < static_cast<int>(controller->expositors.size()))
            if (const CircleExpositor* shown = controller->expositors[static_cast<size_t>(ring)].Get()) {
                const Vec3 at = transform().position();
                // Only the depth changes here: x and y are passed through, so this doesn't disturb
                // a glide in progress. With the ring at z 0 the view stands at -12.
                transform().SetPosition(
                    {at.x, at.y, shown->transform().position().z - kRingRadius - kViewBack});
            }
        // The view starts at height 0, which is also ring 0's figure height, so opening on the
        // first ring causes no glide.
        if (ring != shownRing_) {
            shownRing_ = ring;
            // A glide still running would go on writing the height beside the new one, so it is
            // stopped first. The new one sets out from the height reached so far, which keeps a
            // quick change of rings free of jumps.
            glide_.Kill();
            glide_ = engine::Tweens::To(
                         *this, [this] { return transform().position().y; },
                         [this](float y) {
                             // The position is read afresh at each step, because the depth may
                             // have been changed since the glide began.
                             const Vec3 at = transform().position();
                             transform().SetPosition({at.x, y, at.z});
                         },
                         FigureHeight(ring), kViewGlideSeconds)
                         .SetEase(engine::Ease::InOutSine);
        }
        if (!caption || ring >= static_cast<int>(controller->expositors.size())) return;
        const CircleExpositor* expositor = controller->expositors[static_cast<size_t>(ring)].Get();
        // An empty ring has no front figure to name, and index 0 would then point past its names,
        // so the caption keeps its last text.
        if (!expositor || expositor->Count() == 0) return;
        const int front = FrontIndex(*expositor);
        // The index counts from 0 and the caption from 1: the third of six figures has index 2 and
        // reads "3 of 6".
        std::string line = fmt::format("In front: {} ({} of {})",
                                       names[static_cast<size_t>(ring)][static_cast<size_t>(front)],
                                       front + 1, expositor->Count());
        if (lastTapped && !lastTapped->empty()) line += fmt::format("  -  {} hopped", *lastTapped);
        caption->text = line;
    }

    // Ring 1 stands at 4, but its figures are at 2 * 4 * 1 = 8, and the view must follow the
    // figures.
    static float FigureHeight(int ring) { return 2 * kRingSpacing * static_cast<float>(ring); }

  private:
    int shownRing_ = 0;
    engine::Tween glide_;

    // The figure nearest the camera (the ring turns toward its aim, so this follows it).
    static int FrontIndex(const CircleExpositor& expositor) {
        int best = 0;
        float nearest = 1e9f;
        for (int i = 0; i < expositor.Count(); ++i) {
            const CircleItem* item = expositor.Items()[static_cast<size_t>(i)].Get();
            if (!item) continue;
            const float z = item->transform().position().z;
            if (z < nearest) {
                nearest = z;
                best = i;
            }
        }
        return best;
    }
};

GameObject* Drawn(const std::string& name, MeshBuilder& mesh, engine::Transform* parent, engine::Scene& scene,
                  Vec3 at) {
    GameObject* object = World().CreateGameObject(name, parent, &scene);
    object->transform().SetLocalPosition(at);
    object->AddComponent<engine::MeshRenderer>(mesh.Build(), CharacterRig::Painted());
    return object;
}

// A ring of figures on their stands, laid out by the ring when it starts.
CircleExpositor* Ring(engine::Scene& scene, const std::string& name, const std::vector<std::string>& paths,
                      const std::vector<std::string>& labels, int index,
                      std::shared_ptr<std::string> lastTapped) {
    GameObject* ringObject = World().CreateGameObject(name, nullptr, &scene);
    // Where the controller puts it too, so the ring reads its height the same either way.
    ringObject->transform().SetPosition({0, kRingSpacing * static_cast<float>(index), 0});
    for (size_t i = 0; i < paths.size(); ++i) {
        GameObject* slot = World().CreateGameObject("Slot" + labels[i], &ringObject->transform(), &scene);
        auto* figure = slot->AddComponent<RingFigure>();
        figure->label = labels[i];
        figure->lastTapped = lastTapped;
        auto* box = slot->AddComponent<engine::BoxCollider>();
        box->SetSize({1.3f, 2.2f, 1.3f});
        // Half the height of 2.2, so the tap area runs from the slot's origin at the feet up to
        // 2.2.
        box->SetCenter({0, 1.1f, 0});
        GameObject* body = nullptr;
        if (const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(paths[i]))
            body = World().Instantiate(*blueprint, &slot->transform(), &scene);
        // A figure whose template isn't found is left out, but its slot, label and stand remain,
        // so the ring keeps its count and the names stay in step.
        if (body) {
            body->SetName(labels[i]);
            body->transform().SetLocalPosition(Vec3(0));
        }
        MeshBuilder stand("stand");
        stand.Add(Cylinder{.radius = 0.75f, .height = 0.16f, .segments = 20},
                  i % 2 ? Paint::Violet : Paint::Coral, {.position = {0, -0.08f, 0}});
        Drawn("Stand", stand, &slot->transform(), scene, Vec3(0));
    }
    auto* expositor = ringObject->AddComponent<CircleExpositor>();
    expositor->radius = kRingRadius;
    expositor->rotateSpeed = 6;
    expositor->_type = Base::UI::CircleExpositorType::InitialChildren;
    return expositor;
}

// An arrow in the world that turns the ring: it swells while pressed.
WorldButton* Arrow(engine::Scene& scene, engine::Transform* view, const std::string& name, float side) {
    MeshBuilder mesh("arrow");
    mesh.Add(Cylinder{.radius = 0.3f, .height = 0.08f, .segments = 24}, Paint::Snow,
             {.rotation = {90, 0, 0}});
    mesh.Add(Cone{.radius = 0.18f, .height = 0.36f, .segments = 3}, Paint::VioletDark,
             {.position = {-side * 0.16f, 0, -0.06f}, .rotation = {0, 0, -90 * side}});
    // Placed relative to the view, so it travels along from ring to ring. At depth 7 the camera's
    // centre line has dropped to about 2.4 - 7 * tan 10 = 1.17, so at -0.15 the arrow appears
    // below the middle of the screen.
    GameObject* arrow = Drawn(name, mesh, view, scene, {side * 1.25f, -0.15f, 7});
    // The same tilt as the camera's, so the disc faces it squarely.
    arrow->transform().SetLocalEulerAngles({kViewTilt, 0, 0});
    auto* box = arrow->AddComponent<engine::BoxCollider>();
    box->SetSize({0.7f, 0.7f, 0.3f});
    auto* swell = arrow->AddComponent<engine::TweenAnimation>();
    swell->Add({.kind = engine::TweenKind::Scale,
                .to = Vec3(1.25f),
                .from = Vec3(1),
                .duration = 0.08f,
                .autoplay = false});
    auto* button = arrow->AddComponent<WorldButton>();
    // A little longer than the 0.08 seconds of the swell above.
    button->delayTime = 0.12f;
    return button;
}

// Sparkles that spiral into the middle of the bay behind the rings.
void Whirl(engine::Scene& scene) {
    GameObject* whirl = World().CreateGameObject("Whirl", nullptr, &scene);
    whirl->AddComponent<SpiralEffect>()->rotateAngle = 0.6f;
    whirl->GetComponent<SpiralEffect>()->timeOffset = 0.05f;
    for (int i = 0; i < kSparkles; ++i) {
        MeshBuilder gem("sparkle");
        gem.Add(IcoSphere{.radius = 0.5f}, i % 2 ? Paint::Sunflower : Paint::Sky);
        // Ten sparkles stand 36 degrees apart. Their reach cycles through 14, 16 and 18 and their
        // height through 3 to 6, so no two share both: number 4 is at 144 degrees, reach 16 and
        // height 3.
        const float angle = 6.2831853f * static_cast<float>(i) / kSparkles;
        const float reach = 14 + 2.0f * static_cast<float>(i % 3);
        GameObject* sparkle =
            Drawn(fmt::format("Sparkle{}", i), gem, &whirl->transform(), scene,
                  {reach * std::cos(angle), 3 + static_cast<float>(i % 4), reach * std::sin(angle)});
        sparkle->AddComponent<engine::BoxCollider>()->SetSize(Vec3(1));
    }
}

void BuildCarouselShowcase(engine::Scene& scene) {
    // The figures read their looks from the tables.
    GameObject* holders = World().CreateGameObject("Holders", nullptr, &scene);
    holders->AddComponent<DataConfigLoader>();
    holders->AddComponent<GameDataController>();
    GameObject* sun = World().CreateGameObject("Sun", nullptr, &scene);
    sun->transform().SetEulerAngles({50, 20, 0});
    sun->AddComponent<engine::Light>();

    // Faced toward the camera, which looks along +z at the front of the rings.
    CircleItem::lookAtZ = {0, 0, -1};
    auto lastTapped = std::make_shared<std::string>();
    std::vector<std::string> guestPaths, guestNames, petPaths, petNames;
    // Paired by position with the numbered customer templates: "Bunny" captions Customer_1 and
    // "Duck" Customer_6.
    const char* guestLabels[kFiguresPerRing] = {"Bunny", "Cat", "Bear", "Fox", "Pig", "Duck"};
    for (int i = 0; i < kFiguresPerRing; ++i) {
        guestPaths.push_back(fmt::format("Customers/Customer_{}", i + 1));
        guestNames.emplace_back(guestLabels[i]);
    }
    for (const Species& pet : SpeciesBook::Pets()) {
        // Takes the first six pets at most; with fewer, the ring is simply smaller, as paths and
        // names grow together.
        if (static_cast<int>(petPaths.size()) == kFiguresPerRing) break;
        petPaths.push_back("Monsters/" + pet.id);
        std::string name = pet.kind.empty() ? pet.id : pet.kind;
        // toupper is defined only for values that fit an unsigned char, so a plain char that may
        // be negative is converted first.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        petNames.push_back(name);
    }
    // The order counts: the index passed to each ring sets its height, and its place in this list
    // is the number the controller reports and the name lists are looked up by.
    std::vector<engine::Ref<CircleExpositor>> rings = {
        Ring(scene, "Guests", guestPaths, guestNames, 0, lastTapped),
        Ring(scene, "Pets", petPaths, petNames, 1, lastTapped)};
    Whirl(scene);

    // The view: the camera and the two arrows move together from ring to ring.
    GameObject* view = World().CreateGameObject("View", nullptr, &scene);
    view->transform().SetPosition({0, 0, -kRingRadius - kViewBack});
    GameObject* cameraObject = World().CreateGameObject("Main Camera", &view->transform(), &scene);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, kViewHeight, 0});
    // Tilted down by 10 degrees from 2.4 up, the centre line falls by about 1.66 over the 9.4 to
    // the front figure and meets it some 0.74 above its feet.
    cameraObject->transform().SetLocalEulerAngles({kViewTilt, 0, 0});
    auto* lens = cameraObject->AddComponent<engine::Camera>();
    lens->fieldOfView = 50;
    lens->farClipPlane = 200;
    lens->backgroundColor = Color::Hex(0xBFE3F2);
    WorldButton* previous = Arrow(scene, &view->transform(), "TurnLeft", -1);
    WorldButton* next = Arrow(scene, &view->transform(), "TurnRight", 1);

    GameObject* canvas = screen::Canvas("CarouselUi", scene, 10);
    canvas->AddComponent<AutoScalerCanvas>();
    engine::Transform* ui = &canvas->transform();
    screen::Panel("Header", ui, {0.5f, 1}, {0, -110}, {1000, 190}, Color::Hex(0x2E2A45, 0.8f));
    // The outline title sits a little below and behind the title, as its shadow.
    engine::Text* outline = screen::Label("TitleOutline", ui, {0.5f, 1}, {4, -89}, {900, 100}, "", 60,
                                          Color::Hex(0x15122A), false);
    engine::Text* title =
        screen::Label("Title", ui, {0.5f, 1}, {0, -85}, {900, 100}, "", 60, Color::Hex(0xFFD75E), false);
    engine::Text* caption = screen::Label("Caption", ui, {0.5f, 1}, {0, -165}, {960, 56}, "", 40);
    theme::Words("Hint", ui, {0.5f, 0}, {0, 330}, {960, 60}, "Tap an arrow to turn, a figure to make it hop",
                 40);

    GameObject* controllerObject = World().CreateGameObject("Carousel", nullptr, &scene);
    auto* controller = controllerObject->AddComponent<CircleViewController>();
    controller->expositors = rings;
    controller->expositorsTitle = title;
    controller->expositorsTitleOutline = outline;
    controller->previous = previous;
    controller->next = next;
    // Must be the spacing the rings were placed with, since the view's height is worked out from
    // the same constant.
    controller->expositorDistance = kRingSpacing;
    engine::Ref<CircleViewController> controllerRef = controller;
    // The buttons ask for a step, not for a given ring: -1 leads from the pets (1) to the guests
    // (0) and 1 the other way. Their labels therefore fit only this order of two rings.
    theme::Button("RingUp", ui, {0.5f, 0}, {-230, 170}, {400, 130}, theme::ButtonKind::Secondary, "Guests",
                  [controllerRef] {
                      if (controllerRef) controllerRef->ChangeExpositor(-1);
                  });
    theme::Button("RingDown", ui, {0.5f, 0}, {230, 170}, {400, 130}, theme::ButtonKind::Secondary, "Pets",
                  [controllerRef] {
                      if (controllerRef) controllerRef->ChangeExpositor(1);
                  });

    auto* ringView = view->AddComponent<RingView>();
    ringView->controller = controller;
    ringView->caption = caption;
    ringView->names = {guestNames, petNames};
    ringView->lastTapped = lastTapped;

    // Logs the size of each ring as a whole.
    auto* sizes = controllerObject->AddComponent<GetBounds>();
    for (const auto& ring : rings) sizes->targetObjects.emplace_back(&ring->gameObject());
}

}  // namespace

// Registering only stores the builder under the scene's name; nothing is created until the scene
// is opened.
void RegisterCarouselShowcaseScene() {
    engine::SceneManager::Register(kCarouselShowcaseScene, BuildCarouselShowcase);
}

}  // namespace content
