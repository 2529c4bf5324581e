#include "world/staff/BackpackController.h"

#include "engine/scene/World.h"
#include "world/states/ObjectState.h"

void BackpackController::Awake() {
    restPosition_ = transform().localPosition();
    restEuler_ = transform().localEulerAngles();
}

void BackpackController::PushToBackpack(engine::GameObject& item) {
    if (IsFull()) return;
    item.transform().SetParent(&transform(), true);
    items.emplace_back(&item);
    if (auto* facade = item.GetComponent<EnumObjectAnimation>()) itemAnimations.emplace_back(facade);
    if (pushed_) pushed_();
    if (IsFull() && filled_) filled_();
}

void BackpackController::RemoveLastObject() {
    if (items.empty()) return;
    engine::Ref<engine::GameObject> top = items.back();
    items.pop_back();
    if (engine::GameObject* live = top.Get()) {
        std::erase_if(itemAnimations, [live](const engine::Ref<EnumObjectAnimation>& facade) {
            return !facade || &facade->gameObject() == live;
        });
        engine::World::Current()->Destroy(live);
    }
    if (IsEmpty() && emptied_) emptied_();
}

bool BackpackController::IsFull() const {
    return static_cast<int>(items.size()) == maximumAmount;
}

bool BackpackController::IsEmpty() const {
    return items.empty();
}

void BackpackController::SetAction(std::function<void()> completedPushItemAction,
                                   std::function<void()> emptyBackpackAction,
                                   std::function<void()> fullBackpackAction) {
    pushed_ = std::move(completedPushItemAction);
    emptied_ = std::move(emptyBackpackAction);
    filled_ = std::move(fullBackpackAction);
}

engine::Routine BackpackController::ChangeAnimation(ObjectState state) {
    const std::vector<engine::Ref<EnumObjectAnimation>> facades = itemAnimations;
    for (const engine::Ref<EnumObjectAnimation>& facade : facades) {
        co_await engine::Seconds(kItemAnimationGapSeconds);
        if (EnumObjectAnimation* live = facade.Get()) live->ChangeAnimation(state, false, false);
    }
}

void BackpackController::OnResetPosition() {
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalEulerAngles(restEuler_);
}
