#pragma once
// The player's backpack: three items, plus one per point of the bag ability, with a
// special object (a request's item) that stays on top. Each new item jumps one slot high
// and settles into place; the height of a slot is that of the items' mesh.
#include <any>

#include "world/staff/BackpackController.h"

class SunvaleBackpack : public BackpackController {
  public:
    static constexpr int kBaseCapacity = 3;
    static constexpr float kFullHintSeconds = 3;  // real time

    bool isMoveSpecialObjectToTop = true;
    int specialObjectIndex = -1;  // -1: no special object

    void Start() override;
    void OnDestroy() override;
    void PushToBackpack(engine::GameObject& item) override;
    void SortBackpack() override;
    void RemoveObjectToPos(const engine::Vec3& targetPos, int index) override;

    bool HasSpecialObject() const { return specialObjectIndex >= 0; }
    void PushSpecialToBackpack(engine::GameObject& item);
    void RemoveSpecialObject(const engine::Vec3& pos);
    // The bag ability changed: the capacity follows it.
    void ChangeAbility(const std::any& payload);

  protected:
    void OnItemLanded(engine::GameObject& item) override;
};
