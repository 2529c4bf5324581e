#pragma once
// What a new NPC asks of the highlight camera: to show it for a while and then go back.
// The camera lives in a later layer and implements this; NPCs find it by this interface.
namespace engine {
class GameObject;
}

class INPCHighlightCamera {
  public:
    // A duration of -1 means the camera's own default.
    static constexpr float kDefaultDuration = -1;

    virtual ~INPCHighlightCamera() = default;
    virtual void ShowHighlight(engine::GameObject& target, float duration, bool isAutoReset) = 0;
};
