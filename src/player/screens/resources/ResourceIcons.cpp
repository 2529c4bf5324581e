/*
 * Loads a resource's sprite by appending its id to the icon folder; an empty id gives null without
 * a load.
 */
#include "player/screens/resources/ResourceIcons.h"

#include "engine/assets/Resources.h"

namespace Controller::V2::Resources {

engine::SpritePtr ResourceIcon(const std::string& resourceId) {
    if (resourceId.empty()) return nullptr;
    return engine::Resources::TryLoad<engine::Sprite>(kResourceIconFolder + resourceId);
}

}  // namespace Controller::V2::Resources
