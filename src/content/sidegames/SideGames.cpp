/*
 * Builds the monster battle, the monster collection dialog and the request bubble, with the HUD
 * buttons that belong to them. RegisterSideGames stores templates and sprites under paths, and
 * their builders run when something asks for them. BuildSideGames creates the live objects in a
 * scene: the request manager, the battle screen, the arena and, if there is a HUD, its buttons.
 * The screen has to exist before the arena, because the arena finds the HP cards by name under it
 * and links them to the fighters. Screen, field and fighters are left inactive, with the battle
 * controller holding references to them.
 */
#include "content/sidegames/SideGames.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "content/cast/CastTemplates.h"
#include "content/effects/Effects.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/props/PropKit.h"
#include "content/props/models/Scenery.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/ClearOfHud.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeSprites.h"
#include "content/theme/ThemeWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIButton.h"
#include "core/ui/ZKParticleController.h"
#include "engine/assets/Resources.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/hud/MonsterCollectionButton.h"
#include "screens/hud/SpecialRequestButton.h"
#include "sidegames/battle/MonsterBattleController.h"
#include "sidegames/battle/MonsterBattleStates.h"
#include "sidegames/battle/SkillButton.h"
#include "sidegames/collection/MonsterCollectionPopup.h"
#include "world/guests/NPCSpecialRequestController.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/states/NPCState.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kArena{0, 0, 420};    // far beyond the inn's lawn, out of its cameras' sight
constexpr float kFighterGap = 1.9f;  // each fighter's distance from the arena's centre
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kSkillTapCharge = 8.5f;  // about 12 taps fill the bar
// The battle camera stands 17 behind the arena's centre, so a depth of 12 falls about 5 short of
// the fighters.
constexpr float kTapDepth = 12;          // taps sparkle in the arena, between camera and fighters

// Precondition: a world is current whenever a builder here runs.
engine::World& World() {
    return *engine::World::Current();
}

// The given alpha replaces the palette colour's own; the two are not multiplied.
engine::Color Colour(Paint paint, float alpha = 1) {
    engine::Color c = Palette::Color(paint);
    c.a = alpha;
    return c;
}

// An effect of the catalogue wrapped in a particle group that plays its layers together.
ZKParticleController* Particles(GameObject& parent, std::string_view id, const Placement& at = {}) {
    GameObject& effect = AddEffect(parent, id, at);
    auto* group = effect.AddComponent<ZKParticleController>();
    // The group has to list the effect's particle systems itself, so they are collected once the
    // effect is fully built.
    for (engine::ParticleSystem* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true))
        group->_particleSystems.emplace_back(system);
    // Starts hidden, so that building a fighter or an ability shows no burst; the state holding
    // the group decides when it plays.
    group->Hide();
    return group;
}

// A show sequence on `root` that scales `target` up from `from`, in real time.
engine::TweenAnimation* PopIn(GameObject& root, engine::Transform& target, float from) {
    // The component sits on `root` while the tween scales `target`, which may be a child. With
    // autoplay off, something else has to start it. Real time keeps it moving when game time is
    // slowed or stopped, and OutBack swings a little past full size before settling at 1.
    auto* animation = root.AddComponent<engine::TweenAnimation>();
    animation->Add({.kind = engine::TweenKind::Scale,
                    .to = Vec3(1),
                    .from = Vec3(from),
                    .duration = 0.3f,
                    .ease = engine::Ease::OutBack,
                    .realTime = true,
                    .autoplay = false,
                    .target = &target});
    return animation;
}

// ---------------------------------------------------------------- ability templates

struct AbilityLook {
    const char* hit;   // the burst at each blow
    const char* tap;   // under the finger
    const char* shot;  // a skill's projectile
    const char* boom;  // where it lands
    // How many projectile and explosion pairs a skill gets; attacks ignore it.
    int shots;
};

// Looks are chosen by id alone, whatever the kind of ability. The attack builder reads just `hit`
// and `tap`, the skill builder reads the whole row.
AbilityLook LookOf(const std::string& id) {
    if (id == "Bolt") return {"HitBurst", "Sparkle", "Sparkle", "HitBurst", 2};
    if (id == "Whirl") return {"HitBurst", "Sparkle", "DustPuff", "HitBurst", 3};
    if (id == "Meteor") return {"HitBurst", "Sparkle", "JetFlame", "HitBurst", 4};
    if (id == "Quake") return {"DustPuff", "Sparkle", "DustPuff", "DustPuff", 2};
    // The look for ids not named above: the attacks "Punch" and "Slam" land here, and so does the
    // skill "StarRain", which thus gets three sparkling shots.
    return {"HitBurst", "Sparkle", "Sparkle", "HitBurst", 3};
}

