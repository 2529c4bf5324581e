#pragma once
// The effects a room shows while something happens in it: index 0 the sleeping Zs,
// index 1 the special-request effect. Each is scaled by the room decorator's scale when
// switched, always from the scale it was authored with, so switching it again and again
// never grows it.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class RoomDecorator;

class RoomActiveEffect : public engine::Component {
  public:
    static constexpr size_t kSleepEffect = 0;
    static constexpr size_t kSpecialRequestEffect = 1;

    std::vector<engine::Ref<engine::GameObject>> sceneNodes;
    engine::Ref<RoomDecorator> roomDecorator;  // found among the parents on first use

    void ChangeObjectState(bool active);
    void ChangeObjectState(size_t index, bool active);
    void ShowStateIndex(size_t index, bool active) { ChangeObjectState(index, active); }
    virtual void Show(engine::GameObject* ignored = nullptr) { ChangeObjectState(true); }
    virtual void Hide(engine::GameObject* ignored = nullptr) { ChangeObjectState(false); }

  private:
    void Switch(size_t index, bool active);
    std::vector<engine::Vec3> originalScales_;  // by index, taken the first time each is switched
    std::vector<bool> scaleTaken_;
};
