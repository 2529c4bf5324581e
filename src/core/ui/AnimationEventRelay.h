#pragma once
// Hands the events of an animator to a driver that sits on another object. The engine
// raises clip events on the animator's own object; a driver whose animator is on a child
// model puts one of these next to that animator.
#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationCharacterFarmeByFarme;

class AnimationEventRelay : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    engine::Ref<AnimationCharacterFarmeByFarme> target;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};
