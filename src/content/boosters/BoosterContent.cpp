/*
 * Works in two stages. Registration stores blueprints for the pick-ups and offer dialogs, along
 * with their icons, under paths built from shared prefixes and row names, and extends each ride's
 * blueprint with the rider's seat and poses. Scene building then creates the spawners, their
 * countdown pills and the pet. The stages share no objects, just those paths and names, so
 * registration must come before a pick-up or dialog is made, and a renamed row changes its path
 * for everyone who looks it up.
 */
#include "content/boosters/BoosterContent.h"

#include <string>
#include <vector>

#include "content/boosters/SkinContent.h"
#include "content/boosters/VipContent.h"
#include "content/cast/CastControllers.h"
#include "content/cast/CharacterRig.h"
#include "content/cast/ClipBook.h"
#include "content/cast/EggBook.h"
#include "content/cast/Motion.h"
#include "content/cast/SpeciesBook.h"
#include "content/cast/VehicleBook.h"
#include "content/effects/Effects.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/Shapes.h"
#include "content/progression/RoomSlots.h"
#include "content/props/Cash.h"
#include "content/props/PropKit.h"
#include "content/props/Spot.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "core/data/EnumNames.h"
#include "core/services/TimeCondition.h"
#include "core/ui/EnumObjectAnimation.h"
#include "core/ui/GemButton.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "core/ui/ZKParticleController.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/boosters/BoosterAdsController.h"
#include "player/boosters/BoosterItem.h"
#include "player/boosters/BoosterItemController.h"
#include "player/boosters/BoosterMoneyValuePresenter.h"
#include "player/boosters/BoosterPositionController.h"
#include "player/boosters/PopupBoosterAds.h"
#include "player/boosters/VIPBoosterItem.h"
#include "player/controller/EquipmentStateManager.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PetFollow.h"
#include "screens/hud/GameplayUIController.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "world/progression/UnlockBooster.h"
#include "world/states/NPCMoveController.h"
#include "world/states/ObjectState.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kBackpackAt{0, 1.15f, -0.45f};  // the player's resting backpack place
constexpr float kShowHeight = 1.1f;            // the turning model over the spot
constexpr float kSignHeight = 2.55f;
constexpr float kSignTilt = 35;      // toward the camera
constexpr int kCountdownOrder = 25;  // over the HUD (20), under the dialogs (50)
// The countdown pills run down the left side under the HUD's left column of buttons, whose
// fourth row ends 900 pixels from the top.
constexpr float kFirstPill = 920;
constexpr float kPillStep = 100;
constexpr float kPillLeft = 24;
constexpr Vec2 kPillSize{230, 84};

struct CashRow {
    const char* name;
    int layers;
    float multiplier;  // the table's incomeMultiply of the row
};
// Each name ends the pick-up's path and is also used for its icon and its model, so names must be
// unique.
constexpr CashRow kCashRows[] = {{"Cash Case", 2, 2}, {"Cash Bag", 3, 3}, {"Cash Safe", 5, 5}};

// The pick-ups' object names, one per kind, whichever row they offer.
constexpr const char* kRidePickUp = "RideBooster";
constexpr const char* kCashPickUp = "CashBooster";
constexpr const char* kEggPickUp = "EggBooster";
constexpr const char* kVipPickUp = "VipBooster";
constexpr Vec3 kVipLandsAt{0, 0, 1.9f};  // behind the spot, where the camera sees the VIP whole

// ---------------------------------------------------------------- rides

// The rider's pose family of each ride kind, as the clip book names it.
const char* PoseOf(VehicleKind kind) {
    // Has to agree with StartStateOf, or a rider would start in a state of another ride's family.
    // Any kind not listed takes the Segway poses in both.
    switch (kind) {
        case VehicleKind::Scooter:
            return "Moto";
        case VehicleKind::Skateboard:
            return "SkateBoard";
        default:
            return "Segway";
    }
}

// The match is case-sensitive and may fall anywhere in the name.
bool Contains(std::string_view name, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (name.find(word) != std::string_view::npos) return true;
    return false;
}

