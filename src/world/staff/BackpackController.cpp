/*
 * Keeps carried items as children of this transform and animates them in and out. Count, fullness
 * and emptiness are read from the child list, so they change when an item is parented or
 * unparented, not when its tween ends. A pushed item jumps into the stack and reports its landing
 * through the callbacks given to SetAction. An item handed over is unparented first, then jumps to
 * its target and is destroyed there.
 */
#include "world/staff/BackpackController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/states/ObjectState.h"

void BackpackController::Awake() {
    // The resting place is recorded once, here. OnResetPosition and IsAtRestingPlace rely on it,
    // so moving the backpack before this point would make the moved place the resting one.
    _oldPosition = transform().localPosition();
    _oldRotation = transform().localEulerAngles();
}

int BackpackController::Count() const {
    return static_cast<int>(transform().children().size());
}

engine::GameObject* BackpackController::ItemAt(int index) const {
    const auto& children = transform().children();
    // An empty backpack makes RemoveLastObject ask for index -1, which ends here as null, so
    // nothing is removed and no callback runs.
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(index)]->gameObject();
}

void BackpackController::SetAction(Action completedPush, Action empty, Action full) {
    completedPushItemAction = std::move(completedPush);
    emptyBackpackAction = std::move(empty);
    fullBackpackAction = std::move(full);
}

void BackpackController::JumpIntoPlace(engine::GameObject& item) {
    const engine::Vec3 place{0, offsetY * static_cast<float>(Count()), 0};
    engine::Ref<engine::GameObject> landing(&item);
    engine::Ref<BackpackController> self(this);
    engine::Tweens::LocalJump(item.transform(), place, kJumpPower, 1, kJumpSeconds)
        .OnComplete([self, landing] {
            if (self && landing) self->OnItemLanded(*landing);
        });
}

void BackpackController::TrackAnimation(engine::GameObject& item) {
    if (auto* animation = item.GetComponent<EnumObjectAnimation>()) itemAnimations.emplace_back(animation);
}

void BackpackController::PushToBackpack(engine::GameObject& item) {
    JumpIntoPlace(item);
    TrackAnimation(item);
}

void BackpackController::OnItemLanded(engine::GameObject& item) {
    // The landing is reported before fullness, so the item that fills the backpack triggers both
    // callbacks in that order. Items still in the air are already children and count toward
    // IsFull().
    if (completedPushItemAction) completedPushItemAction();
    if (IsFull() && fullBackpackAction) fullBackpackAction();
    item.transform().SetLocalEulerAngles(engine::Vec3(0));
}

void BackpackController::SortBackpack() {
    const auto children = transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Vec3 place = children[i]->localPosition();
        // Heights follow child order: with offsetY 1, children 0, 1 and 2 move to heights 0, 1 and
        // 2, while x and z stay as they are.
        place.y = offsetY * static_cast<float>(i);
        engine::Tweens::LocalMove(*children[i], place, kSortSeconds);
    }
}

void BackpackController::RemoveLastObject() {
    if (engine::GameObject* top = ItemAt(Count() - 1)) {
        // Unparenting first lowers Count() at once, so the emptiness test below does not depend on
        // when Destroy takes effect.
        top->transform().SetParent(nullptr, true);
        engine::Destroy(top);
        if (IsEmpty() && emptyBackpackAction) emptyBackpackAction();
    }
}

void BackpackController::RemoveLastObject(const engine::Vec3& targetPos) {
    if (!IsEmpty()) RemoveObjectToPos(targetPos, Count() - 1);
}

void BackpackController::RemoveObjectToPos(const engine::Vec3& targetPos, int index) {
    engine::GameObject* item = ItemAt(index);
    if (!item) {
        engine::log::Error("Cannot find {} on Backpack", index);
        return;
    }
    item->transform().SetParent(nullptr, true);
    if (auto* animation = item->GetComponent<EnumObjectAnimation>())
        std::erase_if(itemAnimations,
                      [animation](const auto& ref) { return ref.Get() == animation || !ref; });
    engine::Ref<engine::GameObject> leaving(item);
    engine::Ref<BackpackController> self(this);
    // Two items handed over together raise this to 2; the first landing lowers it to 1 and stays
    // silent, the second reaches 0 and reports the empty backpack. If a new item was pushed
    // meanwhile, IsEmpty() is false and nothing is reported.
    ++leavingCount;
    engine::Tweens::Jump(item->transform(), targetPos, kJumpPower, 1, kJumpSeconds)
        .OnComplete([self, leaving] {
            // The item is destroyed on landing even if the backpack itself no longer exists.
            if (leaving) engine::Destroy(leaving.Get());
            if (!self) return;
            // Items handed over together land one by one; the backpack is emptied once.
            const bool last = --self->leavingCount == 0;
            if (last && self->IsEmpty() && self->emptyBackpackAction) self->emptyBackpackAction();
        });
}

void BackpackController::ChangeItemAnimation(ObjectState state) {
    StartRoutine(ChangeAnimation(state));
}

engine::Routine BackpackController::ChangeAnimation(ObjectState state) {
    // Works on a copy because the routine pauses between items, and a push or removal during a
    // pause would change the vector being walked. Items destroyed meanwhile are skipped by the
    // test below.
    const auto animations = itemAnimations;
    for (const auto& animation : animations) {
        co_await engine::Seconds(kAnimationGapSeconds);
        if (animation) animation->ChangeAnimation(state, false, false);
    }
}

void BackpackController::OnSetOffSet(const engine::Vec3& offset, const engine::Vec3& rotation) {
    transform().SetLocalPosition(offset);
    transform().SetLocalEulerAngles(rotation);
}

bool BackpackController::IsAtRestingPlace() const {
    constexpr float kNear = 1e-3f;
    const engine::Transform& self = transform();
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so the limit of 0.999 accepts a
    // turn of about 5 degrees.
    const float turn = std::abs(glm::dot(self.localRotation(), engine::QuatFromEuler(_oldRotation)));
    return glm::distance(self.localPosition(), _oldPosition) < kNear && turn > 1 - kNear;
}

void BackpackController::OnResetPosition() {
    transform().SetLocalPosition(_oldPosition);
    transform().SetLocalEulerAngles(_oldRotation);
}
