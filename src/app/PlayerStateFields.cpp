#include "app/PlayerStateFields.h"

#include <nlohmann/json.hpp>

#include "app/StateProbe.h"
#include "engine/scene/World.h"
#include "player/controller/MainCharactersStateManager.h"
#include "player/screens/PetFollow.h"
#include "world/staff/SunvaleBackpack.h"

namespace app {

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
    // The pet: the monster it shows (its model's name, or "none") and how far its walking
    // body stands from the player.
    RegisterStateField("pet", [] {
        engine::World* world = engine::World::Current();
        PetFollow* follow = world ? world->FindObjectOfType<PetFollow>() : nullptr;
        if (!follow) return std::string("null");
        engine::GameObject* model = follow->pet.Get();
        double distance = -1;
        Monster* body = follow->GetMonster();
        if (engine::GameObject* player = world->FindWithTag("Manager"); player && body)
            distance = glm::distance(player->transform().position(), body->transform().position());
        return nlohmann::ordered_json(
                   {{"model", model && !model->IsDestroying() ? model->name() : std::string("none")},
                    {"distance", distance}})
            .dump();
    });
}

}  // namespace app