// The body's controller on a ride: every character state plays the ride pose that fits
// it, idle or moving, empty-handed or carrying.
engine::AnimatorControllerPtr RiderController(VehicleKind kind) {
    const std::string pose = PoseOf(kind);
    auto made = std::make_shared<engine::AnimatorController>("Rider" + pose);
    std::map<std::string, engine::AnimationClipPtr> clips;
    for (const char* stem : {"Idle", "Move", "CarryIdle", "CarryMove"}) {
        // Clip names are stem plus pose, so the scooter's carrying idle is looked up as
        // CarryIdleMoto. A missing row leaves its stem out of the map, and the states that need it
        // are then not added.
        const ClipRow* row = ClipBook::FindCharacterRow(stem + pose);
        if (row) clips[stem] = ClipMaker::Build(*row);
    }
    // The choice rests on the words in a state's name. IdleMoto has none of them and gets the Idle
    // clip, while a name with both Carry and Run in it gets CarryMove. A new state with no motion
    // word in its name will therefore play as idle.
    for (const auto& [value, name] : EnumNames<ObjectState>::values) {
        const bool moving = Contains(name, {"Move", "Walk", "Run"});
        const bool carrying = Contains(name, {"Carry"});
        const char* stem = carrying ? (moving ? "CarryMove" : "CarryIdle") : (moving ? "Move" : "Idle");
        if (auto found = clips.find(stem); found != clips.end())
            made->AddState(std::string(name), found->second);
    }
    made->layer(0).defaultState = "Idle";
    return made;
}

// Searches depth first, each child's whole subtree before the next sibling, and returns the first
// match. The starting object itself is not tested, and null means no such name below it.
GameObject* FindDeep(engine::Transform& from, std::string_view name) {
    for (engine::Transform* child : from.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

ObjectState StartStateOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Scooter:
            return ObjectState::IdleMoto;
        case VehicleKind::Skateboard:
            return ObjectState::IdleSkateBoard;
        default:
            return ObjectState::IdleSegway;
    }
}

// Registers a copy of the ride's blueprint over the original, with extra steps after the original
// build. Call it once for each ride: a second call would wrap the wrapped build and add a second
// EquipmentStateManager.
void WrapRide(const Vehicle& ride) {
    const std::string path = std::string(CharactersEquipment::kRidePath) + ride.id;
    const engine::Blueprint* made = engine::BlueprintLibrary::Find(path);
    if (!made) return;
    // Copied because the library's own entry is about to be replaced under the same path.
    engine::Blueprint wrapped = *made;
    const Vec3 seat = VehicleBook::Build(ride).seat;
    // Made once and shared by all copies of this ride that are built later, so changing it at run
    // time would change them all.
    auto rider = RiderController(ride.kind);
    const ObjectState start = StartStateOf(ride.kind);
    wrapped.build = [build = made->build, seat, rider, start](GameObject& root) {
        // The original build has to run first, because the animation component and the seat looked
        // up below are among the children it makes.
        build(root);
        auto* equipment = root.AddComponent<EquipmentStateManager>();
        equipment->stateStart = start;
        equipment->animator = root.GetComponentInChildren<EnumObjectAnimation>(true);
        equipment->animatorCharacters = rider;
        equipment->characterPosition = FindDeep(root.transform(), kSeat);
        // The backpack moves up and along with the seat but not sideways. A seat at (0.1, 0.4,
        // 0.2) gives an offset of (0, 1.55, -0.25).
        equipment->backPackOffset = kBackpackAt + Vec3(0, seat.y, seat.z);
    };
    engine::BlueprintLibrary::Register(path, std::move(wrapped));
}

// ---------------------------------------------------------------- pick-ups

void Draw(GameObject& object, const engine::MeshPtr& mesh) {
    // Without a mesh the object stays in place, empty.
    if (mesh) object.AddComponent<engine::MeshRenderer>(mesh, CharacterRig::Painted());
}

