/*
 * Ties each countdown to the address of its owner: the map in CooldownSystem holds one
 * CooldownData per ICooldown pointer, made when the countdown starts. CooldownController is the
 * ready-made owner, which carries the actions and forwards start, pause and stop to the system.
 * RepetitiveTask sits on top and turns the two actions into virtual methods.
 */
#pragma once
// A self-contained countdown service: cooldowns registered by their owner count down once
// a frame in scaled time, report progress and end with an action.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Cooldown {

class ICooldown {
  public:
    virtual ~ICooldown() = default;
    virtual std::string ID() const = 0;
    virtual float CooldownDuration() const = 0;
};

// The duration and ID are copied from the owner at construction, so changing them on the owner
// affects only its next start.
class CooldownData {
  public:
    CooldownData(ICooldown* owner, std::function<void(CooldownData&)> update, std::function<void()> end);
    // True when the countdown has ended.
    bool DecrementCooldown(float deltaTime);

    ICooldown* cooldown;
    std::function<void(CooldownData&)> updateAction;
    std::function<void()> endCooldown;
    float RemainingTime;
    std::string ID;
    bool IsStop = false;
};

class CooldownSystem : public engine::Component {
  public:
    void PutOnCooldown(ICooldown* cooldown, std::function<void(CooldownData&)> update,
                       std::function<void()> end);
    void OnResetCoolDown(ICooldown* cooldown, bool stopped);
    void SetRemainingDuration(ICooldown* cooldown, float time);
    // Erases the record without running its end action; Clear does the same for the whole list.
    void RemoveCooldown(ICooldown* cooldown) { cooldownList.erase(cooldown); }
    bool IsOnCooldown(ICooldown* cooldown) const { return cooldownList.count(cooldown) != 0; }
    float GetRemainingDuration(ICooldown* cooldown) const;
    void Clear() { cooldownList.clear(); }
    void Update() override;

    std::map<ICooldown*, std::unique_ptr<CooldownData>> cooldownList;
};

class CooldownController : public engine::Component, public ICooldown {
  public:
    std::string id = "Test";
    float cooldownTime = 1;
    // Copied into the record by StartCooldown, so actions assigned during a countdown take effect
    // at the next start.
    std::function<void(CooldownData&)> updateAction;
    std::function<void()> endCooldown;

    std::string ID() const override { return id; }
    float CooldownDuration() const override { return cooldownTime; }
    void InitCooldown(const std::string& newId, float time, std::function<void(CooldownData&)> update,
                      std::function<void()> end);
    void StartCooldown();
    virtual void OnPause();
    virtual void OnContinue();
    virtual void SetTime(float time);
    void StopCooldown();
    // Takes this object's address out of the map, which does not own its keys and would otherwise
    // keep a pointer to a destroyed owner.
    void OnDestroy() override { StopCooldown(); }
};

// A job repeated on its own cooldown; subclasses say what each tick and the end do.
class RepetitiveTask : public engine::Component {
  public:
    std::string id;
    float time = 1;
    void Start() override { Initial(); }
    virtual void Initial();
    virtual void UpdateTask(CooldownData& data) = 0;
    virtual void EndTask() = 0;
    CooldownController* GetCooldownController();

  private:
    CooldownController* _cooldownController = nullptr;
};

}  // namespace Cooldown
