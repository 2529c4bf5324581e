#pragma once
// The highlight camera: shows a character or a place for a while and freezes the player
// meanwhile. Its virtual camera sits at `offset` from the target (the offset's y is an
// absolute height) and follows it after every frame; a raised priority makes the brain
// blend to it. Its waits are delayed calls in real time, so they keep their pace while
// the tutorial slows or freezes the game; a delayed reset is never cancelled.
#include "engine/base/Math.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/INPCHighlightCamera.h"

class NPCHighlightCamera : public engine::Component, public INPCHighlightCamera {
  public:
    static constexpr float kResetFieldOfView = 40;

    engine::Ref<engine::VirtualCamera> camera;  // the highlight virtual camera (set in the scene)
    engine::Vec3 offset{0, 16, -9};
    int priorityCamera = 20;
    float duration = 2;  // seconds of real time, for a duration of -1
    bool isShowing = false;
    engine::Ref<engine::GameObject> npcFollow;

    void ShowHighlight(engine::GameObject& target, float seconds, bool isAutoReset) override;
    // Null shows where the camera already is and follows nothing.
    void ShowHighlight(engine::GameObject* target, float seconds, bool isAutoReset);
    // Sets the field of view at once; an automatic reset also puts the old one back.
    void ShowHighlightFoV(engine::GameObject* target, float seconds, bool isAutoReset, float fov);
    // Priority 0, field of view 40, the player released and the camera disabled; with
    // `isHideTutorial` the tutorial's text bubble shrinks away too.
    void ResetCamera(bool isHideTutorial);
    void LateUpdate() override;

  private:
    void PlaceAt(const engine::Vec3& target);
};
