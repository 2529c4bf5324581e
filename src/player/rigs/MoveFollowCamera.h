#pragma once
// A follow rig: the camera it sits on moves by offsets, and every member that joined it
// (child cameras, props that keep pace) moves by the same offset. A move asked for while
// one plays stretches that move instead of cutting it. Moves count scaled game time.
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "player/rigs/ICameraMove.h"

namespace Camera_Module {

class MoveFollowCamera : public engine::Component {
  public:
    static constexpr float kShakeSeconds = 1;

    float duration = 1;

    void Awake() override;
    // `owner` is the member's component, so that a destroyed member is left out.
    void AddCameraMoveListener(engine::Component& owner, Interface::ICameraMove& member);
    void RemoveCameraMoveListener(const Interface::ICameraMove& member);
    size_t MemberCount() const { return _cameraMoves.size(); }

    // Moves by `offset` over `seconds`; the members follow by the same offset.
    void ExecuteMoveCamera(engine::Vec3 offset, float seconds);
    void MoveCameraOffset(engine::Vec3 offset, float duration) { ExecuteMoveCamera(offset, duration); }
    void MoveCameraToPos(engine::Vec3 pos, float seconds);
    // Back at once to where the rig and every member were when they joined.
    void ResetCamera();
    void ShakeCamera(std::function<void()> endEffect);

  private:
    struct Member {
        engine::Ref<engine::Component> owner;
        Interface::ICameraMove* move = nullptr;
        engine::Vec3 remembered{0};
    };
    std::vector<Member> _cameraMoves;
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 startPos{0};
    engine::Vec3 startEuler{0};
    engine::Vec3 moveEnd_{0};
    engine::Tween tweenerCore, shake_;
    // Runs `call` on every live member; a failure is logged and the rest go on.
    void ForEachMember(const std::function<void(Member&)>& call);
};

// A member that keeps pace along z only.
class ChildMoveFollowCamera : public engine::Component, public Interface::ICameraMove {
  public:
    void ExecuteMoveCamera(engine::Vec3 pos, float seconds) override;
    engine::Vec3 GetMemberPosition() override;

  private:
    engine::Tween tweenerCore;
};

}  // namespace Camera_Module
