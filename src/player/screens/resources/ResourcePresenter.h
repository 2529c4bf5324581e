#pragma once
// The icon and amount of one named resource. It listens to CHANGE_RESOURCE from its start
// to its destruction; with `isInitName` it takes its object's name as its resource.
// The base keeps no amounts: subclasses decide what a change shows.
#include <string>

#include "core/bus/Observer.h"
#include "core/data/ResourceCondition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Controller::V2::Resources {

class ResourcePresenter : public engine::Component {
  public:
    engine::Ref<engine::Image> resourceImage;
    engine::Ref<engine::Text> amountText;
    bool isInitName = false;

    const std::string& ResourceId() const { return resourceId; }

    void Start() override;
    // Takes the resource and its icon ("UI/ResourceIcon/<id>", the image kept without one).
    virtual void Initialize(const std::string& newResourceId);
    void OnDestroy() override;
    virtual void ChangeAmount(const Observer::Payload& payload);

  protected:
    std::string resourceId;
};

// A requirement: so much of a resource, times a multiplier.
class ResourceNeededPresenter : public ResourcePresenter {
  public:
    engine::Ref<engine::Text> resourceText;
    bool isShowCurrentResource = false;
    int amountNeeded = 0;

    const ResourceCondition& GetResourceCondition() const { return _resourceCondition; }

    using ResourcePresenter::Initialize;  // the start by resource id stays callable
    void Initialize(const ResourceCondition& condition, int multiplier);
    void OnDestroy() override;
    void ChangeAmount(const Observer::Payload& payload) override;
    void UpdateAmountText(const Observer::Payload& payload);
    bool CheckCondition(int) const { return true; }
    void ResourceConsumption(int) {}
    int GetMaxMultiplierOfResource() const { return 0; }

  private:
    ResourceCondition _resourceCondition;
    bool listening_ = false;
};

}  // namespace Controller::V2::Resources
