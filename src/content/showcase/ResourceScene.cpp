/*
 * Builds a playable scene in which buttons announce resources and send icons flying to collection
 * points. Registration first stores sprites and two blueprints under string keys, and the scene
 * builder then loads the blueprints by those same keys. The builder wires the presenters by
 * filling their public fields: the shelf gets its points, the list its cell blueprint and row, the
 * card its image and texts. A tap then drives two separate paths, a notification carrying the
 * resource name and a flight started on the collect controller.
 */
#include "content/showcase/ResourceScene.h"

#include <string>

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/bus/ObjectPool.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/screens/resources/PointCollectResources.h"
#include "player/screens/resources/ResourceCollectController.h"
#include "player/screens/resources/ResourceCollectionPresenter.h"
#include "player/screens/resources/ResourceIcons.h"
#include "player/screens/resources/ResourcePresenter.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace res = Controller::V2::Resources;

// Both keys are used twice, at registration and at load, so a key changed in one place alone would
// leave a blueprint unfound.
constexpr const char* kFlyingIcon = "UI/ResourceFly";
constexpr const char* kListedResource = "UI/ResourceListed";
constexpr float kPointSize = 150;
constexpr float kListedSize = 130;

// Pairs a resource id with the theme icon that stands for it.
struct IconOf {
    const char* resource;
    const char* icon;
};
// An id missing here gets no sprite registered by this scene. Note that Heroes is drawn with the
// flag icon, so the two names need not match.
constexpr IconOf kIcons[] = {{"Star", "star"}, {"Heart", "heart"}, {"Trophy", "trophy"}, {"Heroes", "flag"}};

// Dereferences the current world without a check, so it may be called only while a world exists,
// as during a scene build.
engine::World& World() {
    return *engine::World::Current();
}

// Writes how many resources the list has grown presenters for into its title.
class SeenCounter : public engine::Component {
  public:
    engine::Ref<res::ResourceCollectionPresenter> list;
    engine::Ref<engine::Text> title;

    // Polls the list every frame instead of listening for changes. Both references are tested
    // because either object may be destroyed before this component.
    void Update() override {
        if (list && title) title->text = fmt::format("Resources seen: {}", list->resources.size());
    }
};

void RegisterResourceAssets() {
    for (const IconOf& entry : kIcons) {
        // The loader below captures its own string, so it does not depend on the loop variable
        // once registration has returned.
        const std::string icon = entry.icon;
        engine::Resources::Register<engine::Sprite>(std::string(res::kResourceIconFolder) + entry.resource,
                                                    [icon] { return ThemeIcons::Load(icon); });
    }
    engine::BlueprintLibrary::Register(kFlyingIcon,
                                       {"ResourceFly", [](GameObject& root) {
                                            // Flying icons do not take part in raycasts, so they
                                            // cannot swallow a tap meant for a button they pass
                                            // over.
                                            engine::RectTransform::Of(root).SetSizeDelta({90, 90});
                                            root.AddComponent<engine::Image>()->raycastTarget = false;
                                        }});
    engine::BlueprintLibrary::Register(
        kListedResource, {"ResourceListed", [](GameObject& root) {
                              // The cell is a disc of 130 with an icon of 91 (130 * 0.7) inside
                              // it. The presenter is given the inner image, so a change of
                              // resource replaces the icon and leaves the disc alone.
                              engine::RectTransform::Of(root).SetSizeDelta({kListedSize, kListedSize});
                              auto* slot = root.AddComponent<engine::Image>();
                              slot->sprite = ThemeSprites::Disc();
                              slot->color = Palette::Color(Paint::SkyDark);
                              GameObject* icon = engine::CreateUiObject("Icon", &root.transform());
                              engine::RectTransform::Of(*icon).Place(
                                  {0.5f, 0.5f}, {0, 0}, {kListedSize * 0.7f, kListedSize * 0.7f});
                              auto* image = icon->AddComponent<engine::Image>();
                              image->preserveAspect = true;
                              // The inner icon ignores raycasts, while the disc behind it keeps
                              // its default setting.
                              image->raycastTarget = false;
                              root.AddComponent<res::ResourcePresenter>()->resourceImage = image;
                          }});
}

// A collection point: a round slot with its resource's icon, named after the resource.
GameObject& AddPoint(GameObject& parent, const std::string& resource, Vec2 position) {
    // The object's name is the plain resource id; the icon and label add a suffix so that neither
    // shares that name.
    engine::Image* slot = screen::Panel(resource, &parent.transform(), {0.5f, 0.5f}, position,
                                        {kPointSize, kPointSize}, Palette::Color(Paint::Cream));
    engine::Image* icon =
        screen::Icon(resource + "Icon", &slot->transform(), {0.5f, 0.5f}, {0, 0}, kPointSize * 0.7f, "star");
    // Replaces the star that the icon was created with by the sprite registered for this resource.
    icon->sprite = res::ResourceIcon(resource);
    screen::Label(resource + "Name", &slot->transform(), {0.5f, 0}, {0, -30}, {220, 50}, resource, 34);
    return slot->gameObject();
}