// The turning, bobbing holder of a pick-up's model.
GameObject& Show(GameObject& root) {
    GameObject& turn = Child(root, "Show", {.position = {0, kShowHeight, 0}});
    auto* motion = turn.AddComponent<engine::TweenAnimation>();
    // A full turn every 3 seconds, 120 degrees a second. Linear easing and an end that looks the
    // same as the start hide the point where the loop restarts.
    motion->Add({.kind = engine::TweenKind::LocalRotate,
                 .to = Vec3(0, 360, 0),
                 .from = Vec3(0),
                 .duration = 3,
                 .ease = engine::Ease::Linear,
                 .loops = engine::kInfiniteLoops});
    // Moves between 1.1 and 1.35 in height, 0.8 seconds each way. Yoyo plays it backwards on the
    // way down; a plain restart would snap the model to the bottom.
    motion->Add({.kind = engine::TweenKind::LocalMove,
                 .to = Vec3(0, kShowHeight + 0.25f, 0),
                 .from = Vec3(0, kShowHeight, 0),
                 .duration = 0.8f,
                 .ease = engine::Ease::InOutSine,
                 .loops = engine::kInfiniteLoops,
                 .loopType = engine::LoopType::Yoyo});
    return turn;
}

// Returns the text so that a caller can hand it to a component that rewrites it, as the cash
// pick-up does.
engine::Text* Sign(GameObject& root, const std::string& text, int fontSize = 64) {
    GameObject& canvas = WorldCanvas(root, {360, 110}, {0, kSignHeight, 0}, kSignTilt);
    auto* back = screen::Panel("Back", &canvas.transform(), {0.5f, 0.5f}, {0, 0}, {360, 110},
                               engine::Color::Hex(0x3A2A55, 0.85f));
    back->raycastTarget = false;
    return FlatLabel(canvas, "Text", {0, 0}, {340, 100}, fontSize, text);
}

// The spot the player stands on, with its glow ring and a beam that can be seen from afar.
void PickUpBase(GameObject& root, Paint glow) {
    // Callers must add their BoosterItem before calling this. Without one the spot still gets its
    // UnlockBooster, but nothing links the item to it.
    auto* item = root.GetComponent<BoosterItem>();
    GameObject& spot =
        AddSpot(root, {.name = "Spot", .zone = {1.8f, 1.8f}, .ringRadius = 0.9f, .fill = glow});
    if (engine::Transform* zone = spot.transform().Find("Zone")) {
        auto* booster = zone->gameObject().AddComponent<UnlockBooster>();
        if (item) item->unlockBooster = booster;
    }
    // The colour is part of the model's name because it is part of the shape: pick-ups with the
    // same glow share a name, and different glows never do.
    Model(Child(root, "Glow"), "Boosters/Glow/" + std::string(Palette::Name(glow)), [glow](MeshBuilder& b) {
        b.Add(Cylinder{.radius = 1.05f, .height = 0.04f, .bevel = 0.01f, .segments = 24}, glow,
              {.position = {0, 0.02f, 0}});
        b.Add(Torus{.radius = 1.05f, .tubeRadius = 0.06f, .segments = 24}, Paint::Snow,
              {.position = {0, 0.05f, 0}});
    });
}

void BuildRidePickUp(GameObject& root, const Vehicle& ride) {
    root.AddComponent<BoosterItem>();
    PickUpBase(root, Paint::Sunflower);
    GameObject& show = Show(root);
    // The scale sits on the shared parent, so the axle positions shrink along with the meshes and
    // the wheels stay where they belong on the frame.
    GameObject& model = Child(show, "Model", {.scale = Vec3(0.9f)});
    const VehicleModel built = VehicleBook::Build(ride);
    Draw(Child(model, "Frame"), built.frame);
    Draw(Child(model, "Front", {.position = built.frontAxle}), built.frontWheels);
    Draw(Child(model, "Back", {.position = built.backAxle}), built.backWheels);
    Sign(root, ride.id);
}

void BuildCashPickUp(GameObject& root, const CashRow& row) {
    root.AddComponent<BoosterItem>();
    PickUpBase(root, Paint::Mint);
    GameObject& show = Show(root);
    // The inner loop runs for -1 and 1, so every layer holds two bundles side by side and the Cash
    // Safe's five layers make ten. Layers are 0.13 apart for bundles 0.12 high. The band is placed
    // at 0.13 times the layer count less 0.04, which is 0.09 above the top layer's position
    // however many there are.
    Model(Child(show, "Cash"), std::string("Boosters/") + row.name, [layers = row.layers](MeshBuilder& b) {
        for (int layer = 0; layer < layers; ++layer)
            for (int x = -1; x <= 1; x += 2)
                b.Add(RoundedBox{.size = {0.36f, 0.12f, 0.6f}, .radius = 0.03f}, Paint::Cash,
                      {.position = {x * 0.2f, 0.13f * static_cast<float>(layer), 0}});
        b.Add(RoundedBox{.size = {0.82f, 0.05f, 0.22f}, .radius = 0.02f}, Paint::Sunflower,
              {.position = {0, 0.13f * static_cast<float>(layers) - 0.04f, 0}});
    });
    auto* value = root.AddComponent<BoosterMoneyValuePresenter>();
    value->multiplier = row.multiplier;
    // The presenter keeps this label, and +0 is what it shows until a value is written.
    value->valueText = Sign(root, "+0", 72);
}

