/*
 * Places the child items on a ring and turns it. Start collects the children, works out a place
 * for each and queues the moves; after that ChangeTarget only shifts the aimed rotation, and
 * Update brings the ring toward it. A turn asked for before Start is ignored, because count is
 * still 0.
 */
#include "screens/kit/CircleExpositor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Base::UI {

void CircleExpositor::Start() {
    // New items have to exist before Initial, which reads the children once; a child added later
    // gets no place.
    if (_type == CircleExpositorType::InitialChildren) CreateItem();
    Initial();
}

void CircleExpositor::Initial() {
    dummyRotation = transform().rotation();
    iniY = transform().position().y;
    items.clear();
    for (engine::Transform* child : transform().children())
        if (auto* item = child->gameObject().GetComponent<CircleItem>()) items.emplace_back(item);
    count = static_cast<int>(items.size());
    if (count == 0) return;
    offsetRotation = 360.0f / static_cast<float>(count);
    newItemPos.clear();
    constexpr float kTurn = 2 * 3.14159265358979f;
    for (int i = 0; i < count; ++i) {
        // Item 0 stands in front, at -z. With four items and radius 40, the x and z pairs are (0,
        // -40), (40, 0), (0, 40) and (-40, 0).
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(count);
        newItemPos.emplace_back(radius * std::sin(angle), iniY, -radius * std::cos(angle));
    }
    layout_ = engine::Tweens::NewSequence(*this);
    for (const engine::Ref<CircleItem>& item : items)
        layout_.Append(engine::Tweens::Move(item->transform(), engine::Vec3(0), kGatherSeconds));
    for (int i = 0; i < count; ++i)
        layout_.Append(engine::Tweens::LocalMove(items[static_cast<size_t>(i)]->transform(),
                                                 newItemPos[static_cast<size_t>(i)], kSpreadSeconds));
    // Pushes the ring back by its extra radius, which keeps the front item at the same depth:
    // radius 50 gives 10, and 10 - 50 is -40, as for radius 40.
    zOffset = radius - kRingDepthOrigin;
    const engine::Vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, zOffset});
}

void CircleExpositor::Update() {
    // At speed 10 a 0.02 s frame covers 0.2 of the remaining turn. A 0.2 s frame would give 2 and
    // overshoot the aim, hence the clamp.
    const float share = std::clamp(rotateSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), dummyRotation, share));
}

void CircleExpositor::ChangeTarget(int offset) {
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one: from 0 by -1 with five items gives 4.
    currentTarget = ((currentTarget + offset) % count + count) % count;
    dummyRotation = dummyRotation * glm::angleAxis(glm::radians(offsetRotation * static_cast<float>(offset)),
                                                   engine::Vec3(0, 1, 0));
}

}  // namespace Base::UI