// The blow lands just in front of the fighter, where the opponent stands.
constexpr Vec3 kBlowAt{0, 1.2f, 2 * kFighterGap - 0.9f};

void BuildAttackAbility(GameObject& root, const std::string& id) {
    const AbilityLook look = LookOf(id);
    auto* attack = root.AddComponent<MonsterAttackState>();
    // A fighter faces along its local +z. The opponent is 2 * 1.9 = 3.8 away, and kBlowAt puts the
    // burst at 3.8 - 0.9 = 2.9.
    attack->particles = Particles(root, look.hit, {.position = kBlowAt});
    attack->tapParticles = Particles(root, look.tap);
    attack->mouseZ = kTapDepth;
}

// The id is unused, so "Focus" and "Roar" look alike; the parameter stays because the registration
// helper takes builders of one signature.
void BuildChargeAbility(GameObject& root, const std::string&) {
    auto* charge = root.AddComponent<MonsterChargeState>();
    charge->particles = Particles(root, "Sparkle", {.position = {0, 1, 0}});
    charge->tapParticles = Particles(root, "Confetti");
    charge->cameraZ = kTapDepth;
}

void BuildSkillAbility(GameObject& root, const std::string& id) {
    const AbilityLook look = LookOf(id);
    auto* skill = root.AddComponent<MonsterSkillState>();
    skill->tapParticles = Particles(root, look.tap);
    skill->particles = Particles(root, look.hit, {.position = kBlowAt});
    // The two lists grow together, so shot i and explosion i belong to the same pass and the lists
    // keep equal length. "Meteor" gets four of each.
    for (int i = 0; i < look.shots; ++i) {
        skill->bulletParticleControllers.emplace_back(Particles(root, look.shot));
        skill->explosionControllers.emplace_back(Particles(root, look.boom));
    }
    const float target = 2 * kFighterGap;
    skill->offsetParticleX = {-0.7f, 0.7f};
    // With the opponent at 3.8, this range is 3.2 to 4.2 ahead of the fighter, so it covers the
    // spot where the opponent stands.
    skill->offsetParticleZ = {target - 0.6f, target + 0.4f};
    // Ordered from high to low, unlike the X and Z pairs; the second value, 1.2, is the height of
    // kBlowAt.
    skill->offsetParticleY = {6, 1.2f};
}

// An ability added to the table needs its id in one of these sets, or no template exists under its
// path. A case in LookOf is optional, since unknown ids get the default look.
void RegisterAbilities() {
    // Every ability the Monsters table names, so any fighter finds its three templates.
    const std::set<std::string> attacks{"Punch", "Bite", "Spark", "Claw", "Slam"};
    const std::set<std::string> charges{"Focus", "Roar"};
    const std::set<std::string> skills{"StarRain", "Bolt", "Whirl", "Meteor", "Quake"};
    auto add = [](const std::string& folder, const std::set<std::string>& ids,
                  void (*build)(GameObject&, const std::string&)) {
        // The id is copied into the lambda because the sets are locals that end with this
        // function, while the templates are built later. Nothing is inserted between folder and
        // id.
        for (const std::string& id : ids)
            engine::BlueprintLibrary::Register(folder + id + ".blueprint",
                                               {id, [build, id](GameObject& root) { build(root, id); }});
    };
    // The folders come from PlayerMonsterState itself, so the paths registered here follow any
    // change made there.
    add(PlayerMonsterState::kAttackFolder, attacks, BuildAttackAbility);
    add(PlayerMonsterState::kChargeFolder, charges, BuildChargeAbility);
    add(PlayerMonsterState::kSkillFolder, skills, BuildSkillAbility);
}

// ---------------------------------------------------------------- sprites and the bubble

constexpr const char* kRequestIcons[] = {"heart", "star", "trophy"};