void BuildEggPickUp(GameObject& root) {
    root.AddComponent<BoosterItem>();
    PickUpBase(root, Paint::Blush);
    GameObject& show = Show(root);
    // If the book has no such egg, the pick-up still gets its spot and sign, with an empty holder
    // between them.
    if (const Egg* egg = EggBook::Find("CustomerEgg")) {
        const EggModel built = EggBook::Build(*egg);
        GameObject& model = Child(show, "Egg", {.position = {0, -0.3f, 0}, .scale = Vec3(0.8f)});
        Draw(Child(model, "Shell"), built.shell);
        Draw(Child(model, "Crown", {.position = built.crownAt}), built.crown);
    }
    // Translated while the pick-up is being built, so the sign follows the language in force at
    // that moment.
    Sign(root, engine::Localization::Translate("Egg Booster"), 52);
}

// The VIP's landing pad: the VIP comes down behind it, and its spot shows once it has landed.
void BuildVipPickUp(GameObject& root) {
    auto* item = root.AddComponent<VIPBoosterItem>();
    PickUpBase(root, Paint::Sunflower);
    // Looked up when a pick-up is built, not when its blueprint is registered, so the guest's
    // template may be registered later than this one.
    item->customer = engine::BlueprintLibrary::Find(kVipGuestTemplate);
    item->VIPPos = &Child(root, "Landing", {.position = kVipLandsAt});
    // Relies on the name PickUpBase gives the spot. The item keeps the handle because the spot is
    // switched off here and has to be shown again from outside.
    if (engine::Transform* spot = root.transform().Find("Spot")) {
        item->unlockVIPObj = &spot->gameObject();
        spot->gameObject().SetActive(false);
    }
}

// ---------------------------------------------------------------- offer dialogs

}  // namespace

// Lays out what the dialogs share: a root stretched over its parent, a titled panel, the close
// button and the opening animation. The caller adds its own content under the returned body.
theme::DialogParts DialogShell(GameObject& root, UI::Presenter::Base::BasePopup& popup, Vec2 size,
                               const std::string& title) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    // The close callback is empty because closing goes through the UIButton that the popup is
    // given on the next line.
    theme::DialogParts parts = theme::Dialog("Dialog", &root.transform(), size, title, [] {});
    if (parts.close) popup.closeButton = parts.close->gameObject().AddComponent<UIButton>();
    theme::ShowSequence(root, parts.panel->transform());
    return parts;
}