void BuildResourceScene(engine::Scene& scene) {
    World().CreateGameObject("Pool", nullptr, &scene)->AddComponent<ObjectPool>();
    World().CreateGameObject("Main Camera", nullptr, &scene)->AddComponent<engine::Camera>();
    GameObject* screen = screen::Canvas("Resources", scene, 10);
    screen::Panel("Backdrop", &screen->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920},
                  Palette::Color(Paint::Sky));

    engine::Image* shelf = screen::Panel("Points", &screen->transform(), {0.5f, 1}, {0, -230}, {1000, 300},
                                         Palette::Color(Paint::SkyDark));
    screen::Label("PointsTitle", &shelf->transform(), {0.5f, 1}, {0, -40}, {900, 60}, "Collected into", 40);
    auto* points = shelf->gameObject().AddComponent<res::PointCollectResources>();
    // There is no point named Trophy, although one of the buttons below collects trophies; that
    // button exercises the case of a resource without a point of its own.
    points->resources = {&AddPoint(shelf->gameObject(), "Star", {-300, -20}),
                         &AddPoint(shelf->gameObject(), "Heart", {0, -20}),
                         &AddPoint(shelf->gameObject(), "Heroes", {300, -20})};

    engine::Image* list = screen::Panel("Seen", &screen->transform(), {0.5f, 1}, {0, -560}, {1000, 260},
                                        Palette::Color(Paint::Cream));
    engine::Text* seenTitle = screen::Label("SeenTitle", &list->transform(), {0.5f, 1}, {0, -40}, {900, 60},
                                            "Resources seen: 0", 40, Palette::Color(Paint::Ink), false);
    GameObject* row = engine::CreateUiObject("Row", &list->transform());
    engine::RectTransform::Of(*row).Place({0.5f, 0.5f}, {0, -30}, {940, kListedSize});
    // The row is 940 wide. Six cells of 130 with five gaps of 30 take 930 and fit; a seventh would
    // need 1090 and run past both ends, since the cells are centred.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 30;
    // With control and expansion off, the layout only positions the cells, and each keeps the size
    // its blueprint gave it.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* seen = list->gameObject().AddComponent<res::ResourceCollectionPresenter>();
    // The blueprint must already be registered under this key, which RegisterResourceScene does
    // before the scene can be built.
    seen->resourceBlueprint = engine::BlueprintLibrary::Load(kListedResource);
    seen->resourceContainer = row;
    auto* counter = list->gameObject().AddComponent<SeenCounter>();
    counter->list = seen;
    counter->title = seenTitle;

    engine::Image* card = screen::Panel("Needs", &screen->transform(), {0.5f, 0.5f}, {0, -150}, {620, 220},
                                        Palette::Color(Paint::Mint));
    screen::Label("NeedsTitle", &card->transform(), {0.5f, 1}, {0, -40}, {560, 60}, "An upgrade needs", 40);
    GameObject* needIcon = engine::CreateUiObject("NeedIcon", &card->transform());
    engine::RectTransform::Of(*needIcon).Place({0.5f, 0.5f}, {-120, -30}, {110, 110});
    auto* needImage = needIcon->AddComponent<engine::Image>();
    needImage->preserveAspect = true;
    auto* needs = card->gameObject().AddComponent<res::ResourceNeededPresenter>();
    needs->resourceImage = needImage;
    needs->amountText =
        screen::Label("NeedAmount", &card->transform(), {0.5f, 0.5f}, {30, -30}, {160, 100}, "", 72);
    needs->resourceText =
        screen::Label("NeedName", &card->transform(), {0.5f, 0.5f}, {190, -30}, {160, 60}, "", 40);
    // Comes after the image and both texts are assigned, so that the presenter has somewhere to
    // write. The 10 is the amount of one need and the 3 is passed beside it.
    needs->Initialize({.resourceId = "Star", .amount = 10}, 3);

    GameObject* effects = World().CreateGameObject("ResourceEffects", nullptr, &scene);
    auto* flyer = effects->AddComponent<res::ResourceCollectController>();
    flyer->resourceImage = engine::BlueprintLibrary::Load(kFlyingIcon);

    const std::pair<const char*, int> collects[] = {{"Star", 25}, {"Heart", 5}, {"Trophy", 3}};
    // Buttons stand at -340, 0 and 340; with a width of 300 that leaves gaps of 40.
    float x = -340;
    for (const auto& [resource, amount] : collects) {
        const std::string id = resource;
        const int count = amount;
        engine::Ref<res::ResourceCollectController> effect = flyer;
        // The icons leave from the button itself, wherever the screen put it.
        auto from = std::make_shared<engine::Ref<engine::GameObject>>();
        // The callback is created before the button it must start from exists. It therefore shares
        // a holder that is filled just after Button returns; capturing the button pointer directly
        // would copy it before it had a value.
        engine::Image* button =
            screen::Button("Collect" + id, &screen->transform(), {0.5f, 0}, {x, 300}, {300, 150},
                           Palette::Color(id == "Trophy" ? Paint::Coral : Paint::Leaf),
                           "+" + std::to_string(count) + " " + id, [id, count, effect, from] {
                               // The announcement goes out even when the controller is gone; only
                               // the flight depends on the two references. Announcing first also
                               // puts the notification ahead of the icons' start.
                               Observer::Instance().Notify(ObserverKey::CHANGE_RESOURCE, id);
                               if (effect && *from)
                                   effect->Initialize(id, count, (*from)->transform().position(), false);
                           });
        *from = &button->gameObject();
        x += 340;
    }
}

}  // namespace

// Assets are registered before the scene, because the builder loads both blueprints and asks for
// resource icons.
void RegisterResourceScene() {
    RegisterResourceAssets();
    engine::SceneManager::Register(kResourceScene, BuildResourceScene);
}

}  // namespace content
