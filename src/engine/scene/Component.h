#pragma once
// A behaviour attached to a game object. The engine calls the virtual hooks below; a
// component overrides only those it needs, and only components that override a tick
// (Update, FixedUpdate, LateUpdate) are ticked, and only those that override OnTriggerStay
// hear a trigger contact go on past the first step (an override must not call the base).
//
// Lifetime: Awake runs once at the first activation of the object, in execution order;
// OnEnable/OnDisable follow activation and `SetEnabled`; Start runs before the first frame
// in which the component is active; OnDestroy runs when the object or component goes.
// Routines, timed calls and delayed calls started here belong to the component and die
// with it; routines also stop when the object is deactivated.
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Components with a lower order wake and tick first (configuration before saves
    // before areas at -1 before ordinary components at 0 before attendants at 100).
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine owned by this component; it has already run up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed calls count scaled game time and go on while the object is inactive.
    TimerHandle Invoke(std::function<void()> call, float delaySeconds);
    TimerHandle InvokeRepeating(std::function<void()> call, float delaySeconds, float intervalSeconds);
    // Delayed calls count real time; a delay of 0 runs on the next frame.
    TimerHandle DelayedCall(float realSeconds, std::function<void()> call);
    void CancelTimer(TimerHandle handle);
    void CancelAllTimers();
    bool IsTimerPending(TimerHandle handle) const;

    // Hooks called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other);
    // False once the base OnTriggerStay has run: the physics tells it of no more stays.
    bool hearsTriggerStay() const { return hearsTriggerStay_; }
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

  private:
    friend class GameObject;
    friend class World;
    enum TickBit : uint8_t { kTickUpdate = 1, kTickFixed = 2, kTickLate = 4 };

    GameObject* owner_ = nullptr;
    uint64_t sequence_ = 0;  // creation order, process-wide
    int order_ = 0;
    uint8_t ticks_ = kTickUpdate | kTickFixed | kTickLate;  // cleared when the base hook runs
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool enabledCalled_ = false;  // OnEnable ran more recently than OnDisable
    bool registered_ = false;
    bool hearsTriggerStay_ = true;  // cleared when the base hook runs
    uint32_t routineCount_ = 0;
    const std::type_info* typeInfo_ = nullptr;  // the dynamic type, recorded while it is valid
};

}  // namespace engine