namespace {

// Builds the common offer dialog and fills in the popup's fields. Popup must have the title, icon,
// gem, ad and trial members used below, and the popup component has to exist before DialogShell
// can attach the close button to it.
template <typename Popup>
Popup* OfferDialog(GameObject& root, const std::string& hint) {
    auto* popup = root.AddComponent<Popup>();
    theme::DialogParts parts = DialogShell(root, *popup, {860, 1000}, "Booster");
    // The title label is not among the returned parts as far as this code uses them, so it is
    // found by its object's name. Renaming it would leave txtTitle unset.
    for (engine::Text* text : parts.panel->gameObject().GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name() == "Title") popup->txtTitle = text;
    engine::Transform* body = parts.body;
    auto* disc =
        screen::Panel("IconBack", body, {0.5f, 1}, {0, -200}, {300, 300}, Palette::Color(Paint::Sand));
    disc->raycastTarget = false;
    popup->icon = theme::Icon("Icon", body, {0.5f, 1}, {0, -200}, 240, "star");
    engine::Text* words = theme::Words("Hint", body, {0.5f, 1}, {0, -450}, {760, 100}, hint, 44);
    words->outline = false;
    words->color = Palette::Color(Paint::Cocoa);

    // The buttons are made with empty callbacks here and below; the popup receives the button
    // components instead and can react through them.
    engine::Image* gemFace =
        theme::Button("BuyGems", body, {0.5f, 0}, {-190, 40}, {330, 150}, theme::ButtonKind::Gem, "3", [] {});
    auto* gem = gemFace->gameObject().AddComponent<GemButton>();
    // The gem button and the popup end up sharing one label. If the face held several texts, the
    // last one found would be kept.
    for (engine::Text* text : gemFace->gameObject().GetComponentsInChildren<engine::Text>(true)) {
        gem->amountText = text;
        popup->gemText = text;
    }
    popup->btnClickGem = gem;
    engine::Image* adFace =
        theme::Button("WatchAd", body, {0.5f, 0}, {190, 40}, {330, 150}, theme::ButtonKind::Ad,
                      engine::Localization::Translate("booster/free"), [] {});
    UIButton* ad = adFace->gameObject().AddComponent<UIButton>();
    popup->btnClickWatchAds = ad;
    engine::Image* trialFace = theme::Button("Trial", body, {0.5f, 0}, {0, 220}, {330, 120},
                                             theme::ButtonKind::Primary, "Try", [] {});
    UIButton* trial = trialFace->gameObject().AddComponent<UIButton>();
    popup->btnTrialBooster = trial;
    return popup;
}

// The class name becomes the file part of the path, as in PopupBoosterVIP.blueprint, so the text
// passed here must match the name the dialog is opened by.
void RegisterPopup(const char* popupClass, std::function<void(GameObject&)> build) {
    engine::BlueprintLibrary::Register(
        std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/" + popupClass + ".blueprint",
        {popupClass, std::move(build)});
}

// The hints are translated inside the build functions, when a dialog is made, so registering does
// not need the language to be chosen yet.
void RegisterPopups() {
    RegisterPopup("PopupBoosterAdsItem", [](GameObject& root) {
        OfferDialog<PopupBoosterAdsItem>(root, engine::Localization::Translate("booster/ride"));
    });
    RegisterPopup("PopupBoosterAdsMoney", [](GameObject& root) {
        auto* popup =
            OfferDialog<PopupBoosterAdsMoney>(root, engine::Localization::Translate("booster/cash"));
        // OfferDialog returns just the popup, so the dialog's body is reached as the parent of the
        // icon placed in it.
        engine::Transform* body = popup->icon->transform().parent();
        popup->txtValue = theme::Words("Value", body, {0.5f, 1}, {0, -530}, {600, 110}, "+0", 80);
    });
    RegisterPopup("PopupBoosterVIP", [](GameObject& root) {
        OfferDialog<PopupBoosterVIP>(root, engine::Localization::Translate("booster/vip"));
    });
    RegisterPopup("PopupBoosterEgg", [](GameObject& root) {
        OfferDialog<PopupBoosterEgg>(root, engine::Localization::Translate("booster/egg"));
    });
}

// The loader keeps the view, not a copy of the text, so `icon` must outlive the registration.
// String literals, as passed in this code, do.
void RegisterIcon(const std::string& name, std::string_view icon) {
    engine::Resources::Register<engine::Sprite>(PopupBoosterAds::IconPath(name),
                                                [icon] { return ThemeIcons::Load(icon); });
}

// ---------------------------------------------------------------- the scene's spawners

struct Pill {
    // Both pointers belong to the scene; the object is for showing and hiding the pill, the text
    // for writing the time.
    GameObject* object;
    engine::Text* text;
};

Pill CountdownPill(engine::Transform* parent, const std::string& name, Vec2 at, std::string_view icon,
                   engine::Color colour) {
    auto* back = screen::Panel(name, parent, {0, 1}, at, kPillSize, colour);
    back->raycastTarget = false;
    theme::Icon("Icon", &back->transform(), {0, 0.5f}, {46, 0}, 64, icon);
    engine::Text* text = theme::Words("Time", &back->transform(), {0, 0.5f}, {148, 0}, {140, 76}, "0:00", 44);
    // Starts hidden and so takes no room in the column until it is shown.
    back->gameObject().SetActive(false);
    return {&back->gameObject(), text};
}

// Makes the spawner for one booster type: 2 is money, 3 the VIP, 4 the egg, and any other number
// the plain controller, which the rides use as type 1.
BoosterItemController* Spawner(GameObject& parent, int type, engine::Transform* pills,
                               std::string_view icon) {
    GameObject* holder =
        engine::World::Current()->CreateGameObject("Spawner_" + std::to_string(type), &parent.transform());
    BoosterItemController* spawner = nullptr;
    if (type == 2) {
        spawner = holder->AddComponent<BoosterItemAdsMoney>();
    } else if (type == 3) {
        spawner = holder->AddComponent<VIPBoosterItemController>();
    } else if (type == 4) {
        spawner = holder->AddComponent<BoosterEggAds>();
    } else {
        spawner = holder->AddComponent<BoosterItemController>();
    }
    // Set after AddComponent has returned, so nothing that runs during the adding can rely on the
    // type.
    spawner->type = type;
    spawner->timeCondition = engine::World::Current()
                                 ->CreateGameObject("Countdown", &holder->transform())
                                 ->AddComponent<TimeCondition>();
    // Each spawner gets two pills, an orange one for the time until its offer goes away and a
    // green one for the time the booster stays active. Their position is left at zero because the
    // column's layout group arranges them.
    const Pill despawn = CountdownPill(pills, "Offer_" + std::to_string(type), {0, 0}, icon,
                                       engine::Color::Hex(0xE0703A, 0.9f));
    const Pill duration = CountdownPill(pills, "Active_" + std::to_string(type), {0, 0}, icon,
                                        engine::Color::Hex(0x3FA36B, 0.9f));
    spawner->despawnTimeObject = despawn.object;
    spawner->despawnTimeText = despawn.text;
    spawner->durationTimeObject = duration.object;
    spawner->durationTimeText = duration.text;
    return spawner;
}

// The pet's walking body, starting beside the player.
void BuildPet(engine::Scene& scene, MainCharactersStateManager& player) {
    engine::World& world = *engine::World::Current();
    // The follower sits on a root that stays put, the walking parts on a body below it, and the
    // visible model below that, so the model can be replaced without touching the agent.
    GameObject* root = world.CreateGameObject("Pet", nullptr, &scene);
    GameObject* body = world.CreateGameObject("PetBody", &root->transform());
    // The offset is along the world's axes, not the player's facing, and puts the pet about 1.7
    // units away at the player's height.
    body->transform().SetPosition(player.transform().position() + Vec3(1.2f, 0, 1.2f));
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.35f;
    agent->height = 1.2f;
    agent->speed = 9;
    agent->acceleration = 30;
    auto* mover = body->AddComponent<NPCMoveController>();
    // Repeats the agent's speed of 9; change the two together so that they agree.
    mover->speedMove = 9;
    body->AddComponent<Monster>()->_moveController = mover;
    GameObject* model = world.CreateGameObject("Model", &body->transform());
    auto* follow = root->AddComponent<PetFollow>();
    follow->mainCharacter = &player;
    // This object has no mesh of its own yet; it is the holder the follower works with.
    follow->petTransform = model;
    // A burst of confetti as the pet pops in, quiet until then.
    GameObject& effect = AddEffect(*body, "Confetti", {.position = {0, 0.6f, 0}});
    auto* burst = effect.AddComponent<ZKParticleController>();
    // Each system is added to the burst's list before its object is switched off, so the
    // controller still holds it when the time comes to play. The true argument also takes in
    // systems that are already inactive.
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        burst->ParticleSystems().emplace_back(system);
        system->gameObject().SetActive(false);
    }
    follow->changeMonsterEffect = burst;
}

}  // namespace

