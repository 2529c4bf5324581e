/*
 * Binds a presenter to a resource id and its icon, then calls the virtual ChangeAmount so that a
 * subclass can show an amount. The requirement presenter leaves that hook empty and writes its
 * text in UpdateAmountText, which it subscribes itself on its first Initialize.
 */
#include "player/screens/resources/ResourcePresenter.h"

#include "core/bus/ObserverKey.h"
#include "engine/scene/GameObject.h"
#include "player/screens/resources/ResourceIcons.h"

namespace Controller::V2::Resources {

void ResourcePresenter::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_RESOURCE,
                                     Observer::Bind(this, &ResourcePresenter::ChangeAmount));
    if (isInitName) Initialize(gameObject().name());
}

void ResourcePresenter::Initialize(const std::string& newResourceId) {
    resourceId = newResourceId;
    if (resourceImage)
        if (engine::SpritePtr icon = ResourceIcon(resourceId)) resourceImage->sprite = std::move(icon);
    ChangeAmount({});
}

void ResourcePresenter::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_RESOURCE,
                                        Observer::Bind(this, &ResourcePresenter::ChangeAmount));
}

void ResourcePresenter::ChangeAmount(const Observer::Payload&) {}

void ResourceNeededPresenter::Initialize(const ResourceCondition& condition, int multiplier) {
    ResourcePresenter::Initialize(condition.resourceId);
    _resourceCondition = condition;
    // Has to be set before UpdateAmountText prints it: a condition of 20 with a multiplier of 3
    // shows "60".
    amountNeeded = multiplier * condition.amount;
    UpdateAmountText({});
    if (resourceText) resourceText->text = resourceId;
    // Initialize may run again with another multiplier; the flag keeps the handler from being
    // added twice.
    if (!listening_) {
        Observer::Instance().AddObserver(ObserverKey::CHANGE_RESOURCE,
                                         Observer::Bind(this, &ResourceNeededPresenter::UpdateAmountText));
        listening_ = true;
    }
}

void ResourceNeededPresenter::OnDestroy() {
    // The override replaces the base version, so the base's own subscription is removed only
    // through this call.
    ResourcePresenter::OnDestroy();
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_RESOURCE,
                                        Observer::Bind(this, &ResourceNeededPresenter::UpdateAmountText));
}

void ResourceNeededPresenter::ChangeAmount(const Observer::Payload&) {}

void ResourceNeededPresenter::UpdateAmountText(const Observer::Payload&) {
    if (!isShowCurrentResource && amountText) amountText->text = std::to_string(amountNeeded);
}

}  // namespace Controller::V2::Resources
