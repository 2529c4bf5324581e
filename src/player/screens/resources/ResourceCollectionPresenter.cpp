/*
 * Listens to resource changes and adds a presenter for an id that is not listed yet. Presenters
 * already in `resources` count as shown, so Find is what keeps the list free of duplicates.
 */
#include "player/screens/resources/ResourceCollectionPresenter.h"

#include "core/bus/ObserverKey.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Controller::V2::Resources {

void ResourceCollectionPresenter::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_RESOURCE,
                                     Observer::Bind(this, &ResourceCollectionPresenter::UpdateResource));
    UpdateResource({});
}

void ResourceCollectionPresenter::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_RESOURCE,
                                        Observer::Bind(this, &ResourceCollectionPresenter::UpdateResource));
}

// Skips entries whose presenter has been destroyed, so such a resource can be added again.
ResourcePresenter* ResourceCollectionPresenter::Find(const std::string& resourceId) const {
    for (const auto& presenter : resources)
        if (presenter && presenter->ResourceId() == resourceId) return presenter.Get();
    return nullptr;
}

void ResourceCollectionPresenter::UpdateResource(const Observer::Payload& payload) {
    const std::string* resourceId = std::any_cast<std::string>(&payload);
    // An empty payload, as Start passes, or one that is not a string yields null here and adds
    // nothing.
    if (!resourceId || resourceId->empty() || Find(*resourceId) || !resourceBlueprint) return;
    engine::Transform* under = resourceContainer ? &resourceContainer->transform() : &transform();
    engine::GameObject* made = engine::World::Current()->Instantiate(*resourceBlueprint, under);
    auto* presenter = made->GetComponent<ResourcePresenter>();
    if (!presenter) {
        engine::log::Warn("Resource template {} has no presenter", resourceBlueprint->name);
        return;
    }
    // This gives the presenter the id that Find compares; without it the next change of the same
    // resource would add a second one.
    presenter->Initialize(*resourceId);
    resources.emplace_back(presenter);
    made->SetActive(true);
}

}  // namespace Controller::V2::Resources