// Needs the ride blueprints to be in the library already, because WrapRide reads them at once. The
// other builds are merely stored here and run when something is made from them.
void RegisterBoosterContent() {
    for (const Vehicle& ride : VehicleBook::Rides()) {
        WrapRide(ride);
        // The build function holds its own copy of the ride, so it does not depend on the loop
        // variable when it runs later. The cash rows below do the same.
        engine::BlueprintLibrary::Register(
            std::string(BoosterItemController::kPickUpPath) + ride.id,
            {kRidePickUp, [ride](GameObject& root) { BuildRidePickUp(root, ride); }});
        RegisterIcon(ride.id, "boot");
    }
    for (const CashRow& row : kCashRows) {
        engine::BlueprintLibrary::Register(
            std::string(BoosterItemController::kPickUpPath) + row.name,
            {kCashPickUp, [row](GameObject& root) { BuildCashPickUp(root, row); }});
        RegisterIcon(row.name, "cash");
    }
    engine::BlueprintLibrary::Register(std::string(BoosterItemController::kPickUpPath) + kEggBooster,
                                       {kEggPickUp, BuildEggPickUp});
    RegisterIcon(kEggBooster, "star");
    RegisterVipContent();
    RegisterVipRows();
    engine::BlueprintLibrary::Register(std::string(BoosterItemController::kPickUpPath) + kVipBooster,
                                       {kVipPickUp, BuildVipPickUp});
    // The VIP's offer shows the VIP itself.
    engine::Resources::Register<engine::Sprite>(PopupBoosterAds::IconPath(kVipBooster),
                                                [] { return Portraits::Of(SpeciesBook::Vip().id); });
    RegisterPopups();
    RegisterSkinContent();
}

