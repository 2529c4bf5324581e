#pragma once
// The icon of a named resource: the sprite "UI/ResourceIcon/<id>", or null without one.
#include <string>

#include "engine/render/Texture.h"

namespace Controller::V2::Resources {

inline constexpr const char* kResourceIconFolder = "UI/ResourceIcon/";
engine::SpritePtr ResourceIcon(const std::string& resourceId);

}  // namespace Controller::V2::Resources