void RegisterSprites() {
    for (const CastTemplate& monster : CastTemplates::Monsters()) {
        const std::string id = monster.name;
        // Registered as a function, so a portrait is requested when its path is resolved and not
        // during registration.
        auto portrait = [id] { return Portraits::Of(id); };
        // The same portrait goes under two paths, one for the battle's cards and one for the
        // collection's, so either side can load by its own folder.
        engine::Resources::Register<engine::Sprite>(MonsterStateController::kPortraitFolder + id, portrait);
        engine::Resources::Register<engine::Sprite>(MonsterCollectionItem::IconPath + id, portrait);
    }
    // The names count from 1 and the array from 0: "SP_1" gets the heart, "SP_2" the star and
    // "SP_3" the trophy. The loop's bound has to match the array's length.
    for (int i = 0; i < 3; ++i) {
        const std::string icon = kRequestIcons[i];
        engine::Resources::Register<engine::Sprite>(
            fmt::format("{}SP_{}", NPCSpecialRequestController::kIconFolder, i + 1),
            [icon] { return ThemeIcons::Load(icon); });
    }
}

// A speech bubble on a small canvas standing over the guest's head, turned to the camera.
void BuildBubble(GameObject& root) {
    GameObject& holder = Child(root, "Holder", {.position = {0, 2.8f, 0}, .rotation = {40, 180, 0}});
    GameObject& canvasObject = Child(holder, "Canvas");
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->SetScaleFactor(2);
    engine::RectTransform::Of(canvasObject).SetSizeDelta({220, 200});
    // Canvas units become world units here: 220 by 200 at 0.006 is 1.32 by 1.2, a size fit for
    // hanging over a guest.
    canvasObject.transform().SetLocalScale(Vec3(0.006f));
    canvasObject.AddComponent<ClearOfHud>();
    theme::SpeechBubble("Bubble", &canvasObject.transform(), kCentre, {0, 0}, {200, 170}, "");
    engine::Image* icon = theme::Icon("Icon", &canvasObject.transform(), kCentre, {0, 12}, 110, "heart");
    // The heart is just the starting picture. The controller sits on the root and holds the image,
    // so it can swap the sprite for the request at hand.
    root.AddComponent<NPCSpecialRequestController>()->icon = icon;
}

// ---------------------------------------------------------------- the collection popup

void BuildCollectionItem(GameObject& root) {
    engine::RectTransform::Of(root).Place(kCentre, {0, 0}, {230, 270});
    auto* item = root.AddComponent<MonsterCollectionItem>();
    engine::Image* normal =
        screen::Panel("Normal", &root.transform(), kCentre, {0, 0}, {230, 270}, Colour(Paint::Cream));
    // The card's pictures give up pointer hits, leaving them to the transparent image on the root.
    normal->raycastTarget = false;
    // Same size and place as the normal background, but a later sibling and opaque, so while
    // active it covers the other completely.
    engine::Image* active =
        screen::Panel("Active", &root.transform(), kCentre, {0, 0}, {230, 270}, Colour(Paint::Sunflower));
    active->raycastTarget = false;
    item->bgNormal = &normal->gameObject();
    item->bgActive = &active->gameObject();
    auto* picture = engine::CreateUiObject("Icon", &root.transform());
    engine::RectTransform::Of(*picture).Place(kCentre, {0, 25}, {190, 190});
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    item->icon = image;
    engine::Text* level = theme::Words("Level", &root.transform(), {0.5f, 0}, {0, 40}, {200, 60}, "1", 40);
    item->lbLevel = level;
    // The whole card is the button.
    auto* hit = root.AddComponent<engine::Image>();
    // Fully transparent yet still a raycast target: it gives the button the whole card as its hit
    // area without drawing anything.
    hit->color = engine::Color::Hex(0xFFFFFF, 0);
    // The callback holds a Ref and asks it for the live object on each press, so a press arriving
    // after the item is destroyed does nothing.
    root.AddComponent<UIButton>()->SetUpEvent(
        [item = engine::Ref<MonsterCollectionItem>(item)] {
            if (MonsterCollectionItem* live = item.Get()) live->OnHandlerChooseMonster();
        },
        true);
}

