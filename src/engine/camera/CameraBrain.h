#pragma once
// Sits on the object with the real Camera and drives it from the virtual cameras: each
// frame, in the camera phase, it takes the live virtual camera with the highest priority
// (the latest activated among equals), blends position, rotation and field of view from
// the one shown before, and writes the result to the camera's transform and lens. With
// no live virtual camera the camera is left where it is.
//
//   auto* brain = mainCamera->AddComponent<CameraBrain>();
//   brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
//   brain->customBlends.push_back({"MainVirtualCamera", "HighlightCamera", {BlendStyle::Cut, 0}});
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

enum class BlendStyle : uint8_t { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;  // on the brain's clock
};

// A blend for one pair of virtual cameras, by object name; an empty name matches any.
struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

struct CameraBlend {
    Ref<VirtualCamera> from;  // null when the blend starts from a pose (another blend, or a camera gone)
    Ref<VirtualCamera> to;
    CameraState fromState;  // the pose blended from, kept up to date while `from` lives
    BlendStyle style = BlendStyle::EaseInOut;
    float duration = 0;  // seconds
    float elapsed = 0;
    // The share of `to`, 0 to 1, after the blend's curve.
    float Weight() const;
};

class CameraBrain : public Component {
  public:
    CameraBlendDefinition defaultBlend;
    std::vector<CustomBlend> customBlends;  // the first match wins: exact pair, from any, to any
    bool ignoreTimeScale = false;           // true: blends and damping count real time

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // The blend in progress, or null.
    const CameraBlend* ActiveBlend() const { return blending_ ? &blend_ : nullptr; }
    // What the camera was given last.
    const CameraState& output() const { return output_; }

    // The camera phase; run by CameraService.
    void UpdateBrain(uint64_t frame);

    void OnEnable() override;
    void OnDisable() override;

  private:
    CameraBlendDefinition BlendFor(const VirtualCamera* from, const VirtualCamera& to) const;

    Ref<VirtualCamera> active_;
    CameraBlend blend_;
    bool blending_ = false;
    bool hasOutput_ = false;
    CameraState output_;
};

}  // namespace engine
