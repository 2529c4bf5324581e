#pragma once
// Plays an intro once and then settles into a second animation: before its first frame
// it plays `startAnim`, and when that completes it switches to `endAnim` (looping by
// `loop`) exactly once.
#include <string>

#include "core/ui/BaseSkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Animations::Runtime::Common {

class AutoChangeSkeletonAnimation : public engine::Component {
  public:
    engine::Ref<BaseSkeletonAnimation> baseSkeletonAnimation;  // the object's own, found on first use
    std::string startAnim;
    std::string endAnim;
    bool loop = true;

    void Start() override;

    BaseSkeletonAnimation* BaseSkeleton();
};

}  // namespace Animations::Runtime::Common
