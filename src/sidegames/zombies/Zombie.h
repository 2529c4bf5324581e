#pragma once
// One zombie of a zone: it wanders a rectangle of the ground, walks to a point when its
// zone sends it, and hides while the player is far, so that zones out of sight cost next
// to nothing. Its mover, character and ragdoll sit on the same object.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Timers.h"
#include "sidegames/zombies/ZombieDice.h"

class NPCMoveController;
class ZombieStateController;
class ZombieRagdollController;

class Zombie : public engine::Component {
  public:
    static constexpr float kHideDistance = 35;  // metres from the player
    static constexpr float kWanderSpeed = 1;    // metres per second

    engine::Ref<NPCMoveController> moveController;
    engine::Ref<ZombieStateController> stateController;
    engine::Ref<ZombieRagdollController> ragdollController;
    engine::Vec2 MinMaxZoneX{0};  // world x range of the wander rectangle (x = low, y = high)
    engine::Vec2 MinMaxZoneZ{0};
    float moveTime = 5;  // seconds between wander steps

    // Found on the same object on first use when the template left them empty.
    NPCMoveController* MoveController();
    ZombieStateController* StateController();
    ZombieRagdollController* RagdollController();

    // Wanders the world rectangle, a step at once and then one every `period` seconds
    // (scaled; -1 takes the zombie's own). A ragdolled zombie ignores it; an earlier
    // schedule keeps running beside the new one.
    void MoveAroundZone(float minX, float maxX, float minZ, float maxZ, float period);
    // One wander step: hides beyond kHideDistance of the player, else shows itself and
    // walks slowly to a random point of its rectangle.
    virtual void MoveAround();
    // Stops wandering and walks to `position`.
    virtual void MoveToHuman(const engine::Vec3& position);
    engine::Vec3 RamdomPosition();
    // Stands still as a ragdoll.
    void EnableRagdoll();

  protected:
    // Hides (false) beyond kHideDistance of the player, else shows itself and walks at
    // `speed` to a random point of its rectangle.
    bool WanderStep(float speed);
    void StopMoveAround();
    // Whether the player is farther than `distance` (false without a highlight camera).
    bool IsFarFromPlayer(float distance) const;

  private:
    std::vector<engine::TimerHandle> wandering_;
    ZombieDice dice_;
};