void BuildCollectionPopup(GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<MonsterCollectionPopup>();
    // The dialog's own close callback is empty. Closing goes through the UIButton added below,
    // which the popup holds as closeButton.
    theme::DialogParts parts = theme::Dialog("Dialog", &root.transform(), {960, 1500}, "Monsters", [] {});
    if (parts.close) popup->closeButton = parts.close->gameObject().AddComponent<UIButton>();
    // Scales the panel and not the root, so the stretched root keeps covering the screen while the
    // dialog grows from nothing.
    PopIn(root, parts.panel->transform(), 0);
    engine::Transform* body = parts.body;
    // The chosen monster: its model on the left, its numbers on the right.
    screen::Panel("Stage", body, {0.5f, 1}, {-200, -230}, {380, 380}, Colour(Paint::Sky, 0.5f))
        ->raycastTarget = false;
    auto* preview = engine::CreateUiObject("Preview", body);
    engine::RectTransform::Of(*preview).Place({0.5f, 1}, {-200, -230}, {340, 340});
    // A RawImage, since it draws a texture directly and needs no sprite.
    auto* previewImage = preview->AddComponent<engine::RawImage>();
    previewImage->raycastTarget = false;
    popup->previewImage = previewImage;
    auto* stats = engine::CreateUiObject("Stats", body);
    engine::RectTransform::Of(*stats).Place({0.5f, 1}, {200, -230}, {380, 380});
    auto* panel = stats->AddComponent<MonsterCollectionDataMonster>();
    popup->dataMonster = panel;
    // Lays out one icon-and-number row at height `y`. The text starts empty and is handed back so
    // the stats panel can fill it. Capturing by reference is fine because the lambda is used just
    // within this function.
    auto stat = [&](const char* name, float y, std::string_view icon) {
        theme::Icon(std::string(name) + "Icon", &stats->transform(), {0, 0.5f}, {50, y}, 70, icon);
        engine::Text* words = theme::Words(name, &stats->transform(), {0, 0.5f}, {230, y}, {260, 80}, "", 48);
        words->color = Colour(Paint::Cocoa);
        words->outline = false;
        return words;
    };
    panel->lbLevel = theme::Words("Level", &stats->transform(), kCentre, {0, 130}, {360, 80}, "", 52);
    panel->lbAtk = stat("Attack", 20, "star");
    panel->lbHp = stat("HP", -90, "heart");
    // As with the close button, the theme's callback stays empty and the popup acts through the
    // UIButton put on the same object.
    engine::Image* select = theme::Button("SelectButton", body, {0.5f, 1}, {0, -490}, {420, 130},
                                          theme::ButtonKind::Primary, "Choose", [] {});
    popup->btnSelect = select->gameObject().AddComponent<UIButton>();
    // The owned monsters, four a row.
    auto* list = engine::CreateUiObject("List", body);
    engine::RectTransform::Of(*list).Place({0.5f, 1}, {0, -900}, {960, 600});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 210 + 3 * 14 = 882 of the list's 960; a fifth column
    // would need 1106, so the grid wraps after four.
    grid->cellSize = {210, 250};
    grid->spacing = {14, 14};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    popup->contentLayout = list;
    // Looked up when the popup is built, so the card's template must be registered under this
    // exact path by then.
    popup->itemBlueprint = engine::BlueprintLibrary::Find("UI/Monster/CollectionItem");
}

// ---------------------------------------------------------------- the arena

GameObject* BuildFighter(GameObject& field, const char* name, bool player, float side) {
    // `side` is -1 for the left fighter and 1 for the right. It sets the position, the facing and
    // the boss's step back.
    GameObject* fighter = World().CreateGameObject(name, &field.transform());
    // The boss stands a little back, so that its size reads as size and not as nearness.
    fighter->transform().SetLocalPosition({side * kFighterGap, 0, side < 0 ? -0.4f : 1.0f});
    // A yaw of 90 turns local +z toward +x and -90 turns it toward -x, so the two fighters face
    // each other across the centre.
    fighter->transform().SetLocalEulerAngles({0, side < 0 ? 90.0f : -90.0f, 0});
    // Left empty here; the controller receives it below as monsterPosition, separate from the
    // children that carry the states.
    GameObject& model = Child(*fighter, "Model");
    Child(*fighter, "Idle").AddComponent<NPCStandingState>();
    Child(*fighter, "Dead").AddComponent<MonsterDeadState>();
    Child(*fighter, "Hurt").AddComponent<MonsterTakeDamageState>();
    MonsterStateController* controller = nullptr;
    // The player's abilities vary with the monster, so its fighter gets an empty "Abilities"
    // parent. The enemy has one fixed attack, built in place, and needs no ability template.
    if (player) {
        auto* own = fighter->AddComponent<PlayerMonsterState>();
        own->abilitiesTransform = &Child(*fighter, "Abilities");
        controller = own;
    } else {
        controller = fighter->AddComponent<EnemyMonsterState>();
        GameObject& attack = Child(*fighter, "Attack");
        BuildAttackAbility(attack, "Slam");
    }
    // Set through the shared base pointer, so both kinds of fighter get it from one line.
    controller->monsterPosition = &model;
    return fighter;
}

