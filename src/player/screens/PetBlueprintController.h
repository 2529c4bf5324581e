#pragma once
// The scene's registry of monster models by id, read by the pet follower, battles and
// the collection preview.
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

struct MonsterBlueprintInformation {
    std::string id;
    const engine::Blueprint* blueprint = nullptr;
};

class PetBlueprintController : public engine::Component {
  public:
    std::vector<MonsterBlueprintInformation> monsterDict;

    // The model of the first entry with this id, or null.
    const engine::Blueprint* GetPetById(const std::string& id) const {
        for (const MonsterBlueprintInformation& entry : monsterDict)
            if (entry.id == id) return entry.blueprint;
        return nullptr;
    }
};
