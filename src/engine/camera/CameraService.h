#pragma once
// Runs the camera phase of the frame (after LateUpdate and the late services): every
// enabled CameraBrain, in the order they were enabled, moves the live virtual cameras and
// writes its camera's pose. Brains and virtual cameras enlist here while they are
// enabled on an active object, and number their activations, so that the latest
// activated wins a tie of priorities.
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Service.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

class CameraService : public Service {
  public:
    // The live world's service; added to it when missing before the first frame, and a
    // logic_error after that. The game adds it when it makes the world.
    static CameraService& Require();

    void OnCameras() override;

    // Enlisting, from OnEnable and OnDisable.
    uint64_t Enlist(VirtualCamera& camera);
    void Dismiss(VirtualCamera& camera);
    void Enlist(CameraBrain& brain);
    void Dismiss(CameraBrain& brain);
    // Live virtual cameras, in the order they were enabled.
    std::vector<VirtualCamera*> LiveCameras() const;

  private:
    std::vector<Ref<VirtualCamera>> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    uint64_t activations_ = 0;
};

}  // namespace engine
