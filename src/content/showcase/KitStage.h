#pragma once
// The stage the kit's small test scenes share: the two holders, the pool, sound and
// vibration, a sunlit lawn with a walkable floor and its navigation mesh, the screen with
// the on-screen stick, the player's body (tag "Manager", walked by the stick, with the pad
// sensor, a cleaning reach tagged "PlayerClean" and a backpack) and a camera that follows
// it. A first run of a scene can seed the store before the holders read it.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

struct KitStageOptions {
    engine::Vec3 playerStart{0, 0.05f, -6};
    engine::Vec3 cameraOffset{0, 19, -13};
    float floorSize = 60;                // metres a side
    std::function<void()> seedFirstRun;  // runs before the holders wake
};

struct KitStage {
    engine::GameObject* player = nullptr;
    engine::GameObject* screen = nullptr;  // an overlay canvas over the stick's, for the scene's own widgets
};

KitStage BuildKitStage(engine::Scene& scene, const KitStageOptions& options);

}  // namespace content
