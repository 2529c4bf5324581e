#pragma once
// The map: builds every buildable of its list under its place before the first frame and
// lends them pads from the object pool. Reached with SingletonSceneScript<MapManager>.
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct MapPositionInformation {
    std::string id;                                 // the object's progress id, such as "Room_2"
    const engine::Blueprint* room = nullptr;        // the template to build, with a MapBuilder
    engine::Ref<engine::GameObject> buildPosition;  // built under this, at its origin
};

class MapManager : public engine::Component {
  public:
    std::vector<MapPositionInformation> positionInformations;
    const engine::Blueprint* fillCurrencyController = nullptr;  // the pad template

    void Start() override;
    void BuildFullMap();
    // The built object of that entry, or null.
    engine::GameObject* Build(const MapPositionInformation& information);
    // A free pad from the pool (inactive until its builder shows it), or null without a template.
    engine::GameObject* GetFillCurrencyController();
    // A pad priced at the second step of "Room_1", nothing paid, no listeners.
    void TestFill();
};
