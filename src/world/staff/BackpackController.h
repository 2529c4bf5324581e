#pragma once
// The stack of carried things on a character's back (toilet supplies for the cleaning
// staff). The items are the backpack transform's children, the first at the bottom. A
// pusher makes the item and parents it here; the item then jumps into its place (0.2 s,
// scaled time) and the callbacks tell the carrier that it landed, that the backpack is
// full, or that the last item has left.
#include <functional>
#include <vector>

#include "core/ui/EnumObjectAnimation.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

enum class ObjectState : int;

class BackpackController : public engine::Component {
  public:
    using Action = std::function<void()>;
    static constexpr float kJumpPower = 10;
    static constexpr float kJumpSeconds = 0.2f;          // scaled time
    static constexpr float kSortSeconds = 0.1f;          // scaled time
    static constexpr float kAnimationGapSeconds = 0.1f;  // scaled time, between two items

    int maximumAmount = 1;
    int currentAmount = 0;
    float offsetY = 1;  // height of one item, local units
    std::vector<engine::Ref<EnumObjectAnimation>> itemAnimations;

    void Awake() override;

    // The item is already a child of the backpack; it jumps onto the top of the stack.
    virtual void PushToBackpack(engine::GameObject& item);
    // Moves every item to the height of its place.
    virtual void SortBackpack();
    // Destroys the top item at once.
    virtual void RemoveLastObject();
    // Hands the top item to a world position (it jumps there and goes).
    virtual void RemoveLastObject(const engine::Vec3& targetPos);
    virtual void RemoveObjectToPos(const engine::Vec3& targetPos, int index);

    int Count() const;
    // Exactly `maximumAmount` items: a backpack whose capacity dropped below its count is
    // not full.
    bool IsFull() const { return Count() == maximumAmount; }
    bool IsEmpty() const { return Count() == 0; }
    void SetMaxAmount(int amount) { maximumAmount = amount; }
    int GetMaxAmount() const { return maximumAmount; }
    void SetAction(Action completedPush, Action empty, Action full);
    void ChangeItemAnimation(ObjectState state);
    engine::Routine ChangeAnimation(ObjectState state);
    // Places the backpack for a ride, and back as it was placed.
    void OnSetOffSet(const engine::Vec3& offset, const engine::Vec3& rotation);
    void OnResetPosition();
    // Stands where it was placed when the scene began (no ride is moving it).
    bool IsAtRestingPlace() const;

  protected:
    engine::GameObject* ItemAt(int index) const;
    // Runs when a pushed item has landed: the callbacks, and the item squared up.
    virtual void OnItemLanded(engine::GameObject& item);
    void JumpIntoPlace(engine::GameObject& item);
    void TrackAnimation(engine::GameObject& item);

    Action completedPushItemAction, fullBackpackAction, emptyBackpackAction;
    int leavingCount = 0;  // items handed over that have not landed yet
    engine::Vec3 _oldPosition{0}, _oldRotation{0};
};
