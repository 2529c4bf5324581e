#pragma once
// A milestone's listener on one objective topic. It hears the counts and keeps nothing.
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"

class MilestoneObserverItem : public engine::Component {
  public:
    const std::string& MilestoneId() const { return milestoneId; }
    const std::string& ObserverId() const { return observerId; }

    // Keeps both ids and listens on `observeId`.
    void Setup(const std::string& milestoneId, const std::string& observeId);
    // The count sent (1 when it is not a whole number); it changes nothing.
    int UpdateQuest(const Observer::Payload& data);
    void OnDestroy() override;

  private:
    std::string milestoneId;
    std::string observerId;
    bool subscribed_ = false;
    void Heard(const Observer::Payload& data) { UpdateQuest(data); }
};
