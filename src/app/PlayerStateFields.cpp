#include "app/PlayerStateFields.h"

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <string>

#include "app/StateProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "player/boosters/BoosterItem.h"
#include "player/controller/CharactersEquipment.h"
#include "player/controller/EquipmentStateManager.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PetFollow.h"
#include "screens/tutorial/TutorialController.h"
#include "world/staff/BackpackController.h"
#include "world/staff/SunvaleBackpack.h"
#include "world/states/NPCMoveController.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json Point(const engine::Vec3& at) {
    return Json::array({at.x, at.y, at.z});
}

MainCharactersStateManager* LivePlayer() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<MainCharactersStateManager>() : nullptr;
}

// What the player's body sits on and where its backpack is: the ride (or ""), the speed, the body's
// skin, whether the body sits on the ride's seat or stands at the player's root, and whether
// the backpack is placed for the ride or at its resting place.
std::string MountJson() {
    MainCharactersStateManager* player = LivePlayer();
    if (!player) return "null";
    CharactersEquipment* holder = player->charactersEquipment.Get();
    const bool riding = holder && holder->CheckEquipment();
    EquipmentStateManager* ride = riding ? holder->_equipmentStateManager.Get() : nullptr;
    engine::GameObject* body = player->MainCharacterObj();
    const engine::Transform* bodyParent = body ? body->transform().parent() : nullptr;
    const engine::GameObject* seat = ride ? ride->characterPosition.Get() : nullptr;
    std::string on = "none";
    if (body && seat && bodyParent == &seat->transform())
        on = "seat";
    else if (body && bodyParent == &player->transform())
        on = "player";
    else if (bodyParent)
        on = bodyParent->gameObject().name();
    Json pack = nullptr;
    if (::BackpackController* backpack = player->BackpackController()) {
        const bool placedForRide =
            ride && glm::distance(backpack->transform().localPosition(), ride->backPackOffset) < 1e-3f;
        pack = placedForRide ? "ride" : backpack->IsAtRestingPlace() ? "rest" : "elsewhere";
    }
    return Json({{"ride", holder && riding ? holder->currentEquipment->name() : ""},
                 {"speed", player->GetSpeed()},
                 {"skin", body ? body->name() : ""},
                 {"body", on},
                 {"bodyAt", body ? Point(body->transform().localPosition()) : Json(nullptr)},
                 {"backpack", pack}})
        .dump();
}

// The pet: its model (or ""), whether it is walking, and its distance on the ground to the
// player.
std::string PetJson() {
    engine::World* world = engine::World::Current();
    PetFollow* follow = world ? world->FindObjectOfType<PetFollow>() : nullptr;
    MainCharactersStateManager* player = LivePlayer();
    if (!follow || !player) return "null";
    engine::GameObject* model = follow->isHasMonster ? follow->pet.Get() : nullptr;
    Monster* body = follow->GetMonster();
    Json distance = nullptr;
    bool walking = false;
    if (model && body) {
        engine::Vec3 gap = body->transform().position() - player->transform().position();
        gap.y = 0;
        distance = glm::length(gap);
        if (NPCMoveController* mover = body->MoveController()) walking = !mover->IsEndMove();
    }
    return Json({{"model", model ? model->name() : ""}, {"walking", walking}, {"distance", distance}}).dump();
}

// The booster pick-ups standing in the inn, by name.
std::string PickUpsJson() {
    engine::World* world = engine::World::Current();
    if (!world) return "null";
    Json names = Json::array();
    for (BoosterItem* item : world->FindObjectsOfType<BoosterItem>())
        if (!item->gameObject().IsDestroying()) names.push_back(item->gameObject().name());
    return names.dump();
}

}  // namespace

void RegisterPlayerStateFields() {
    RegisterStateField("frozen", [] { return MainCharactersStateManager::IsStopMove() ? "true" : "false"; });
    // What the player carries: the number of items and whether a request's item is among them.
    RegisterStateField("backpack", [] {
        engine::World* world = engine::World::Current();
        engine::GameObject* player = world ? world->FindWithTag("Manager") : nullptr;
        SunvaleBackpack* backpack = player ? player->GetComponentInChildren<SunvaleBackpack>() : nullptr;
        if (!backpack) return std::string("null");
        return nlohmann::ordered_json(
                   {{"items", backpack->Count()}, {"special", backpack->HasSpecialObject()}})
            .dump();
    });
    RegisterStateField("mount", MountJson);
    RegisterStateField("pet", PetJson);
    RegisterStateField("pickups", PickUpsJson);
    // The layers up that swallow every touch and leave nothing to tap through them: the
    // tutorial's mask without its tappable copy, and its blocking layer.
    RegisterStateField("blockers", [] {
        std::string list;
        auto add = [&](const char* name) { list += std::string(list.empty() ? "" : ",") + '"' + name + '"'; };
        engine::World* world = engine::World::Current();
        auto* tutorial = world ? world->FindObjectOfType<TutorialController>() : nullptr;
        if (tutorial && tutorial->maskUIObj && tutorial->maskUIObj->activeInHierarchy()) {
            bool through = false;
            if (engine::EventSystem* events = engine::EventSystem::current())
                for (const auto& button : events->VisibleButtons())
                    if (button.interactable && button.object) {
                        for (const engine::Transform* at = &button.object->transform(); at; at = at->parent())
                            if (&at->gameObject() == tutorial->maskUIObj.Get()) through = true;
                    }
            if (!through) add("mask");
        }
        if (tutorial && tutorial->blockButtonObj && tutorial->blockButtonObj->activeInHierarchy())
            add("block");
        return "[" + list + "]";
    });
}

}  // namespace app