void BuildArenaGround(GameObject& field) {
    GameObject& ground = Child(field, "Ground");
    Model(
        ground, "Battle/Arena",
        [](MeshBuilder& b) {
            // The slab's top is at -0.25 + 0.2 = -0.05 and the sand's at 0.15, so the disc rises
            // clear of the lawn and their surfaces never coincide.
            b.Add(RoundedBox{.size = {90, 0.4f, 90}, .radius = 0.1f}, Paint::Lawn,
                  {.position = {0, -0.25f, 0}});
            b.Add(Cylinder{.radius = 6, .height = 0.3f, .bevel = 0.08f, .segments = 40}, Paint::Sand,
                  {.position = {0, 0, 0}});
            b.Add(Torus{.radius = 6, .tubeRadius = 0.25f, .segments = 40}, Paint::HoneyDark,
                  {.position = {0, 0.15f, 0}});
            // Nine trees run from x = -16 to 16. Those with i = 1, 4 and 7 are pines; the odd ones
            // are 0.4 taller and 1.5 further back, which breaks up the line. They stand on the far
            // side of the fighters from the camera.
            for (int i = 0; i < 9; ++i) {
                const float x = -16 + 4 * static_cast<float>(i);
                Add(b,
                    Tree{.kind = i % 3 == 1 ? TreeKind::Pine : TreeKind::Round,
                         .height = 3.6f + 0.4f * (i % 2)},
                    {.position = {x, 0, 10 + 1.5f * static_cast<float>(i % 2)}});
            }
            // Six bushes run from x = -11 to -11 + 4.4 * 5 = 11, in front of the trees and beyond
            // the ring's radius of 6.
            for (int i = 0; i < 6; ++i) {
                const float x = -11 + 4.4f * static_cast<float>(i);
                Add(b, Bush{.radius = 0.7f, .flower = i % 2 ? Paint::Blush : Paint::Sunflower},
                    {.position = {x, 0, 7.5f}});
            }
        },
        true);
}

struct BarWidgets {
    HPPresenter* presenter = nullptr;
};

// A fighter's card at the top of the screen: portrait, level, and the HP bar with its number.
HPPresenter* BuildHpCard(engine::Transform* parent, const char* name, bool left, Paint accent) {
    // Mirrored for the enemy: every piece hangs from the card's outer edge.
    const float side = left ? 1.0f : -1.0f;
    // The anchor and the sign of the offsets flip together; changing one without the other would
    // push the pieces out of the card.
    const float edge = left ? 0.0f : 1.0f;
    auto* card = engine::CreateUiObject(name, parent);
    engine::RectTransform::Of(*card).Place({edge, 1}, {side * 24, -190}, {500, 190});
    auto* back = card->AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Rounded();
    back->type = engine::Image::Type::Sliced;
    back->color = Colour(Paint::Cocoa, 0.82f);
    // The card's images let pointer hits pass, so they do not catch the taps that speed up the
    // fight.
    back->raycastTarget = false;
    auto* frame = engine::CreateUiObject("Portrait", &card->transform());
    engine::RectTransform::Of(*frame).Place({edge, 0.5f}, {side * 16, 0}, {160, 160});
    auto* disc = frame->AddComponent<engine::Image>();
    disc->sprite = ThemeSprites::Disc();
    disc->color = Colour(accent);
    disc->raycastTarget = false;
    auto* face = engine::CreateUiObject("Face", &frame->transform());
    engine::RectTransform::Of(*face).Place(kCentre, {0, 0}, {150, 150});
    auto* avatar = face->AddComponent<engine::Image>();
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    engine::Text* level =
        theme::Words("Level", &card->transform(), {edge, 1}, {side * 190, -18}, {290, 70}, "lv.1", 44);
    level->alignment = left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    auto* track = engine::CreateUiObject("Track", &card->transform());
    engine::RectTransform::Of(*track).Place({edge, 0}, {side * 190, 28}, {290, 70});
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->sprite = ThemeSprites::Rounded();
    trackImage->type = engine::Image::Type::Sliced;
    trackImage->color = Colour(Paint::Ink, 0.9f);
    trackImage->raycastTarget = false;
    auto* fill = engine::CreateUiObject("Fill", &track->transform());
    // Centred and 16 smaller than the track both ways, which leaves a dark rim of 8 around the
    // bar.
    engine::RectTransform::Of(*fill).Place(kCentre, {0, 0}, {274, 54});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    // For a horizontal fill 0 is the left end and 1 the right, so each bar empties toward its own
    // side of the screen.
    fillImage->fillOrigin = left ? 0 : 1;
    fillImage->color = Colour(left ? Paint::Leaf : Paint::Coral);
    fillImage->raycastTarget = false;
    engine::Text* hp = theme::Words("HP", &track->transform(), kCentre, {0, 2}, {270, 60}, "0", 44);
    // The casts give the conditional one common type. BuildArena later fetches the presenter from
    // this same object by that base type.
    HPPresenter* presenter = left ? static_cast<HPPresenter*>(card->AddComponent<PlayerHPPresenter>())
                                  : static_cast<HPPresenter*>(card->AddComponent<EnemyHPPresenter>());
    presenter->progressType = Base::UI::ProgressType::HP;
    presenter->progressImage = fillImage;
    presenter->effectTime = 0.35f;
    presenter->easeType = engine::Ease::OutQuad;
    presenter->HPText = hp;
    presenter->levelText = level;
    presenter->avatarImage = avatar;
    return presenter;
}

