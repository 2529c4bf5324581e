/*
 * Turns the books of species, eggs and vehicles into named blueprints. Entries pairs every path
 * and name with a function that fills an empty root object, and RegisterAll hands these to the
 * blueprint library. Meshes are made when such a function runs, not at registration. All and
 * Monsters give out paths and names from the same data, so lists made from them agree with what is
 * registered.
 */
#include "content/cast/CastTemplates.h"

#include "content/cast/CastControllers.h"
#include "content/cast/CastModels.h"
#include "content/cast/CharacterRig.h"
#include "content/cast/ClipBook.h"
#include "content/cast/EggBook.h"
#include "content/cast/GuestRigging.h"
#include "content/cast/SpeciesBook.h"
#include "content/cast/VehicleBook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::GameObject;

// Looks are numbered 0 to 2, the range CastModels accepts for guest kinds; a higher count here
// would ask it for models it answers with null.
constexpr int kLooks = 3;

struct Entry {
    CastTemplate at;
    std::function<void(GameObject&)> build;
};

GameObject* Child(GameObject& parent, std::string_view name, engine::Vec3 position = engine::Vec3(0)) {
    GameObject* child = engine::World::Current()->CreateGameObject(std::string(name), &parent.transform());
    child->transform().SetLocalPosition(position);
    return child;
}

void Draw(GameObject& object, const engine::MeshPtr& mesh) {
    // Without a mesh the object stays in the hierarchy, just undrawn, so paths that lead to it or
    // through it still hold.
    if (mesh) object.AddComponent<engine::MeshRenderer>(mesh, CharacterRig::Painted());
}

// The returned function owns a copy of the id and asks for the model when it runs. The id must be
// one CastModels knows, since the result is used without a check.
std::function<void(GameObject&)> Character(std::string id, int look = 0) {
    return [id = std::move(id), look](GameObject& root) {
        CharacterRig::Build(root, *CastModels::Character(id, look), CastControllers::Character());
    };
}

// Builds the part below Model, with no controller, for swapping the look of a guest that already
// stands in the world.
std::function<void(GameObject&)> LookOnly(std::string id, int look) {
    return [id = std::move(id), look](GameObject& root) {
        CharacterRig::BuildLook(root, *CastModels::Character(id, look));
    };
}

// Model/Look/Pose, the top of the rig that vehicles and eggs share with characters.
struct Top {
    GameObject* model;
    GameObject* pose;
};
// The object names come from the rig, so paths written for characters, such as the one to Pose,
// lead to the same place here.
Top TopOf(GameObject& root) {
    GameObject* model = Child(root, Rig::Name(Joint::Model));
    GameObject* look = Child(*model, Rig::Name(Joint::Look));
    return {model, Child(*look, Rig::Name(Joint::Pose))};
}

std::function<void(GameObject&)> VehicleTemplate(const Vehicle& row,
                                                 const engine::AnimatorControllerPtr& controller) {
    // Row and controller are captured by value, because the function outlives this call. The
    // meshes are built anew for each instance, unlike the characters' cached models.
    return [row, controller](GameObject& root) {
        const VehicleModel model = VehicleBook::Build(row);
        const Top top = TopOf(root);
        GameObject& pose = *top.pose;
        Draw(*Child(pose, "Frame"), model.frame);
        Draw(*Child(pose, kFrontWheel, model.frontAxle), model.frontWheels);
        Draw(*Child(pose, kBackWheel, model.backAxle), model.backWheels);
        // An empty object that marks where a rider is attached.
        Child(pose, kSeat, model.seat);
        // Comes last, when the parts that the clips move are all in place.
        CharacterRig::Animate(root, *top.model, controller);
    };
}

