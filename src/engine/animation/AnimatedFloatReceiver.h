#pragma once
// Implemented by components that show an animated number: a blend shape, a material
// parameter such as "_Blink". A clip's float curve on a path reaches every such component
// on the object at that path, once a frame, after the transforms are posed.
#include <string_view>

namespace engine {

class IAnimatedFloatReceiver {
  public:
    virtual ~IAnimatedFloatReceiver() = default;
    virtual void OnAnimatedFloat(std::string_view property, float value) = 0;
};

}  // namespace engine
