#pragma once
// The trigger zone of a service spot, and the point NPCs walk to. It only passes entering
// and leaving colliders on to the spot that owns it.
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class ObjectiveLoaderPosition : public engine::Component {
  public:
    using Handler = std::function<void(engine::Collider&)>;

    Handler startLoader;  // a collider entered
    Handler stopLoader;   // a collider left

    const Handler& StartLoader() const { return startLoader; }
    void StartLoader(Handler handler) { startLoader = std::move(handler); }
    const Handler& StopLoader() const { return stopLoader; }
    void StopLoader(Handler handler) { stopLoader = std::move(handler); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
