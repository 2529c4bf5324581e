#pragma once
// The carried stack of a character: items ride on the backpack's object, one above the
// other, up to `maximumAmount`. The owner hears about the stack through three callbacks
// (an item was pushed, the stack emptied, the stack filled), and asks the items to play
// the owner's idle or move animation so that they bob along with it.
#include <functional>
#include <vector>

#include "core/ui/EnumObjectAnimation.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/ObjectState.h"

class BackpackController : public engine::Component {
  public:
    static constexpr float kItemAnimationGapSeconds = 0.1f;  // scaled time between two items

    int maximumAmount = 10;
    std::vector<engine::Ref<engine::GameObject>> items;  // bottom first
    std::vector<engine::Ref<EnumObjectAnimation>> itemAnimations;

    void Awake() override;

    // Puts the item on top of the stack and tells the owner; a full stack refuses it.
    virtual void PushToBackpack(engine::GameObject& item);
    // Takes the top item off and destroys it; tells the owner when the stack is then empty.
    virtual void RemoveLastObject();

    bool IsFull() const;
    bool IsEmpty() const;
    int GetMaxAmount() const { return maximumAmount; }
    void SetMaxAmount(int amount) { maximumAmount = amount; }
    // Replaces the three callbacks; an empty function is simply not called.
    void SetAction(std::function<void()> completedPushItemAction, std::function<void()> emptyBackpackAction,
                   std::function<void()> fullBackpackAction);
    // Each item's facade plays `state` (no loop), one after another, kItemAnimationGapSeconds apart.
    engine::Routine ChangeAnimation(ObjectState state);
    // Back to the local place and angles the backpack had when it woke.
    void OnResetPosition();

  private:
    std::function<void()> pushed_;
    std::function<void()> emptied_;
    std::function<void()> filled_;
    engine::Vec3 restPosition_{0};
    engine::Vec3 restEuler_{0};
};
