#pragma once
// A press of the primary finger this frame on a collider of `object`, seen from the main
// camera; presses that the UI takes do not count.
namespace engine {
class GameObject;
}

namespace kit {

bool PressedThisFrame(const engine::GameObject& object);

}  // namespace kit
