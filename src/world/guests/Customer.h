#pragma once
// A guest: an NPC whose errands are its lineup slot, its bed and the way out. It walks to
// the zone of each mission's spot (or to the mission object itself), and once its stay is
// over it runs to `endPosition` and is removed there.
#include <string>

#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCChangeMaterial.h"
#include "world/states/NPCMission.h"
#include "world/states/ObjectState.h"

class CustomerStateController;

class Customer : public NPCMission {
  public:
    static constexpr float kLeaveSpeed = 6;         // metres a second
    static constexpr float kResumeRealSeconds = 1;  // then walks on if a spot halted it
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr int kToiletOdds = 4;  // a draw of 0 .. 3; above 0 looks for a toilet
    static constexpr float kToiletSpeed = 4.5f;
    static constexpr const char* kExitTag = "Exit";  // the scene's way out, when the template sets none

    engine::Ref<engine::GameObject> endPosition;  // the exit
    engine::Ref<NPCChangeMaterial> changeMaterialController;
    const engine::Blueprint* specialRequestController = nullptr;  // the request bubble
    engine::Ref<engine::GameObject> specialRequest;               // the bubble shown
    int roomLevel = 1;                                            // of the room it checked in to
    bool isMoveOut = false;
    std::string leftHandPath;  // the hand under the guest, as a path; set on the template

    ::CustomerStateController* CustomerStateController();

    void NextMission() override;
    // Leaves the room: clears its errands, then three times in four joins the nearest
    // available toilet block with a free place in line; otherwise (or with none) runs out.
    void RandomMoveOutAction();
    virtual void MoveOut();
    // Changes to `state` and slides to (point.x, own height, point.z) over `seconds`.
    void FixedPosition(const engine::Vec3& point, float seconds, ObjectState state);
    void FixedPositionAndLookAt(const engine::Vec3& lookAt, const engine::Vec3& point, float seconds,
                                ObjectState state);
    // Shows a copy of the request bubble above the guest, who waves.
    void ShowSpecialRequest();
    void HideSpecialRequest();
    void ChangeToStartActionInRoom();
    void ChangeToEndActionInRoom();
    // The guest's hand, where the ice-cream stand puts a cone; null without one.
    engine::Transform* LeftHand();

  private:
    engine::Ref<::CustomerStateController> customerStateController_;
};
