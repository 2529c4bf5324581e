#pragma once
// The ears of the world, usually on the main camera: spatial audio sources are heard from
// the first active listener's position, to its left and right. A listener signs in with
// the world's AudioService when it is enabled, so the service must be added first.
#include "engine/scene/Component.h"

namespace engine {

class AudioService;

class AudioListener : public Component {
  public:
    ~AudioListener() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioService;
    AudioService* attachedTo_ = nullptr;
};

}  // namespace engine
