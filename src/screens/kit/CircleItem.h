#pragma once
// An item on a carousel ring. It always faces one fixed way (toward +z by default, the
// way a card faces a camera looking along +z) however the ring turns; a press on its
// collider is its click.
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Base::UI {

class CircleItem : public engine::Component {
  public:
    static inline engine::Vec3 lookAtZ{0, 0, 1};
    engine::Ref<engine::Camera> _camera;

    void Update() override;
    virtual void OnClickItem();
};

}  // namespace Base::UI
