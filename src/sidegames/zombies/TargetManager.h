#pragma once
// What a turret may aim at: a ZKTarget marks an object, and a TargetManager keeps the
// registered ones and finds the nearest.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZKTarget : public engine::Component {
  public:
    engine::Vec3 GetPosition() const;
};

class TargetManager : public engine::Component {
  public:
    std::vector<engine::Ref<ZKTarget>> targets;

    // Drops the destroyed targets, then appends this one (twice if given twice).
    void AddTarget(ZKTarget* target);
    // The position of the nearest live target, the first of equals; the zero vector when
    // there is none.
    engine::Vec3 GetNearTarget(const engine::Vec3& position);

  private:
    void CleanTargets();
};
