/*
 * Takes the sun's direction from its transform's forward vector, normalised to unit length.
 */
#include "engine/render/Light.h"

#include "engine/scene/Transform.h"

namespace engine {

Vec3 Light::direction() const {
    return glm::normalize(transform().forward());
}

}  // namespace engine
