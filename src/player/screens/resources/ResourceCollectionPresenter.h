#pragma once
// A growing list of resources: the first CHANGE_RESOURCE naming a resource it does not
// show yet (the payload is the resource id as text) adds a presenter for it, made from
// `resourceBlueprint` under `resourceContainer`.
#include <string>
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "player/screens/resources/ResourcePresenter.h"

namespace Controller::V2::Resources {

class ResourceCollectionPresenter : public engine::Component {
  public:
    const engine::Blueprint* resourceBlueprint = nullptr;  // with a ResourcePresenter on its root
    engine::Ref<engine::GameObject> resourceContainer;
    std::vector<engine::Ref<ResourcePresenter>> resources;

    void Start() override;
    void OnDestroy() override;
    void UpdateResource(const Observer::Payload& payload);
    ResourcePresenter* Find(const std::string& resourceId) const;
};

}  // namespace Controller::V2::Resources
