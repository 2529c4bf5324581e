#pragma once
// The puzzle screens' content: the jigsaw dialog with its board, tray, quest panel and
// effects; the piece, slot and locked-piece templates; the collection dialog and its
// cards; the new-guest dialog; the guide; and the HUD pieces of the puzzle side (the
// puzzle button, the quest chain's object with its pieces-won effect, the presenter
// that shows a new guest in the world).
#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

void RegisterPuzzleContent();

struct PuzzleHudParts {
    engine::GameObject* button = nullptr;
    engine::GameObject* collectionSystem = nullptr;
};

// The puzzle button at `position` in `hud` and the quest chain beside it.
PuzzleHudParts BuildPuzzleHud(engine::Transform* hud, engine::Vec2 anchor, engine::Vec2 position);
// The presenter of new guests, standing at `at` and walking them toward `target`.
engine::GameObject& BuildNewCustomerPresenter(engine::Scene& scene, engine::Vec3 at, engine::Vec3 target);

}  // namespace content
