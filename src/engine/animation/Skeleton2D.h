#pragma once
// The data of a flat, jointed piece of screen art: bones with a parent and a setup pose,
// slots that show a sprite on a bone in draw order, skins that swap slot sprites, and
// named animations that move the bones relative to their setup pose, swap sprites, tint
// slots and raise events. Built in code and shared; SkeletonPlayer2D plays it.
//
//   auto star = std::make_shared<Skeleton2D>("StarBurst");
//   star->AddBone("root", "", {0, 0});
//   star->AddBone("ray", "root", {0, 40});
//   star->AddSlot("ray", "ray", raySprite);
//   SkeletonAnimation2D& spin = star->AddAnimation("spin", 1.0f);
//   spin.RotateBone("ray", {{0, 0}, {1, 360}});
//   spin.AddEvent(0.5f, "sparkle");
//
// Units are those of the objects the player drives (canvas pixels on a screen); rotations
// are degrees, counter-clockwise.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Curve.h"
#include "engine/render/Texture.h"

namespace engine {

struct Bone2D {
    std::string name;
    int parent = -1;  // always an earlier bone, or -1 for a root
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

struct Slot2D {
    std::string name;
    int bone = 0;
    SpritePtr sprite;  // null shows nothing
    Color color;
    // Where the sprite sits on its bone.
    Vec2 offset{0};
    float rotation = 0;
    Vec2 scale{1};
};

// Offsets from the bone's setup pose: translation and rotation add, scale multiplies.
struct BoneTimeline2D {
    std::string bone;
    Vec2Curve translate;
    AnimationCurve rotate;
    Vec2Curve scale;
};

struct SlotAttachmentKey2D {
    float time = 0;
    SpritePtr sprite;  // null hides the slot
};

struct SlotTimeline2D {
    std::string slot;
    std::vector<SlotAttachmentKey2D> attachments;  // sorted by time; each holds until the next
    Vec4Curve color;                               // replaces the setup colour (r, g, b, a)
};

struct SkeletonAnimation2D {
    std::string name;
    float duration = 1;  // seconds
    std::vector<BoneTimeline2D> bones;
    std::vector<SlotTimeline2D> slots;
    std::vector<AnimationEvent> events;  // sorted by time

    SkeletonAnimation2D& TranslateBone(std::string_view bone, Vec2Curve curve);
    SkeletonAnimation2D& RotateBone(std::string_view bone, AnimationCurve degrees);
    SkeletonAnimation2D& ScaleBone(std::string_view bone, Vec2Curve curve);
    SkeletonAnimation2D& SetAttachment(std::string_view slot, float time, SpritePtr sprite);
    SkeletonAnimation2D& TintSlot(std::string_view slot, Vec4Curve color);
    SkeletonAnimation2D& AddEvent(float time, std::string name, std::string stringParameter = {},
                                  float floatParameter = 0, int intParameter = 0);

  private:
    BoneTimeline2D& BoneTimeline(std::string_view bone);
    SlotTimeline2D& SlotTimeline(std::string_view slot);
};

struct SkeletonSkin2D {
    std::string name;
    std::vector<std::pair<std::string, SpritePtr>> attachments;  // slot name to sprite
    SkeletonSkin2D& Set(std::string slot, SpritePtr sprite);
};

class Skeleton2D {
  public:
    explicit Skeleton2D(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // A parent must be added before its children; an empty or unknown parent makes a root
    // (unknown ones are logged).
    int AddBone(std::string name, std::string_view parent, Vec2 position, float rotation = 0,
                Vec2 scale = Vec2(1));
    // Slots draw in the order they are added. An unknown bone is logged and uses bone 0.
    Slot2D& AddSlot(std::string name, std::string_view bone, SpritePtr sprite = nullptr);
    // References stay valid while more animations and skins are added.
    SkeletonAnimation2D& AddAnimation(std::string name, float durationSeconds);
    SkeletonSkin2D& AddSkin(std::string name);

    const std::vector<Bone2D>& bones() const { return bones_; }
    const std::vector<Slot2D>& slots() const { return slots_; }
    const std::deque<SkeletonAnimation2D>& animations() const { return animations_; }
    const std::deque<SkeletonSkin2D>& skins() const { return skins_; }
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkeletonAnimation2D* FindAnimation(std::string_view name) const;
    const SkeletonSkin2D* FindSkin(std::string_view name) const;

  private:
    std::string name_;
    std::vector<Bone2D> bones_;
    std::vector<Slot2D> slots_;
    std::deque<SkeletonAnimation2D> animations_;
    std::deque<SkeletonSkin2D> skins_;
};

using Skeleton2DPtr = std::shared_ptr<const Skeleton2D>;

}  // namespace engine