// Sets up the boosters of one scene and needs a current world. Without a player the spawners and
// pills are still made, but the equipment link and the pet are left out.
void BuildBoosters(engine::Scene& scene, MainCharactersStateManager* player) {
    engine::World& world = *engine::World::Current();
    GameObject* root = world.CreateGameObject("Boosters", nullptr, &scene);
    BuildSkinPreview(scene);
    // The egg booster hatches through the scene's egg manager; a scene without the hatching
    // stage gets a bare one, which still draws and saves the monster.
    if (!world.FindObjectOfType<EggGachaManager>()) root->AddComponent<EggGachaManager>();
    // Shares the root with the spawners' controller below and, when the scene had none, with the
    // egg manager added above.
    root->AddComponent<BoosterPositionController>();
    GameObject* canvas = screen::Canvas("BoosterCountdowns", scene, kCountdownOrder);
    // One column of the pills showing, top down: a hidden one leaves no gap.
    GameObject* column = engine::CreateUiObject("Pills", &canvas->transform());
    // The column hangs from the top left corner, 920 down and 24 in, and is four steps of 100
    // high.
    engine::RectTransform::Of(*column).Place({0, 1}, {kPillLeft, -kFirstPill}, {kPillSize.x, kPillStep * 4});
    auto* stack = column->AddComponent<engine::VerticalLayoutGroup>();
    // A step of 100 less a pill height of 84 leaves a gap of 16.
    stack->spacing = kPillStep - kPillSize.y;
    // With these four switched off the group only positions the pills, and each keeps its own size
    // of 230 by 84.
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    engine::Transform* pills = &column->transform();
    // The countdowns go with the HUD while the egg stage or a battle fills the screen.
    if (auto* gameplay = world.FindObjectOfType<GameplayUIController>(true))
        gameplay->gameplayUI.emplace_back(canvas);
    auto* spawners = root->AddComponent<BoosterAdsController>();
    if (player) spawners->charactersEquipment = player->charactersEquipment;
    // The egg spawner must stay last in this list, since the code below moves whatever back()
    // returns; the VIP's is appended only after that. Braces are evaluated left to right, so the
    // pills are also created in this order: ride, cash, egg, and then the VIP.
    spawners->lstBoosterItemControllers = {
        Spawner(*root, 1, pills, "boot"),
        Spawner(*root, 2, pills, "cash"),
        Spawner(*root, 4, pills, "star"),
    };
    // A hatched guest walks out from the lobby's egg spot.
    if (GameObject* spot = world.Find("EggSpot_1"))
        spawners->lstBoosterItemControllers.back()->transform().SetPosition(spot->transform().position());
    // The VIP lands at its own place in the lobby; the controller never starts its spawner.
    BoosterItemController* vip = Spawner(*root, 3, pills, "trophy");
    // When the scene has no landing place, vipPosition keeps the value the spawner was made with.
    if (auto* vipSpawner = dynamic_cast<VIPBoosterItemController*>(vip))
        if (const std::optional<Vec3> landing = FindVipLanding()) vipSpawner->vipPosition = *landing;
    spawners->lstBoosterItemControllers.emplace_back(vip);
    if (player) BuildPet(scene, *player);
}

}  // namespace content
