#pragma once
// The highlight camera: shows a character or a place for a while, seen from above at a
// fixed offset, and holds the player still meanwhile. Raising its virtual camera's
// priority makes the brain blend to it; a reset drops the priority and the brain blends
// back to the main camera. Its waits count real time, so highlights keep their pace while
// the tutorial slows or stops the game; its moves count scaled time.
//
// Also answers the shared question of whether a point is far from the player, which
// effects and sounds use to stay quiet off screen.
#include "engine/base/Math.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/INPCHighlightCamera.h"

class MainCharactersStateManager;

class NPCHighlightCamera : public engine::Component, public INPCHighlightCamera {
  public:
    static constexpr float kResetFieldOfView = 40;  // degrees, left on the camera after every highlight

    engine::Ref<engine::VirtualCamera> camera;
    // World units from the target on the ground; the y is an absolute height.
    engine::Vec3 offset{0, 16, -9};
    int priorityCamera = 20;
    float duration = 2;  // real seconds, for a duration of kDefaultDuration
    bool isShowing = false;
    engine::Ref<engine::GameObject> npcFollow;
    engine::Ref<MainCharactersStateManager> mainCharactersStateManager;

    // Freezes the player and shows `target` (or holds the camera where it is when there is
    // none), following it. With isAutoReset, a reset comes after `seconds` of real time
    // (kDefaultDuration: the camera's own `duration`). Pending resets are never cancelled:
    // each ends whatever is showing when it fires.
    void ShowHighlight(engine::GameObject& target, float seconds, bool isAutoReset) override;
    void ShowHighlight(engine::GameObject* target, float seconds, bool isAutoReset);
    // Like ShowHighlight with the camera's field of view set to `fov` at once; an auto reset
    // also puts the field of view it had back afterwards.
    void ShowHighlightFoV(engine::GameObject* target, float seconds, bool isAutoReset, float fov);
    // Pans the camera over `seconds` of scaled time to look at `pos`; the followed target
    // stays as it was.
    void MoveToPos(const engine::Vec3& pos, float seconds);
    // Ends the highlight: back to the main camera, the player released; with isHideTutorial
    // the tutorial's text bubble is hidden too.
    void ResetCamera(bool isHideTutorial);
    // The player is farther than `minDistance` from `pos` (false without a player).
    bool CheckFarDistance(const engine::Vec3& pos, float minDistance);

    void LateUpdate() override;

    engine::Vec3 CameraPositionFor(const engine::Vec3& target) const;

  private:
    MainCharactersStateManager* Player();
};
