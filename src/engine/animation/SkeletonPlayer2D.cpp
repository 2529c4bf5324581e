/*
 * Plays one skeleton animation at a time and shows its pose on child objects that stand for the
 * slots. Evaluate advances time and queues events and completions, then has ApplyPose move the
 * slot objects and inform their views, and calls Dispatch last. Play, Stop and SetSkeleton queue
 * start and end notices instead of calling back directly, so callbacks run inside Evaluate. They
 * also raise generation_, which lets Dispatch drop events and completions of an animation that has
 * since been replaced or stopped. SetSkeleton comes before Play, as it resolves names to indices
 * and builds the slot objects.
 */
#include "engine/animation/SkeletonPlayer2D.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationService.h"
#include "engine/animation/EventWindow.h"
#include "engine/animation/SkeletonSlotView.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

enum NoticeKind { kStart, kEnd, kComplete, kEvent };

// Gives currentAnimation something to return by reference while nothing plays.
const std::string kNoName;

// A 2D affine transform as a 3x3 matrix: translate, then rotate (degrees), then scale.
glm::mat3 Affine(Vec2 position, float degrees, Vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    // glm takes columns: the images of the x and y axes, then the translation. With 90 degrees and
    // scale (2, 1), the x axis maps to (0, 2) and the y axis to (-1, 0).
    return glm::mat3(Vec3(c * scale.x, s * scale.x, 0), Vec3(-s * scale.y, c * scale.y, 0),
                     Vec3(position.x, position.y, 1));
}

}  // namespace

// Runs parallel to one animation's timeline lists and is filled by SetSkeleton. ApplyPose indexes
// both together, so an animation needs all its timelines before its skeleton is handed to a
// player.
struct SkeletonPlayer2D::Resolved {
    std::vector<int> bones;  // per bone timeline: bone index, or -1
    std::vector<int> slots;  // per slot timeline: slot index, or -1
};

// Holds copies of the name and event, so a notice outlives the skeleton it came from. The
// generation is the one current when it was queued.
struct SkeletonPlayer2D::Notice {
    int kind;
    uint32_t generation;
    std::string name;
    AnimationEvent event;
};

// Constructor and destructor are defined here because Resolved and Notice, kept in vectors, are
// complete types only from this point on.
SkeletonPlayer2D::SkeletonPlayer2D() = default;
SkeletonPlayer2D::~SkeletonPlayer2D() = default;

void SkeletonPlayer2D::OnEnable() {
    AnimationService::Require();
}

void SkeletonPlayer2D::Awake() {
    // SetSkeleton builds the slot objects itself, so this runs only when their number does not
    // match the skeleton.
    if (skeleton_ && slotObjects_.size() != skeleton_->slots().size()) Build();
}

void SkeletonPlayer2D::Start() {
    // An animation started by Play before this point is kept.
    if (!startingAnimation.empty() && animation_ < 0) Play(startingAnimation, startingLoop);
}

