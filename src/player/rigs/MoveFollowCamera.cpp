/*
 * Tweens the rig toward an end point and hands the same offset to the members that joined it.
 * Awake records the rig's pose and joining records a member's position, and ResetCamera goes back
 * to both. Calls to members run through ForEachMember, which drops destroyed owners and contains
 * exceptions. The child member at the end follows by z alone and finishes its running tween before
 * it reports a position.
 */
#include "player/rigs/MoveFollowCamera.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Camera_Module {
namespace {
constexpr engine::Vec3 kShakeDegrees{2, 2, 2};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

void MoveFollowCamera::Awake() {
    _camera = gameObject().GetComponent<engine::Camera>();
    startPos = transform().position();
    startEuler = transform().eulerAngles();
}

void MoveFollowCamera::AddCameraMoveListener(engine::Component& owner, Interface::ICameraMove& member) {
    // Joining twice keeps the first entry and its remembered position. The owner must still be
    // alive for a match, because a new member can occupy the address of a destroyed one.
    for (const Member& known : _cameraMoves)
        if (known.move == &member && known.owner) return;
    std::erase_if(_cameraMoves, [](const Member& known) { return !known.owner; });
    _cameraMoves.push_back({&owner, &member, member.GetMemberPosition()});
}

void MoveFollowCamera::RemoveCameraMoveListener(const Interface::ICameraMove& member) {
    std::erase_if(_cameraMoves, [&](const Member& known) { return known.move == &member || !known.owner; });
}

void MoveFollowCamera::ForEachMember(const std::function<void(Member&)>& call) {
    std::erase_if(_cameraMoves, [](const Member& known) { return !known.owner; });
    // The loop walks a copy, so a call that adds or removes members cannot invalidate the
    // iteration. The owner is tested again because an earlier call may have destroyed it.
    for (Member& member : std::vector<Member>(_cameraMoves)) {
        if (!member.owner) continue;
        try {
            call(member);
        } catch (const std::exception& failure) {
            engine::log::Error("Execute Move Camera Exception {}\n{}", failure.what(),
                               engine::log::StackTrace());
        }
    }
}

void MoveFollowCamera::ExecuteMoveCamera(engine::Vec3 offset, float seconds) {
    if (tweenerCore.IsPlaying()) {
        // The offset is added to the planned end, not to the present position, so the rest of the
        // first move is not lost: a move heading for x = 10 that is given 5 more ends at 15.
        moveEnd_ += offset;
        tweenerCore.ChangeEndValue(engine::TweenValue(moveEnd_), 2 * seconds);
    } else {
        tweenerCore.Complete();
        moveEnd_ = transform().position() + offset;
        tweenerCore = engine::Tweens::Move(transform(), moveEnd_, seconds);
    }
    ForEachMember([&](Member& member) {
        // The child's GetMemberPosition completes its tween first, so offsets add up from finished
        // targets: a child on its way to z = 4 with an offset of 3 goes on to z = 7.
        member.move->ExecuteMoveCamera(member.move->GetMemberPosition() + offset, seconds);
    });
}

void MoveFollowCamera::MoveCameraToPos(engine::Vec3 pos, float seconds) {
    ExecuteMoveCamera(pos - transform().position(), seconds);
}

void MoveFollowCamera::ResetCamera() {
    // A move still playing has to end before the pose is restored, or its next step would write
    // over startPos.
    tweenerCore.Complete();
    transform().SetPosition(startPos);
    transform().SetEulerAngles(startEuler);
    ForEachMember([](Member& member) { member.move->ExecuteMoveCamera(member.remembered, 0); });
}

void MoveFollowCamera::ShakeCamera(std::function<void()> endEffect) {
    shake_ = engine::Tweens::ShakeRotation(transform(), kShakeSeconds, kShakeDegrees, kShakeVibrato,
                                           kShakeRandomness, true)
                 .OnComplete([endEffect] {
                     if (endEffect) endEffect();
                 });
}

void ChildMoveFollowCamera::ExecuteMoveCamera(engine::Vec3 pos, float seconds) {
    tweenerCore.Complete();
    engine::Transform& self = transform();
    // Zero seconds, as ResetCamera passes, sets z at once without a tween; x and y stay as they
    // are.
    if (seconds <= 0) {
        const engine::Vec3 here = self.position();
        self.SetPosition({here.x, here.y, pos.z});
        return;
    }
    tweenerCore = engine::Tweens::To(
        *this, [&self] { return self.position().z; },
        [&self](float z) {
            // Reads x and y afresh at each step, so that whatever else moves the object along them
            // is kept.
            const engine::Vec3 here = self.position();
            self.SetPosition({here.x, here.y, z});
        },
        pos.z, seconds);
}

engine::Vec3 ChildMoveFollowCamera::GetMemberPosition() {
    tweenerCore.Complete();
    return transform().position();
}

}  // namespace Camera_Module
