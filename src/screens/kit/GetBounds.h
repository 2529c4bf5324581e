#pragma once
// Measures objects: the box around every renderer in an object and its children. Before
// its first frame it logs the size of each of its targets.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GetBounds : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> targetObjects;

    void Start() override;
    // The size of the box around the object's renderers, or zero when it has none.
    static engine::Vec3 GetSceneNodeBounds(const engine::GameObject& object);
};
