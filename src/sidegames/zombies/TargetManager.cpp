/*
 * Keeps references to targets and finds the nearest by scanning them all. Adding and searching
 * both purge the emptied references first, which is why the scan can dereference each one without
 * a check.
 */
#include "sidegames/zombies/TargetManager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Transform.h"

engine::Vec3 ZKTarget::GetPosition() const {
    return transform().position();
}

void TargetManager::AddTarget(ZKTarget* target) {
    CleanTargets();
    targets.emplace_back(target);
}

engine::Vec3 TargetManager::GetNearTarget(const engine::Vec3& position) {
    CleanTargets();
    engine::Vec3 best{0};
    // Starting at infinity lets the first target win at any finite distance.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<ZKTarget>& target : targets) {
        const engine::Vec3 at = target->GetPosition();
        const float distance = glm::length(at - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = at;
        }
    }
    return best;
}

void TargetManager::CleanTargets() {
    std::erase_if(targets, [](const engine::Ref<ZKTarget>& target) { return !target; });
}
