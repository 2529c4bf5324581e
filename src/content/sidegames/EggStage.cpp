/*
 * Makes the content of an egg-hatching side game: monster blueprints, two popups, a remote stage
 * with its own camera, and the floor spot that leads to it. RegisterEggContent has to run before
 * BuildEggStage, which fills its pools from the blueprints registered there and leaves out those
 * it cannot find. The stage's eggs, pools, effects and camera are handed to one EggGachaManager,
 * which is kept outside the stage and so stays active while the stage is off. What moves during a
 * hatching runs on unscaled time, as the game clock almost stands still then.
 */
#include "content/sidegames/EggStage.h"

#include "content/cast/CastControllers.h"
#include "content/cast/CastModels.h"
#include "content/cast/CharacterRig.h"
#include "content/cast/SpeciesBook.h"
#include "content/effects/Effects.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/Shapes.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/props/SpotWiring.h"
#include "content/sidegames/SidegameKit.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "core/ui/ZKParticleController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Localization.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "sidegames/eggs/EggGachaPopup.h"
#include "sidegames/eggs/EggMapObjectiveLoader.h"
#include "sidegames/eggs/EggStateManager.h"
#include "sidegames/eggs/NewMonsterPopup.h"
#include "sidegames/eggs/TapToGachaUI.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using sidegame::RegisterPopup;
using sidegame::T;
using UI::Presenter::Base::PopupUI;

constexpr Vec3 kStageAt{0, -400, 0};  // far below the inn, out of every other camera's view
// Serves as the camera object's name and as the key in both blend rules, which must match for the
// cuts to apply.
constexpr const char* kStageCamera = "EggGachaCamera";
// The order counts: BuildEggStage fills eggTypeObjects and eggGachaPoolList from it, so entry i of
// both lists belongs to the same kind. Each name is also the last part of a blueprint path under
// "Eggs/".
constexpr std::array kEggKinds{"CleanerEgg", "CustomerEgg", "Reception", "Loader"};
constexpr Vec2 kCentre{0.5f, 0.5f};

engine::World& World() {
    return *engine::World::Current();
}

// The monster a pool holds: the pet's model on its own, animated in real time, as the
// stage holds the inn nearly still while it hatches.
void BuildPoolMonster(GameObject& root, const std::string& id) {
    // An id without a model still gives a usable object: it has no rig, but gets its Characters
    // component below.
    if (auto model = CastModels::Character(id))
        CharacterRig::Build(root, *model, CastControllers::Character());
    // Has to follow the rig, which brings the animators. Passing true takes in inactive ones as
    // well.
    for (engine::Animator* animator : root.GetComponentsInChildren<engine::Animator>(true))
        animator->updateMode = engine::AnimatorUpdateMode::Unscaled;
    root.AddComponent<Characters>();
}

// An effect of the inn whose systems run in real time, grouped for playing together.
ZKParticleController* RealTimeEffect(GameObject& parent, const char* id, Vec3 at) {
    GameObject& effect = AddEffect(parent, id, {.position = at});
    auto* group = effect.AddComponent<ZKParticleController>();
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->simulation.main.useUnscaledTime = true;
        // With playing on awake turned off, the effect waits for its group instead of going off
        // when the stage is switched on.
        system->simulation.main.playOnAwake = false;
        group->_particleSystems.emplace_back(system);
    }
    // Hidden only after the systems have been collected, so that the group already knows them.
    group->Hide();
    return group;
}

// Adds the kit's button to a face and returns it for a popup's field. The theme buttons passed in
// have empty handlers of their own, so the popup's logic works through this one.
UIButton* Clickable(engine::Image* face) {
    auto* button = face->gameObject().AddComponent<UIButton>();
    button->noClickLock = true;  // pressed at time scale 0.01
    return button;
}

