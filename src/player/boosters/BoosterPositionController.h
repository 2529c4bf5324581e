#pragma once
// The spawn points of booster pick-ups. A point is free when no pick-up stands within
// 1 unit of it; of the free points of open areas the nearest to the target is taken, as
// long as no pick-up's collider lies within 1 unit of it (the first free one otherwise).
// With no free point the answer is (0, 0, 5).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "player/boosters/ElementBoosterPosition.h"

class BoosterItem;

class BoosterPositionController : public engine::Component {
  public:
    static constexpr engine::Vec3 kNoPosition{0, 0, 5};
    static constexpr float kFreeDistance = 1;

    std::vector<engine::Ref<ElementBoosterPosition>>
        _lstPositionSpawn;  // every point in the scene when empty

    // Detaches the points from their parents, so that they wake and follow their areas.
    void Awake() override;
    void OnDestroy() override;
    engine::Vec3 GetPositionFreeNearest(const std::vector<BoosterItem*>& items, const engine::Vec3& target);
    bool CheckCanFillPosition(const engine::Vec3& point);
    const engine::Vec3& PositionFree() const { return _positionFree; }

  private:
    engine::Vec3 _positionFree{0};
};
