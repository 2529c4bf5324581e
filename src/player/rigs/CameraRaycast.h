#pragma once
// Taps into the world: a press that the UI did not take casts a ray from the main camera
// through the finger, and the object it strikes hears TapToSceneNode when it is ITapable.
#include <cstdint>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

class CameraRaycast : public engine::Component {
  public:
    float rayLenght = 100;  // metres
    uint32_t layerMask = engine::kDefaultRaycastLayers;
    bool isClick = false;

    bool IgnoreRaycast() const { return ignoreRaycast; }
    void SetIgnoreRaycast(bool value) { ignoreRaycast = value; }

    void Update() override;
    // Knocks the struck object away: a body is added when it has none.
    void AddRigidbody(const engine::RaycastHit& hit);

  private:
    bool ignoreRaycast = false;
};
