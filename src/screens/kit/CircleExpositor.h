#pragma once
// A carousel ring: its child items stand evenly round a circle of `radius`, and turning
// the ring by whole items brings another to the front. The ring eases toward the turn it
// aims at (scaled game time). On its first frame the items gather at the world's origin
// and then spread out to their places.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "screens/kit/CircleItem.h"

namespace Base::UI {

enum class CircleExpositorType : int { ExistChildren = 0, InitialChildren = 1 };

class CircleExpositor : public engine::Component {
  public:
    static constexpr float kGatherSeconds = 0.1f;
    static constexpr float kSpreadSeconds = 0.2f;
    static constexpr float kRingDepthOrigin = 40;  // a ring of this radius stays where it is set

    float radius = 40;
    float rotateSpeed = 10;
    CircleExpositorType _type = CircleExpositorType::ExistChildren;

    void Start() override;
    void Update() override;
    // Items to add before the ring is laid out; the kit adds none.
    virtual void CreateItem() {}
    // Turns by `offset` items; the front item index wraps round.
    void ChangeTarget(int offset);
    int CurrentTarget() const { return currentTarget; }
    int Count() const { return count; }
    const std::vector<engine::Ref<CircleItem>>& Items() const { return items; }
    const std::vector<engine::Vec3>& Places() const { return newItemPos; }
    engine::Quat AimedRotation() const { return dummyRotation; }

  private:
    float zOffset = 0;
    std::vector<engine::Ref<CircleItem>> items;
    int count = 0;
    int currentTarget = 0;
    float offsetRotation = 0;
    float iniY = 0;
    engine::Quat dummyRotation{1, 0, 0, 0};
    std::vector<engine::Vec3> newItemPos;
    engine::Sequence layout_;
    void Initial();
};

}  // namespace Base::UI