MonsterBattleUI* BuildBattleScreen(engine::Scene& scene) {
    GameObject* canvas = screen::Canvas("BattleUI", scene, 30);
    auto* ui = canvas->AddComponent<MonsterBattleUI>();
    GameObject* root = engine::CreateUiObject("Screen", &canvas->transform());
    engine::RectTransform::Of(*root).Stretch();
    // The component lives on the canvas and just this child gets switched, so hiding the screen
    // does not deactivate MonsterBattleUI.
    ui->battleUI = root;
    engine::Transform* at = &root->transform();
    // The names "PlayerCard" and "EnemyCard" are keys: BuildArena searches for them, and a renamed
    // card would leave its fighter without an HP bar.
    HPPresenter* player = BuildHpCard(at, "PlayerCard", true, Paint::Sky);
    HPPresenter* enemy = BuildHpCard(at, "EnemyCard", false, Paint::Coral);
    theme::Words("Versus", at, {0.5f, 1}, {0, -240}, {120, 100}, "VS", 64);
    engine::Text* hint = theme::Words("Hint", at, {0.5f, 0}, {0, 480}, {900, 80},
                                      "Tap anywhere: faster blows, a fuller bar", 40);
    hint->raycastTarget = false;

    // The fight button, the skill bar and the skill button share the same height near the bottom
    // edge. The last two start inactive, so they do not overlap the first when the screen opens.
    engine::Image* fight = theme::Button("FightButton", at, {0.5f, 0}, {0, 300}, {460, 160},
                                         theme::ButtonKind::Primary, "FIGHT!", [] {});
    ui->fightButton = fight->gameObject().AddComponent<UIButton>();

    // The skill bar: a bolt beside a track that fills from the left.
    auto* bar = engine::CreateUiObject("SkillBar", at);
    engine::RectTransform::Of(*bar).Place({0.5f, 0}, {-40, 300}, {640, 70});
    auto* track = bar->AddComponent<engine::Image>();
    track->sprite = ThemeSprites::Rounded();
    track->type = engine::Image::Type::Sliced;
    track->color = Colour(Paint::Ink, 0.85f);
    track->raycastTarget = false;
    auto* fillObject = engine::CreateUiObject("Fill", &bar->transform());
    engine::RectTransform::Of(*fillObject).Place(kCentre, {0, 0}, {620, 50});
    auto* fill = fillObject->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->color = Colour(Paint::Sunflower);
    fill->raycastTarget = false;
    theme::Icon("Bolt", &bar->transform(), {0, 0.5f}, {-60, 0}, 90, "star");
    theme::Words("Label", &bar->transform(), kCentre, {0, 2}, {600, 60}, "SKILL", 40)->raycastTarget = false;
    // The charge component sits on the bar itself, so it becomes inactive together with it.
    auto* charge = bar->AddComponent<TapToChargeSkill>();
    charge->progressType = Base::UI::ProgressType::LOADING;
    charge->progressImage = fill;
    charge->effectTime = 0.15f;
    charge->tapCharge = kSkillTapCharge;
    ui->skillProgress = charge;
    bar->SetActive(false);

    engine::Image* skill = theme::Button("SkillButton", at, {0.5f, 0}, {0, 300}, {460, 160},
                                         theme::ButtonKind::Ad, "SKILL!", [] {});
    skill->gameObject().AddComponent<MonsterSkillButton>();
    ui->skillButton = &skill->gameObject();
    skill->gameObject().SetActive(false);

    // The tween's component is on the screen's root but scales the fight button, from 0.6 to full
    // size. The UI keeps it in its list because it does not start by itself.
    engine::TweenAnimation* pop = PopIn(*root, fight->transform(), 0.6f);
    ui->animations.emplace_back(pop);
    // Switched off last, once the widgets are built and linked; the screen waits in this state for
    // a battle.
    root->SetActive(false);

    ui->gameObject().SetName("BattleUI");
    // The cards are the fighters' bars; the caller links them.
    ui->battleUI = root;
    player->gameObject().SetName("PlayerCard");
    enemy->gameObject().SetName("EnemyCard");
    return ui;
}