float SkeletonPlayer2D::FrameDeltaTime() const {
    return updateMode == AnimatorUpdateMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

const std::string& SkeletonPlayer2D::currentAnimation() const {
    return animation_ >= 0 ? skeleton_->animations()[static_cast<size_t>(animation_)].name : kNoName;
}

void SkeletonPlayer2D::SetSkeleton(Skeleton2DPtr skeleton) {
    // The end notice is queued first because the animation's name is read from the old skeleton,
    // which is about to be replaced.
    if (animation_ >= 0) Queue(kEnd, currentAnimation(), nullptr);
    animation_ = -1;
    ++generation_;
    skeleton_ = std::move(skeleton);
    resolved_.clear();
    if (!skeleton_) return;
    for (const SkeletonAnimation2D& animation : skeleton_->animations()) {
        Resolved& resolved = resolved_.emplace_back();
        for (const BoneTimeline2D& timeline : animation.bones) {
            resolved.bones.push_back(skeleton_->FindBone(timeline.bone));
            if (resolved.bones.back() < 0)
                log::Warn("Skeleton {}: animation {} moves unknown bone {}", skeleton_->name(),
                          animation.name, timeline.bone);
        }
        for (const SlotTimeline2D& timeline : animation.slots) {
            resolved.slots.push_back(skeleton_->FindSlot(timeline.slot));
            if (resolved.slots.back() < 0)
                log::Warn("Skeleton {}: animation {} changes unknown slot {}", skeleton_->name(),
                          animation.name, timeline.slot);
        }
    }
    Build();
}

void SkeletonPlayer2D::Build() {
    const auto& slots = skeleton_->slots();
    slotObjects_.clear();
    setupSprites_.clear();
    for (const Slot2D& slot : slots) {
        Transform* child = nullptr;
        // A child already bearing the slot's name is reused, with whatever components it has;
        // otherwise a new object is created.
        for (Transform* candidate : transform().children())
            if (candidate->gameObject().name() == slot.name) child = candidate;
        GameObject* object =
            child ? &child->gameObject() : World::Current()->CreateGameObject(slot.name, &transform());
        object->transform().SetAsLastSibling();  // slots draw above other children, in slot order
        slotObjects_.push_back(object->Id());
        // Sprites start from the skeleton's own, so a skin chosen earlier has to be set again
        // after a rebuild.
        setupSprites_.push_back(slot.sprite);
    }
    shownSprites_.assign(slots.size(), nullptr);
    shownColors_.assign(slots.size(), Color{});
    // Empty lists make ApplyPose inform the views even when a slot's sprite is null and so equals
    // the freshly reset shown value.
    informed_.assign(slots.size(), {});
    ApplyPose();
}

bool SkeletonPlayer2D::Play(std::string_view animation, bool loop) {
    const std::string_view name = animation.empty() ? std::string_view(startingAnimation) : animation;
    const SkeletonAnimation2D* found = skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
    if (!found) {
        log::Error("Skeleton player on {}: no animation {}{}", gameObject().name(), name,
                   skeleton_ ? "" : " (it has no skeleton)");
        return false;
    }
    // Reached only once the new animation is found, so a failed Play leaves the current one
    // running. Restarting the same animation also queues its end and a new start.
    if (animation_ >= 0) Queue(kEnd, currentAnimation(), nullptr);
    // FindAnimation returns a pointer into this same deque, so comparing addresses recovers the
    // index.
    for (size_t i = 0; i < skeleton_->animations().size(); ++i)
        if (&skeleton_->animations()[i] == found) animation_ = static_cast<int>(i);
    loop_ = loop;
    time_ = 0;
    // Makes the first Evaluate include the starting instant; without it an event at time 0 would
    // be skipped, as a step normally excludes its start.
    fresh_ = true;
    completed_ = false;
    ++generation_;
    Queue(kStart, found->name, nullptr);
    return true;
}

void SkeletonPlayer2D::Stop() {
    // A finished animation that does not loop is still current, so stopping it queues an end as
    // well.
    if (animation_ < 0) return;
    Queue(kEnd, currentAnimation(), nullptr);
    animation_ = -1;
    completed_ = false;
    ++generation_;
}

void SkeletonPlayer2D::ResetToSetupPose() {
    Stop();
    time_ = 0;
    // Applies the pose at once instead of waiting for the next Evaluate.
    if (skeleton_) ApplyPose();
}

bool SkeletonPlayer2D::SetSkin(std::string_view skin) {
    if (!skeleton_) return false;
    const SkeletonSkin2D* found = skin.empty() ? nullptr : skeleton_->FindSkin(skin);
    if (!skin.empty() && !found) {
        log::Error("Skeleton {}: no skin {}", skeleton_->name(), skin);
        return false;
    }
    // Going back to the setup sprites first keeps the previous skin from lingering on slots the
    // new one does not name. An empty skin name does just this.
    for (size_t i = 0; i < setupSprites_.size(); ++i) setupSprites_[i] = skeleton_->slots()[i].sprite;
    if (found)
        for (const auto& [slot, sprite] : found->attachments)
            if (int index = skeleton_->FindSlot(slot); index >= 0)
                setupSprites_[static_cast<size_t>(index)] = sprite;
    ApplyPose();
    return true;
}

GameObject* SkeletonPlayer2D::GetSlotObject(std::string_view slot) const {
    const int index = skeleton_ ? skeleton_->FindSlot(slot) : -1;
    if (index < 0 || static_cast<size_t>(index) >= slotObjects_.size()) return nullptr;
    return dynamic_cast<GameObject*>(Object::Lookup(slotObjects_[static_cast<size_t>(index)]));
}

void SkeletonPlayer2D::Evaluate(float seconds) {
    if (!skeleton_) return;
    if (animation_ >= 0 && !completed_) {
        const SkeletonAnimation2D& animation = skeleton_->animations()[static_cast<size_t>(animation_)];
        const double duration = animation.duration;
        const double before = time_;
        // Negative steps and time scales count as 0, so playback never runs backwards. While
        // looping, time_ keeps growing and is wrapped only where the pose is sampled.
        time_ += static_cast<double>(std::max(seconds, 0.0f)) * std::max(timeScale, 0.0f);
        auto raise = [&](const AnimationEvent& event) { Queue(kEvent, animation.name, &event); };
        if (loop_) {
            // Each pass: its events, then its completion.
            double first = std::floor(before / duration);
            const double last = std::floor(time_ / duration);
            // A huge step handles only its last 32 passes: from 0 to 100.5 with a duration of 1,
            // first becomes 69. Both the events and the completions of the skipped passes are
            // lost.
            if (last - first >= detail::kMaxEventPassesPerStep)
                first = last - detail::kMaxEventPassesPerStep + 1;
            // With a duration of 1, a step from 0.9 to 2.1 covers passes 0, 1 and 2: events after
            // 0.9 up to 1 and a completion, events from 0 to 1 and a completion, then events from
            // 0 to 0.1.
            for (double pass = first; pass <= last; ++pass) {
                const double start = pass * duration, end = start + duration;
                const double from = std::max(before, start), to = std::min(time_, end);
                // A pass that began inside this step raises its events at 0 too.
                const bool includeFrom = start > before || fresh_;
                // Looping is off in this call because the passes are walked here; that way each
                // completion is queued between the events of its pass and those of the next.
                detail::ForEachPassedEvent(animation.events, duration, false, from - start, to - start,
                                           includeFrom, raise);
                if (end > before && end <= time_) Queue(kComplete, animation.name, nullptr);
            }
        } else {
            detail::ForEachPassedEvent(animation.events, duration, false, before, time_, fresh_, raise);
            if (time_ >= duration) {
                // Stops further advancing, so completion is queued once. The animation stays
                // current with time_ at its end, and later calls keep holding the last pose.
                completed_ = true;
                time_ = duration;
                Queue(kComplete, animation.name, nullptr);
            }
        }
        fresh_ = false;
    }
    ApplyPose();
    // The pose is applied before callbacks run, so they see the new one. Nothing may follow
    // Dispatch, since a callback can destroy this player.
    Dispatch();
}

void SkeletonPlayer2D::ApplyPose() {
    const auto& bones = skeleton_->bones();
    const auto& slots = skeleton_->slots();
    // Each pose starts from a fresh copy of the setup pose, so animation offsets do not pile up
    // from frame to frame. Callers make sure that skeleton_ is set.
    std::vector<Bone2D> local(bones);
    std::vector<SpritePtr> sprites = setupSprites_;
    std::vector<Color> colors;
    colors.reserve(slots.size());
    for (const Slot2D& slot : slots) colors.push_back(slot.color);

    if (animation_ >= 0) {
        const SkeletonAnimation2D& animation = skeleton_->animations()[static_cast<size_t>(animation_)];
        const Resolved& resolved = resolved_[static_cast<size_t>(animation_)];
        const double duration = animation.duration;
        // With a duration of 1, a looping time of 2.25 samples at 0.25, and exactly 2 samples at
        // 0.
        const float at = static_cast<float>(loop_ ? std::fmod(time_, duration) : std::min(time_, duration));
        for (size_t i = 0; i < animation.bones.size(); ++i) {
            if (resolved.bones[i] < 0) continue;
            const BoneTimeline2D& timeline = animation.bones[i];
            Bone2D& bone = local[static_cast<size_t>(resolved.bones[i])];
            if (!timeline.translate.empty()) bone.position += timeline.translate.Evaluate(at);
            if (!timeline.rotate.empty()) bone.rotation += timeline.rotate.Evaluate(at);
            // The empty check matters most here: a curve without keys evaluates to zero, which
            // would shrink the bone to nothing.
            if (!timeline.scale.empty()) bone.scale *= timeline.scale.Evaluate(at);
        }
        for (size_t i = 0; i < animation.slots.size(); ++i) {
            if (resolved.slots[i] < 0) continue;
            const SlotTimeline2D& timeline = animation.slots[i];
            const size_t slot = static_cast<size_t>(resolved.slots[i]);
            // The last key not later than the current time wins. With keys at 0.2 and 0.5, time
            // 0.3 shows the first, while 0.1 keeps the setup or skin sprite. A key's sprite
            // overrides the skin.
            for (const SlotAttachmentKey2D& key : timeline.attachments)
                if (key.time <= at) sprites[slot] = key.sprite;
            if (!timeline.color.empty()) {
                const Vec4 c = timeline.color.Evaluate(at);
                colors[slot] = {c.r, c.g, c.b, c.a};
            }
        }
    }

    std::vector<glm::mat3> world(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const glm::mat3 own = Affine(local[i].position, local[i].rotation, local[i].scale);
        // Parents come earlier in the list, so their world matrix is already filled in.
        world[i] = local[i].parent >= 0 ? world[static_cast<size_t>(local[i].parent)] * own : own;
    }
    for (size_t i = 0; i < slots.size() && i < slotObjects_.size(); ++i) {
        auto* object = dynamic_cast<GameObject*>(Object::Lookup(slotObjects_[i]));
        if (!object) continue;
        const Slot2D& slot = slots[i];
        const glm::mat3 m =
            world[static_cast<size_t>(slot.bone)] * Affine(slot.offset, slot.rotation, slot.scale);
        // Back to position, rotation and scale; a shear from non-uniform parent scale is lost.
        const Vec2 axisX(m[0]), axisY(m[1]);
        const float scaleX = glm::length(axisX);
        // Dividing the determinant by scaleX gives a signed y scale, which keeps mirroring. A bone
        // scaled by (-1, 1) comes out as half a turn with scale (1, -1), which is the same
        // transform. A zero x axis takes the plain length, avoiding a division by zero.
        const float scaleY =
            scaleX > 0 ? (axisX.x * axisY.y - axisX.y * axisY.x) / scaleX : glm::length(axisY);
        const float degrees = glm::degrees(std::atan2(axisX.y, axisX.x));
        Transform& target = object->transform();
        const Vec3 position(m[2].x, m[2].y, 0);
        const Quat rotation = QuatFromEuler({0, 0, degrees});
        const Vec3 scale(scaleX, scaleY, 1);
        if (target.localPosition() != position) target.SetLocalPosition(position);
        // A quaternion and its negative are the same rotation, hence the absolute value; a dot
        // product near 1 means nothing has changed.
        if (std::abs(glm::dot(target.localRotation(), rotation)) < 1 - 1e-7f)
            target.SetLocalRotation(rotation);
        if (target.localScale() != scale) target.SetLocalScale(scale);

        // A changed sprite or colour empties the list, so the views on this object are told again.
        // Otherwise only views not yet listed, such as one added later, are informed.
        if (shownSprites_[i] != sprites[i] || shownColors_[i] != colors[i]) {
            shownSprites_[i] = sprites[i];
            shownColors_[i] = colors[i];
            informed_[i].clear();
        }
        for (ISkeletonSlotView* view : object->GetComponents<ISkeletonSlotView>()) {
            auto* component = dynamic_cast<Component*>(view);
            if (!component) continue;
            std::vector<ObjectId>& informed = informed_[i];
            if (std::find(informed.begin(), informed.end(), component->Id()) != informed.end()) continue;
            informed.push_back(component->Id());
            SafeCall("Skeleton slot view", [&] { view->ShowAttachment(sprites[i], colors[i]); });
        }
    }
}

void SkeletonPlayer2D::Queue(int kind, const std::string& name, const AnimationEvent* event) {
    // Stamps the current generation, so events and completions must be queued before generation_
    // is raised if they are to be dropped with their animation.
    pending_.push_back({kind, generation_, name, event ? *event : AnimationEvent{}});
}

void SkeletonPlayer2D::Dispatch() {
    if (pending_.empty()) return;
    std::vector<Notice> notices;
    // Swapping first means that notices queued by a callback, say an onComplete that calls Play,
    // wait for the next Dispatch.
    notices.swap(pending_);
    // Callbacks may destroy this player, replace its animation or reassign themselves:
    // each is copied before the call, and nothing of a dead player is touched.
    const ObjectId self = Id();
    GameObject& object = gameObject();
    const ObjectId objectId = object.Id();
    for (const Notice& notice : notices) {
        if (!Object::IsAlive(self) || !Object::IsAlive(objectId) || object.IsDestroying()) return;
        const bool fromPlayback = notice.kind == kComplete || notice.kind == kEvent;
        // If an event callback calls Play, the old animation's remaining events and completions
        // are skipped here. Starts and ends are delivered regardless, so they stay paired.
        if (fromPlayback && notice.generation != generation_) continue;
        if (notice.kind == kEvent) {
            // Receivers are gathered as ids and looked up again before each call, because one
            // receiver may destroy or disable another.
            std::vector<ObjectId> receivers;
            for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>())
                if (auto* component = dynamic_cast<Component*>(receiver))
                    receivers.push_back(component->Id());
            for (ObjectId id : receivers) {
                auto* component = dynamic_cast<Component*>(Object::Lookup(id));
                if (!component || !component->enabled()) continue;
                auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
                SafeCall("Skeleton event", [&] { receiver->OnAnimationEvent(notice.event); });
            }
            continue;
        }
        std::function<void(const std::string&)> callback = notice.kind == kStart ? onStart
                                                           : notice.kind == kEnd ? onEnd
                                                                                 : onComplete;
        if (callback) SafeCall("Skeleton notification", [&] { callback(notice.name); });
    }
}

}  // namespace engine
