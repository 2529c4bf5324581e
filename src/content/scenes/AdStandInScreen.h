#pragma once
// Shows the desktop's stand-in for a rewarded ad while one plays: a labelled screen that
// counts down its three seconds and can be closed early, for no reward.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace content {

class AdStandInScreen : public engine::Component {
  public:
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Text> countdown;
    void LateUpdate() override;
    void CloseEarly();
};

// The stand-in's screen at the root of `scene`, above everything; it lasts the whole run.
void BuildAdStandIn(engine::Scene& scene);

}  // namespace content