void BuildArena(engine::Scene& scene, MonsterBattleUI& ui) {
    // Kept apart from the field, so the controller stays active while the field it manages is
    // switched off.
    GameObject* director = World().CreateGameObject("MonsterBattle", nullptr, &scene);
    auto* battle = director->AddComponent<MonsterBattleController>();
    GameObject* field = World().CreateGameObject("BattleField", nullptr, &scene);
    field->transform().SetPosition(kArena);
    BuildArenaGround(*field);
    GameObject* player = BuildFighter(*field, "PlayerMonster", true, -1);
    GameObject* enemy = BuildFighter(*field, "EnemyMonster", false, 1);
    // Asking for the base type finds either controller, the player's or the enemy's, so the
    // linking below treats both alike.
    auto* own = player->GetComponent<MonsterStateController>();
    auto* rival = enemy->GetComponent<MonsterStateController>();
    own->enemyStateController = rival;
    rival->enemyStateController = own;
    // Needs ui.battleUI to be set already, which BuildBattleScreen does. A card that is not found
    // leaves the presenter unlinked.
    if (engine::Transform* card = ui.battleUI->transform().Find("PlayerCard"))
        own->hpPresenter = card->gameObject().GetComponent<HPPresenter>();
    if (engine::Transform* card = ui.battleUI->transform().Find("EnemyCard"))
        rival->hpPresenter = card->gameObject().GetComponent<HPPresenter>();
    // Where a dead fighter bursts: beside it, so the burst outlives the fighter's object.
    if (auto* dead = player->GetComponentInChildren<MonsterDeadState>(true))
        dead->particle = Particles(*field, "Confetti", {.position = {-kFighterGap, 1, 0}});
    if (auto* dead = enemy->GetComponentInChildren<MonsterDeadState>(true))
        dead->particle = Particles(*field, "Confetti", {.position = {kFighterGap, 1.5f, 0}});

    // Pitched down 12 degrees from 5.2 up and 17 back, the view drops about 3.6 by the arena's
    // centre and so aims roughly 1.6 above the ground there.
    GameObject& view = Child(*field, "BattleCamera", {.position = {0, 5.2f, -17}, .rotation = {12, 0, 0}});
    auto* camera = view.AddComponent<engine::VirtualCamera>();
    camera->priority = 0;
    camera->lens.fieldOfView = 42;
    // The shake is fully described here but silent, because the gain below is zero; raising the
    // gain is enough to shake the view.
    camera->noise = {.positionAmplitude = {0.06f, 0.06f, 0},
                     .rotationAmplitudeDegrees = {0.6f, 0.6f, 0.3f},
                     .frequency = 9};
    camera->amplitudeGain = 0;
    // The charge close-up: in front of the player's fighter and a little to its side.
    GameObject& focus = Child(*field, "FocusCamera", {.position = {-kFighterGap + 2.6f, 2.4f, -5.5f}});
    // Outranks the battle camera, 120 against 0, so activating this object takes over the view and
    // deactivating it gives the view back. Its x is -1.9 + 2.6 = 0.7, just past the centre.
    auto* close = focus.AddComponent<engine::VirtualCamera>();
    close->lookAt = player;
    close->priority = 120;
    close->lens.fieldOfView = 40;
    focus.SetActive(false);

    battle->playerMonster = own;
    battle->enemyMonster = rival;
    battle->focusCamera = &focus;
    battle->battleCamera = camera;
    battle->battleUI = &ui;
    battle->battleField = field;
    // Deactivated after the linking is done. The fighters have flags of their own, so activating
    // the field alone does not bring them out.
    player->SetActive(false);
    enemy->SetActive(false);
    field->SetActive(false);
}