void BuildTapScreen(GameObject& root) {
    sidegame::DialogRoot(root);
    auto* popup = root.AddComponent<EggGachaPopup>();
    GameObject* catcher = engine::CreateUiObject("TapEgg", &root.transform());
    engine::RectTransform::Of(*catcher).Stretch();
    auto* face = catcher->AddComponent<engine::Image>();
    // Fully transparent but still a target for touches. Stretched over the whole root, it lets a
    // tap anywhere count.
    face->color = {1, 1, 1, 0};
    auto* tap = root.AddComponent<TapToGachaUI>();
    tap->tapButton = Clickable(face);
    tap->tapButton->showEffectInChildren = false;
    engine::Text* hint =
        theme::Words("TapHint", &root.transform(), {0.5f, 0.5f}, {0, -520}, {800, 120}, T("egg/tap"), 84);
    // The hint lies over the catcher and would otherwise swallow taps in the middle of the screen.
    hint->raycastTarget = false;
    tap->tapObj = &hint->gameObject();
    // A steady pulse: half a second up to 1.15 and half a second back, without end. It needs real
    // time, since at a time scale of 0.01 each half second would last 50.
    hint->gameObject().AddComponent<engine::TweenAnimation>()->Add({.kind = engine::TweenKind::Scale,
                                                                    .to = Vec3(1.15f),
                                                                    .from = Vec3(1),
                                                                    .duration = 0.5f,
                                                                    .ease = engine::Ease::InOutSine,
                                                                    .loops = -1,
                                                                    .loopType = engine::LoopType::Yoyo,
                                                                    .realTime = true,
                                                                    .autoplay = true,
                                                                    .target = &hint->transform()});
    popup->tapToGacha = tap;
    // The show sequence: the hint pops in.
    theme::ShowSequence(root, catcher->transform());
}

// Fills the popup with two alternative banners and three buttons. The popup gets handles to all of
// them, and which banner is seen is not decided here.
void BuildNewMonster(GameObject& root) {
    sidegame::DialogRoot(root);
    auto* popup = root.AddComponent<NewMonsterPopup>();
    // The dialog sits low, so that the monster on the stage stays in sight above it.
    GameObject* holder = engine::CreateUiObject("Holder", &root.transform());
    engine::RectTransform::Of(*holder).Place({0.5f, 0}, {0, 40}, {960, 840});
    theme::DialogParts parts = theme::Dialog("Dialog", &holder->transform(), {960, 820}, T("egg/title"), {});
    // The stage stays visible: the backdrop only catches touches.
    if (parts.backdrop) parts.backdrop->color.a = 0.15f;
    engine::Transform* body = parts.body;
    GameObject* fresh = engine::CreateUiObject("NewMonster", body);
    engine::RectTransform::Of(*fresh).Place({0.5f, 1}, {0, -30}, {880, 200});
    theme::Icon("Star", &fresh->transform(), kCentre, {-330, 0}, 140, "star");
    theme::Words("NewText", &fresh->transform(), kCentre, {70, 30}, {640, 90}, T("egg/new"), 64);
    theme::Words("NewDetail", &fresh->transform(), kCentre, {70, -50}, {640, 70}, T("egg/new_detail"), 40);
    popup->newMonsterObj = fresh;
    // Has the same place and size as the NewMonster banner, so the two would overlap if both were
    // shown.
    GameObject* owned = engine::CreateUiObject("OwnedMonster", body);
    engine::RectTransform::Of(*owned).Place({0.5f, 1}, {0, -30}, {880, 200});
    theme::Icon("Up", &owned->transform(), kCentre, {-330, 0}, 140, "trophy");
    theme::Words("OwnedText", &owned->transform(), kCentre, {70, 30}, {640, 90}, T("egg/owned"), 64);
    theme::Words("OwnedDetail", &owned->transform(), kCentre, {70, -50}, {640, 70}, T("egg/owned_detail"),
                 40);
    popup->existingMonsterObj = owned;
    // The "+3" here and the "+6" on the next button are just text on the faces; neither grants
    // anything by itself.
    popup->getGemRewardButton = Clickable(theme::Button("GemReward", body, {0.5f, 0}, {-210, 215}, {380, 140},
                                                        theme::ButtonKind::Gem, "+3", [] {}));
    popup->getGemAdsButton = Clickable(
        theme::Button("GemAd", body, {0.5f, 0}, {210, 215}, {380, 140}, theme::ButtonKind::Ad, "+6", [] {}));
    popup->noThanksButton = Clickable(theme::Button("NoThanks", body, {0.5f, 0}, {0, 70}, {420, 110},
                                                    theme::ButtonKind::Danger, T("egg/no_thanks"), [] {}));
    theme::ShowSequence(root, parts.panel->transform());
}

}  // namespace

