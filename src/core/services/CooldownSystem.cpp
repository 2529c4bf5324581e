/*
 * Counts registered owners down frame by frame and runs the actions given with them. A
 * CooldownController hands itself and copies of its actions to the scene's CooldownSystem, which
 * keeps one record per owner address; Update ticks the records and drops those that ended. Pausing
 * and setting the time look up the same map, so they work only between a start and the end.
 */
#include "core/services/CooldownSystem.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace Cooldown {

CooldownData::CooldownData(ICooldown* owner, std::function<void(CooldownData&)> update,
                           std::function<void()> end)
    : cooldown(owner),
      updateAction(std::move(update)),
      endCooldown(std::move(end)),
      RemainingTime(owner->CooldownDuration()),
      ID(owner->ID()) {}

// A paused record returns before the subtraction, so paused frames cost it nothing. The frame that
// reaches zero runs the end action and no update action.
bool CooldownData::DecrementCooldown(float deltaTime) {
    if (IsStop) return false;
    // The clamp makes the exact comparison with 0 below reliable: with 0.01 left and a frame of
    // 0.016 the difference is -0.006, which becomes 0 and ends the countdown.
    RemainingTime = std::max(RemainingTime - deltaTime, 0.0f);
    if (RemainingTime == 0) {
        if (endCooldown) endCooldown();
        return true;
    }
    if (updateAction) {
        try {
            updateAction(*this);
        } catch (const std::exception& error) {
            engine::log::Error("{}{}-ID: {}", error.what(), engine::log::StackTrace(2), ID);
        }
    }
    return false;
}

void CooldownSystem::PutOnCooldown(ICooldown* cooldown, std::function<void(CooldownData&)> update,
                                   std::function<void()> end) {
    // Starting an owner that is already counting replaces its record, so it begins again unpaused,
    // with the full duration and the new actions.
    cooldownList[cooldown] = std::make_unique<CooldownData>(cooldown, std::move(update), std::move(end));
}

// Only switches the pause flag; the remaining time stays as it was, whatever the name suggests.
void CooldownSystem::OnResetCoolDown(ICooldown* cooldown, bool stopped) {
    auto it = cooldownList.find(cooldown);
    if (it == cooldownList.end()) {
        engine::log::Warn("Cannot find cooldown: {}", cooldown->ID());
        return;
    }
    it->second->IsStop = stopped;
}

void CooldownSystem::SetRemainingDuration(ICooldown* cooldown, float time) {
    auto it = cooldownList.find(cooldown);
    if (it == cooldownList.end()) {
        engine::log::Warn("Cannot find cooldown: {}", cooldown->ID());
        return;
    }
    // No end action runs here: a time of 0 or less ends the cooldown at its next unpaused tick.
    it->second->RemainingTime = time;
}

float CooldownSystem::GetRemainingDuration(ICooldown* cooldown) const {
    auto it = cooldownList.find(cooldown);
    return it == cooldownList.end() ? 0 : it->second->RemainingTime;
}

void CooldownSystem::Update() {
    const float dt = engine::Time::deltaTime();
    std::vector<ICooldown*> ended;
    // Actions may add or remove cooldowns: walk the keys as they stand now.
    std::vector<ICooldown*> keys;
    for (const auto& [key, data] : cooldownList) keys.push_back(key);
    for (ICooldown* key : keys) {
        auto it = cooldownList.find(key);
        if (it != cooldownList.end() && it->second->DecrementCooldown(dt)) ended.push_back(key);
    }
    for (ICooldown* key : ended) cooldownList.erase(key);
}

void CooldownController::InitCooldown(const std::string& newId, float time,
                                      std::function<void(CooldownData&)> update, std::function<void()> end) {
    id = newId;
    cooldownTime = time;
    if (update) updateAction = std::move(update);
    if (end) endCooldown = std::move(end);
}

void CooldownController::StartCooldown() {
    if (CooldownSystem* system = SingletonSceneScript<CooldownSystem>::Instance())
        system->PutOnCooldown(this, updateAction, endCooldown);
}

void CooldownController::OnPause() {
    if (CooldownSystem* system = SingletonSceneScript<CooldownSystem>::Instance())
        system->OnResetCoolDown(this, true);
}

void CooldownController::OnContinue() {
    if (CooldownSystem* system = SingletonSceneScript<CooldownSystem>::Instance())
        system->OnResetCoolDown(this, false);
}

void CooldownController::SetTime(float time) {
    if (CooldownSystem* system = SingletonSceneScript<CooldownSystem>::Instance())
        system->SetRemainingDuration(this, time);
}

void CooldownController::StopCooldown() {
    if (CooldownSystem* system = SingletonSceneScript<CooldownSystem>::TryInstance())
        system->RemoveCooldown(this);
}

// id and time are read once, when the controller is made; later changes to these fields do not
// reach it.
CooldownController* RepetitiveTask::GetCooldownController() {
    if (!_cooldownController) {
        _cooldownController = gameObject().AddComponent<CooldownController>();
        _cooldownController->InitCooldown(
            id, time, [this](CooldownData& data) { UpdateTask(data); }, [this] { EndTask(); });
    }
    return _cooldownController;
}

void RepetitiveTask::Initial() {
    GetCooldownController()->StartCooldown();
}

}  // namespace Cooldown
