#pragma once
// An event placed at a time in a clip, and the interface of the components that hear it.
// An animator raises each of its clips' events once every time playback passes it; a
// component on the animator's object that implements IAnimationEventReceiver receives it.
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // what the event is called ("attack", "Break", "footstep")
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Implemented by components next to an Animator (or a SkeletonPlayer2D). A receiver may
// change the animator's state, or destroy the object, from inside the call: events of the
// same frame that belonged to an abandoned state are then not delivered.
class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
