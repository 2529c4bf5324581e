/*
 * Composes one matrix; `glm::scale` multiplies on the right, so the scale reaches a point before
 * the turn.
 */
#include "content/models/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

engine::Mat4 Placement::Matrix() const {
    const engine::Mat4 moved = glm::translate(engine::Mat4(1), position);
    const engine::Mat4 turned = glm::mat4_cast(engine::QuatFromEuler(rotation));
    return glm::scale(moved * turned, scale);
}

}  // namespace content