std::function<void(GameObject&)> EggTemplate(const Egg& row) {
    return [row](GameObject& root) {
        const EggModel model = EggBook::Build(row);
        const Top top = TopOf(root);
        GameObject& pose = *top.pose;
        Draw(*Child(pose, kEggShell), model.shell);
        Draw(*Child(pose, kEggCrown, model.crownAt), model.crown);
        // The hatching stage slows the inn to a crawl, so the egg keeps real time.
        CharacterRig::Animate(root, *top.model, CastControllers::Egg(), true);
    };
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    auto add = [&](std::string path, std::string name, std::function<void(GameObject&)> build) {
        entries.push_back({{std::move(path), std::move(name)}, std::move(build)});
    };
    for (const GuestKind& kind : SpeciesBook::Guests()) {
        const std::string& id = kind.species.id;
        // Guests get a second step after the common build; it needs the finished rig, so the order
        // matters.
        add("Customers/" + id, id, [build = Character(id)](GameObject& root) {
            build(root);
            RigGuest(root);
        });
        for (int look = 0; look < kLooks; ++look) {
            // The root of this template takes the name of the Look joint itself, so an instance
            // placed under Model fits the paths the animator uses.
            add("CustomerLooks/" + id + "/" + std::to_string(look), std::string(Rig::Name(Joint::Look)),
                LookOnly(id, look));
        }
    }
    add("Customers/" + SpeciesBook::Vip().id, SpeciesBook::Vip().id, Character(SpeciesBook::Vip().id));
    for (const Species& skin : SpeciesBook::Skins()) add("Skin/" + skin.id, skin.id, Character(skin.id));
    for (const Species& staff : SpeciesBook::Staff()) add("Staff/" + staff.id, staff.id, Character(staff.id));
    for (const StaffSlot& slot : SpeciesBook::StaffSlots()) {
        // A slot is registered under its own id but drawn from its role's species, so several
        // slots can share one model.
        add("Staff/" + std::string(slot.id), std::string(slot.id), Character(std::string(slot.role)));
    }
    // Guest kinds appear here a second time, under "Monsters/", as plain characters without the
    // guest step.
    for (const CastTemplate& monster : CastTemplates::Monsters()) {
        add(monster.path, monster.name, Character(monster.name));
    }
    for (const Egg& egg : EggBook::Eggs()) add("Eggs/" + egg.id, egg.id, EggTemplate(egg));
    for (const Species& zombie : SpeciesBook::Zombies())
        add("Zombies/" + zombie.id, zombie.id, Character(zombie.id));
    for (const Species& soldier : SpeciesBook::Soldiers()) {
        add("Soldiers/" + soldier.id, soldier.id, Character(soldier.id));
    }
    for (const Vehicle& ride : VehicleBook::Rides()) {
        add("BoosterCharactersUse/" + ride.id, ride.id, VehicleTemplate(ride, CastControllers::Ride()));
    }
    for (const Vehicle& car : VehicleBook::Cars())
        add("Cars/" + car.id, car.id, VehicleTemplate(car, CastControllers::Car()));
    return entries;
}

}  // namespace

void CastTemplates::RegisterAll() {
    // The list is a temporary that lives until the loop ends, and the entries are taken by
    // non-const reference so that their functions can be moved out.
    for (Entry& entry : Entries()) {
        engine::BlueprintLibrary::Register(entry.at.path, {entry.at.name, std::move(entry.build)});
    }
}

std::vector<CastTemplate> CastTemplates::All() {
    std::vector<CastTemplate> all;
    // Makes the whole list but runs none of its functions, so no mesh is built for this.
    for (const Entry& entry : Entries()) all.push_back(entry.at);
    return all;
}

// The order is pets, bosses, then guest kinds. Entries registers from this same list, so a monster
// added here also gets its blueprint; its name must be a species id, because that is what the
// model is looked up by.
std::vector<CastTemplate> CastTemplates::Monsters() {
    std::vector<CastTemplate> monsters;
    for (auto rows : {SpeciesBook::Pets(), SpeciesBook::Bosses()}) {
        for (const Species& s : rows) monsters.push_back({"Monsters/" + s.id, s.id});
    }
    for (const GuestKind& kind : SpeciesBook::Guests()) {
        monsters.push_back({"Monsters/" + kind.species.id, kind.species.id});
    }
    return monsters;
}

}  // namespace content
