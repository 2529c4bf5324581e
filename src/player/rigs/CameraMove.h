#pragma once
// Fixed viewpoints for the camera it sits on (the main camera's object): the mine, the
// battle and the build view, each a position, a rotation and a lens. It can also slide
// along z, shake, and be locked against the player's drag. A scene has at most one.
#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

enum class CameraMoveType : int { Mine = 0, Battle = 1, Build = 2 };

class CameraMove : public engine::Component {
  public:
    static constexpr float kBattleFieldOfView = 60;
    static constexpr float kViewFieldOfView = 35;
    static constexpr float kMoveZSeconds = 0.75f;
    static constexpr float kShakeSeconds = 0.3f;

    float minDistance = 11;
    float maxDistance = 0;
    engine::Quat rotation{1, 0, 0, 0};
    float fovCamera = 0;
    engine::Vec3 originalPosition{0};
    engine::Vec2 positionStart{0};

    // False while a rig or a dialog holds the camera.
    static bool CanMove() { return canMove_; }

    void Start() override;
    void LateUpdate() override;
    void OnMoveCamera(CameraMoveType type);
    CameraMoveType MoveType() const { return _cameraMoveType; }
    void MoveCameraZ(float z);
    void CompleteTweenMoveCamera();
    void ShakeCamera();
    void EndGameCameraEffect(engine::Vec3 position, float duration);
    void ResetCamera();
    void LockCamera(bool isLock) { canMove_ = !isLock; }
    // Where a drag has got to since its press, in hundredths of the screen height.
    engine::Vec2 DragDistance() const { return _distance; }
    engine::Vec3 Viewpoint(CameraMoveType type) const { return _cameraPosition[static_cast<int>(type)]; }

  private:
    static inline bool canMove_ = true;
    engine::Vec2 _distance{0};
    CameraMoveType _cameraMoveType = CameraMoveType::Mine;
    std::array<engine::Vec3, 3> _cameraPosition{engine::Vec3(3, 24, 11), engine::Vec3(-105, 23, 23),
                                                engine::Vec3(100, 24, 11)};
    std::array<engine::Vec3, 3> _cameraRotation{engine::Vec3(57, 180, 0), engine::Vec3(45, 170, 0),
                                                engine::Vec3(57, 180, 0)};
    engine::Tween moveTweenerCore, shakeTweener, tweenerMoveCamera;
};
