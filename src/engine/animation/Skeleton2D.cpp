/*
 * Builds the data a skeleton player reads: bones and slots go into vectors, animations and skins
 * into deques, and names are resolved by linear search. Bones have to come first, since AddBone
 * and AddSlot look up their parent or bone on the spot. Timelines keep plain names that are not
 * checked here, so they can be added before the bones and slots they move. A curve setter called
 * again for the same bone or slot replaces the earlier curve.
 */
#include "engine/animation/Skeleton2D.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// Finds the bone's timeline or adds an empty one, so the translate, rotate and scale curves of one
// bone share an entry. The reference points into a vector and holds only until the next timeline
// is added, so callers assign through it at once.
BoneTimeline2D& SkeletonAnimation2D::BoneTimeline(std::string_view bone) {
    for (BoneTimeline2D& timeline : bones)
        if (timeline.bone == bone) return timeline;
    return bones.emplace_back(BoneTimeline2D{std::string(bone)});
}

SlotTimeline2D& SkeletonAnimation2D::SlotTimeline(std::string_view slot) {
    for (SlotTimeline2D& timeline : slots)
        if (timeline.slot == slot) return timeline;
    return slots.emplace_back(SlotTimeline2D{std::string(slot)});
}

SkeletonAnimation2D& SkeletonAnimation2D::TranslateBone(std::string_view bone, Vec2Curve curve) {
    BoneTimeline(bone).translate = std::move(curve);
    return *this;
}
SkeletonAnimation2D& SkeletonAnimation2D::RotateBone(std::string_view bone, AnimationCurve degrees) {
    BoneTimeline(bone).rotate = std::move(degrees);
    return *this;
}
SkeletonAnimation2D& SkeletonAnimation2D::ScaleBone(std::string_view bone, Vec2Curve curve) {
    BoneTimeline(bone).scale = std::move(curve);
    return *this;
}

SkeletonAnimation2D& SkeletonAnimation2D::SetAttachment(std::string_view slot, float time, SpritePtr sprite) {
    auto& keys = SlotTimeline(slot).attachments;
    // upper_bound puts a key after those of equal time. The player takes the last key not later
    // than the current time, so of two keys at 0.5 the one added later shows.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const SlotAttachmentKey2D& key) { return t < key.time; });
    keys.insert(at, SlotAttachmentKey2D{time, std::move(sprite)});
    return *this;
}

SkeletonAnimation2D& SkeletonAnimation2D::TintSlot(std::string_view slot, Vec4Curve color) {
    SlotTimeline(slot).color = std::move(color);
    return *this;
}

SkeletonAnimation2D& SkeletonAnimation2D::AddEvent(float time, std::string eventName,
                                                   std::string stringParameter, float floatParameter,
                                                   int intParameter) {
    // The clamp uses the duration as it is at this call: with a duration of 1, an event at 1.5
    // lands at 1. Events of equal time stay in the order they were added.
    AnimationEvent event{std::clamp(time, 0.0f, duration), std::move(eventName), std::move(stringParameter),
                         floatParameter, intParameter};
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    return *this;
}

SkeletonSkin2D& SkeletonSkin2D::Set(std::string slot, SpritePtr sprite) {
    for (auto& [name, current] : attachments)
        if (name == slot) {
            current = std::move(sprite);
            return *this;
        }
    attachments.emplace_back(std::move(slot), std::move(sprite));
    return *this;
}

int Skeleton2D::AddBone(std::string boneName, std::string_view parent, Vec2 position, float rotation,
                        Vec2 scale) {
    int parentIndex = -1;
    if (!parent.empty()) {
        // The search runs before the new bone is pushed, so a parent has a lower index than its
        // child. ApplyPose relies on that to fill the world transforms in one pass.
        parentIndex = FindBone(parent);
        if (parentIndex < 0) log::Warn("Skeleton {}: bone {} has unknown parent {}", name_, boneName, parent);
    }
    bones_.push_back({std::move(boneName), parentIndex, position, rotation, scale});
    return static_cast<int>(bones_.size()) - 1;
}

Slot2D& Skeleton2D::AddSlot(std::string slotName, std::string_view bone, SpritePtr sprite) {
    int boneIndex = FindBone(bone);
    if (boneIndex < 0) {
        log::Warn("Skeleton {}: slot {} is on unknown bone {}", name_, slotName, bone);
        boneIndex = 0;
    }
    // This reference is into a vector: set the slot's colour and offset before calling AddSlot
    // again.
    Slot2D& slot = slots_.emplace_back();
    slot.name = std::move(slotName);
    slot.bone = boneIndex;
    slot.sprite = std::move(sprite);
    return slot;
}

SkeletonAnimation2D& Skeleton2D::AddAnimation(std::string animationName, float durationSeconds) {
    SkeletonAnimation2D& animation = animations_.emplace_back();
    animation.name = std::move(animationName);
    // The floor keeps the duration above zero, as the player divides by it.
    animation.duration = std::max(durationSeconds, 1e-4f);
    return animation;
}

SkeletonSkin2D& Skeleton2D::AddSkin(std::string skinName) {
    SkeletonSkin2D& skin = skins_.emplace_back();
    skin.name = std::move(skinName);
    return skin;
}

// With duplicate names the first one added wins, as in the other Find methods.
int Skeleton2D::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int Skeleton2D::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const SkeletonAnimation2D* Skeleton2D::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimation2D& animation : animations_)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

const SkeletonSkin2D* Skeleton2D::FindSkin(std::string_view skinName) const {
    for (const SkeletonSkin2D& skin : skins_)
        if (skin.name == skinName) return &skin;
    return nullptr;
}

}  // namespace engine
