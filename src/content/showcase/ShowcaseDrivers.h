#pragma once
// The showcase's own little behaviours. They are not the game's rules; they only put the
// engine's services through their paces in one scene.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class CharacterController;
class NavMeshAgent;
class ParticleSystem;
class VariableJoystick;
class GameObject;
}  // namespace engine

namespace content {

// Walks the figure where the stick points, turning it and switching Idle and Move.
class ShowcaseWalker : public engine::Component {
  public:
    engine::Ref<engine::VariableJoystick> stick;
    float speed = 6;  // metres a second at full stick
    void Start() override;
    void Update() override;

  private:
    engine::CharacterController* controller_ = nullptr;
    engine::Animator* animator_ = nullptr;
    bool moving_ = false;
};

// Sends an agent from waypoint to waypoint round the walls.
class ShowcaseWanderer : public engine::Component {
  public:
    std::vector<engine::Vec3> waypoints;
    void Start() override;
    void Update() override;

  private:
    engine::NavMeshAgent* agent_ = nullptr;
    engine::Animator* animator_ = nullptr;
    size_t next_ = 0;
};

// A pad that bursts and bounces when a walker steps on it.
class ShowcasePad : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> burst;
    engine::Ref<engine::GameObject> marker;
    int entered = 0;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Drops the jointed doll again every few seconds, so it can be seen falling.
class ShowcaseDollDropper : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> parts;
    std::vector<engine::Vec3> startPositions;
    float everySeconds = 9;
    void Start() override;

  private:
    void Drop();
};

}  // namespace content