// A button in the HUD's right column, under the four there. The HUD shows and hides the
// slot with the rest of the gameplay UI; the button's own rule shows and hides the framed
// button inside it, so neither undoes the other.
GameObject* HudButton(GameObject& hud, const std::string& name, int row, std::string_view icon, Paint frame) {
    // Rows count from 0 at the top. Row 4 lies at -330 - 165 * 4 = -990 and row 5 at -1155; a step
    // of 165 leaves 15 between frames of 150.
    constexpr float kFrameSize = 150, kButtonSize = 130, kInset = 95, kFirstRowTop = -330, kRowStep = 165;
    GameObject* slot = engine::CreateUiObject(name + "Slot", &hud.transform());
    engine::RectTransform::Of(*slot).Place(
        {1, 1}, {-kInset, kFirstRowTop - kRowStep * static_cast<float>(row)}, {kFrameSize, kFrameSize});
    GameObject* holder = engine::CreateUiObject(name + "Frame", &slot->transform());
    engine::RectTransform::Of(*holder).Place(kCentre, {0, 0}, {kFrameSize, kFrameSize});
    auto* back = holder->AddComponent<engine::Image>();
    back->sprite = ThemeSprites::Disc();
    back->color = Colour(frame, 0.92f);
    back->raycastTarget = false;
    GameObject* button = engine::CreateUiObject(name, &holder->transform());
    engine::RectTransform::Of(*button).Place(kCentre, {0, 0}, {kButtonSize, kButtonSize});
    auto* image = button->AddComponent<engine::Image>();
    image->sprite = ThemeIcons::Load(icon);
    image->preserveAspect = true;
    // The slot is what joins the HUD's list, not the button. A HUD without the controller still
    // gets its button, just not the shared showing and hiding.
    if (auto* gameplay = hud.GetComponent<GameplayUIController>()) gameplay->gameplayUI.emplace_back(slot);
    // The caller gets the innermost object: its parent is the frame, and the slot is one level
    // above that.
    return button;
}

}  // namespace

void RegisterSideGames() {
    RegisterAbilities();
    RegisterSprites();
    engine::BlueprintLibrary::Register("UI/SpecialRequest/Bubble", {"RequestBubble", BuildBubble});
    engine::BlueprintLibrary::Register("UI/Monster/CollectionItem", {"MonsterItem", BuildCollectionItem});
    // The path is put together from the popup folder and the class name, so the popup can be found
    // by its class name alone.
    engine::BlueprintLibrary::Register(std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/" +
                                           MonsterCollectionPopup::kClassName + ".blueprint",
                                       {MonsterCollectionPopup::kClassName, BuildCollectionPopup});
}

void BuildSideGames(engine::Scene& scene, GameObject* hud) {
    GameObject* requests = World().CreateGameObject("SpecialRequestManager", nullptr, &scene);
    auto* manager = requests->AddComponent<SpecialRequestManager>();
    // This effect is registered by RegisterRequestPickups, which therefore has to run before the
    // scene is built.
    manager->monsterCoinEffect = engine::BlueprintLibrary::Load("Effects/MonsterCoinPop");
    MonsterBattleUI* ui = BuildBattleScreen(scene);
    BuildArena(scene, *ui);
    // Without a HUD the requests and the battle still exist; just the buttons and the level bar's
    // link are left out.
    if (!hud) return;
    // The level bar goes with the rest of the HUD while a battle shows.
    if (engine::Transform* level = hud->transform().Find("LevelBar"))
        if (auto* gameplay = hud->GetComponent<GameplayUIController>())
            gameplay->gameplayUI.emplace_back(&level->gameObject());
    GameObject* request = HudButton(*hud, "SpecialRequestButton", 4, "heart", Paint::CoralDark);
    request->AddComponent<SpecialRequestButton>();
    // The manager gets the button's parent, the frame, so switching it hides disc and icon
    // together and leaves the slot to the HUD. The button itself is the fallback if it has no
    // parent.
    manager->specialRequestButton =
        request->transform().parent() ? &request->transform().parent()->gameObject() : request;
    GameObject* collection = HudButton(*hud, "MonsterCollectionButton", 5, "star", Paint::VioletDark);
    auto* open = collection->AddComponent<MonsterCollectionButton>();
    engine::Image* dot = theme::Badge(&collection->transform(), "!");
    // The badge starts hidden; the button component holds it and can show it when there is
    // something to notify.
    dot->gameObject().SetActive(false);
    open->notifyObj = &dot->gameObject();
}

}  // namespace content