void RegisterEggContent() {
    for (const Species& pet : SpeciesBook::Pets()) {
        // Copied because the blueprint's build function runs long after this loop and needs an id
        // of its own.
        const std::string id = pet.id;
        engine::BlueprintLibrary::Register("EggMonsters/" + id,
                                           {id, [id](GameObject& root) { BuildPoolMonster(root, id); }});
    }
    RegisterPopup("EggGachaPopup", BuildTapScreen);
    RegisterPopup("NewMonsterPopup", BuildNewMonster);
}

// Builds everything under the stage object and switches that off at the end. Returns the manager,
// which is a separate object in the scene.
GameObject& BuildEggStage(engine::Scene& scene) {
    GameObject& manager = *World().CreateGameObject("EggGachaManager", nullptr, &scene);
    auto* eggs = manager.AddComponent<EggGachaManager>();
    GameObject& stage = *World().CreateGameObject(kEggStageName, nullptr, &scene);
    // Set before the camera is aimed below, because that step reads the stage's world position.
    stage.transform().SetPosition(kStageAt);
    eggs->mainObj = &stage;

    // A dais on a lawn under a wall of sky, lit from the front.
    Model(Child(stage, "Lawn", {.position = {0, -0.3f, 0}}), "EggStage/Lawn",
          [](MeshBuilder& b) { b.Add(Cylinder{.radius = 9, .height = 0.3f, .segments = 32}, Paint::Lawn); });
    Model(Child(stage, "Dais"), "EggStage/Dais", [](MeshBuilder& b) {
        b.Add(Cylinder{.radius = 2.2f, .height = 0.25f, .segments = 32}, Paint::Cream);
        b.Add(Cylinder{.radius = 1.7f, .height = 0.32f, .segments = 32}, Paint::Blush);
    });
    Model(Child(stage, "Sky", {.position = {0, 0, 7}}), "EggStage/Sky", [](MeshBuilder& b) {
        b.Add(RoundedBox{.size = {30, 16, 0.4f}, .radius = 0.1f}, Paint::Sky);
    });
    GameObject& camera = Child(stage, kStageCamera, {.position = {0, 4.5f, -10}});
    // LookAt takes a world point, hence the added stage position: the target is (0, -400.2, 0), a
    // little below the stage's origin.
    camera.transform().LookAt(stage.transform().position() + Vec3(0, -0.2f, 0));
    auto* virtualCamera = camera.AddComponent<engine::VirtualCamera>();
    virtualCamera->priority = 0;
    virtualCamera->lens.fieldOfView = 40;
    eggs->eggGachaCamera = virtualCamera;
    // The camera brain has to exist by now for the blend rules to be added; without one the stage
    // is still built, but has no rules.
    if (auto* brain = World().FindObjectOfType<engine::CameraBrain>(true)) {
        // One rule for each direction, both cutting in zero time. A gradual blend would have to
        // travel the 400 units between the inn and the stage.
        brain->customBlends.push_back({"", kStageCamera, {engine::BlendStyle::Cut, 0}});
        brain->customBlends.push_back({kStageCamera, "", {engine::BlendStyle::Cut, 0}});
    }

    GameObject& eggSpot = Child(stage, "Egg", {.position = {0, 1.05f, 0}});
    for (const char* kind : kEggKinds) {
        GameObject* egg = nullptr;
        if (const engine::Blueprint* blueprint =
                engine::BlueprintLibrary::Load(std::string("Eggs/") + kind)) {
            egg = World().Instantiate(*blueprint, &eggSpot.transform());
        } else {
            // A kind without a blueprint gets an empty object in its place. Skipping it would
            // shorten the egg list and shift it against the pools.
            egg = World().CreateGameObject(kind, &eggSpot.transform());
        }
        // Each state gets its own child, named after the enum's number. They are in place before
        // EggStateManager is added below.
        for (ObjectState state : {ObjectState::Idle, ObjectState::Move, ObjectState::Jump}) {
            GameObject& holder = Child(*egg, std::string("State_") + std::to_string(static_cast<int>(state)));
            holder.AddComponent<EggClipState>(state);
        }
        eggs->eggTypeObjects.emplace_back(egg->AddComponent<EggStateManager>());
        // Each egg starts switched off, so that switching on the stage does not show all four at
        // once in the same spot.
        egg->SetActive(false);
    }
    GameObject& pools = Child(stage, "Pools");
    // The same loop order as for the eggs keeps pool i with egg i. Each pool receives the same
    // full list of pets, so the kinds do not differ in what they hold here.
    for (size_t i = 0; i < kEggKinds.size(); ++i) {
        auto* pool = Child(pools, std::string("Pool_") + kEggKinds[i]).AddComponent<EggGachaPool>();
        for (const Species& pet : SpeciesBook::Pets())
            if (const engine::Blueprint* monster = engine::BlueprintLibrary::Load("EggMonsters/" + pet.id))
                pool->poolList.push_back(monster);
        eggs->eggGachaPoolList.emplace_back(pool);
    }
    // The height of 0.32 is that of the dais's inner cylinder, so the monster stands on top of it.
    // The half turn is toward the camera's side, at minus z.
    GameObject& monster =
        Child(stage, "Monster", {.position = {0, 0.32f, 0}, .rotation = {0, 180, 0}, .scale = Vec3(1.3f)});
    eggs->monsterTransform = &monster;
    // Unlike the two effects below, this one loops and is not grouped: the manager gets the plain
    // object to switch on and off.
    GameObject& present = AddEffect(stage, "Sparkle", {.position = {0, 0.6f, 0}});
    for (engine::ParticleSystem* system : present.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->simulation.main.useUnscaledTime = true;
        system->simulation.main.looping = true;
    }
    eggs->presentEffectObj = &present;
    eggs->breakEffectObj = RealTimeEffect(stage, "DustPuff", {0, 1.4f, 0});
    eggs->openEffectObj = RealTimeEffect(stage, "Confetti", {0, 1.8f, 0});
    // Done last, with the whole stage in place. The manager holds it as mainObj and can switch it
    // on again.
    stage.SetActive(false);
    return manager;
}

// Adds the floor spot that starts the side game for one area. The ring time and the player tag
// come from the loader class, so a change there reaches each spot made here.
GameObject& AddEggSpot(GameObject& parent, Vec3 position, const std::string& areaId) {
    GameObject& spot = Child(parent, "EggSpot", {.position = position});
    BuildSpot(spot, {.name = "EggSpot", .fill = Paint::Violet});
    auto& loader = WireSpot<EggMapObjectiveLoader>(spot, EggMapObjectiveLoader::kRingSeconds);
    loader.areaId = areaId;
    loader.tags = {EggMapObjectiveLoader::kPlayerTag};
    // An egg standing on the spot, wobbling: what the player walks to.
    if (const engine::Blueprint* egg = engine::BlueprintLibrary::Load("Eggs/CustomerEgg")) {
        // The egg is decoration: if its blueprint is not found, the spot is still built and wired.
        GameObject* shown = World().Instantiate(*egg, &spot.transform());
        shown->transform().SetLocalPosition({0, 0.05f, 0});
        shown->transform().SetLocalScale(Vec3(0.8f));
        shown->SetActive(true);
    }
    return spot;
}

}  // namespace content
