#pragma once
// Bakes the walkable ground once every source of the scene is awake and before any walker
// starts: its start runs ahead of every ordinary component's.
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Component.h"

namespace content {

class NavBaker : public engine::Component {
  public:
    int ExecutionOrder() const override { return -10; }
    void Start() override {
        if (engine::NavigationWorld* navigation = engine::NavigationWorld::Current()) navigation->Bake();
    }
};

}  // namespace content
