#pragma once
// What an animation driver loads: the resource path of an animator controller.
#include <string>

class AnimationData {
  public:
    std::string path;
};
