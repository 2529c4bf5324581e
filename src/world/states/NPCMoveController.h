#pragma once
// The walking of an NPC: a thin layer over its navigation-mesh agent that remembers one
// destination, switches the character to Move and Idle by itself when the template asks
// for it, tests arrival once per physics step and then fires a one-shot arrival callback.
//
// Arrival means: within kArrivalMetres (straight line) of the destination, a complete
// path (never a partial one, nor one still being searched) and less than
// kRemainingMetres of it left. The callback is dropped after it has run, so a callback
// that starts a new move with a new callback leaves that new move without one.
#include <functional>

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class NPCCharacter;

class NPCMoveController : public engine::Component {
  public:
    static constexpr float kArrivalMetres = 1.2f;
    static constexpr float kRemainingMetres = 0.1f;

    engine::Ref<engine::NavMeshAgent> agent;  // the agent on this object, taken on waking
    std::function<void()> endMove;            // run once on the next arrival
    engine::Vec3 target{0};                   // world position of the destination
    bool isEndMove = false;                   // stopped: arrived or halted
    float speedMove = 4.5f;                   // for templates; the agent's speed is what counts
    bool isAutoChangeState = false;           // Move when starting, Idle when stopping
    engine::Vec3 startPosition{0};            // where the object stood on waking

    void Awake() override;
    void FixedUpdate() override;

    // The character among this object's children, found on first use.
    NPCCharacter* CharacterState();

    void MoveToTarget(const engine::Vec3& position);
    // Walks to the stored `target`; callers set it first.
    void MoveToTarget();
    // Both of these replace the arrival callback.
    void MoveToTarget(std::function<void()> onArrived);
    void MoveToTarget(const engine::Vec3& position, std::function<void()> onArrived);
    // Back to where the object woke; the callback stays as it is.
    void MoveToStart();
    // Halts and holds the spot, keeping destination and callback.
    void OnStopMove();
    // Walks on to the kept destination.
    void OnContinueMove();
    void SetSpeed(float metresPerSecond);
    // Path metres left, as the agent sees it.
    float GetDistanceDestination() const;
    bool IsEndMove() const { return isEndMove; }

  private:
    bool HasArrived() const;
    void SwitchCharacter(bool moving);

    engine::Ref<NPCCharacter> characterState_;
};
