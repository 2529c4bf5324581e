#pragma once
// Plays the animations of a Skeleton2D on plain child transforms, for screen art. Each slot
// is a child object of the player (named like the slot, made when missing, kept in slot
// order so the UI draws them in that order) whose local position, z rotation and scale are
// its bone's pose; what draws it hears its sprite through ISkeletonSlotView (at the first
// pose after the view is added, then on every change). Events go to
// the IAnimationEventReceiver components on the player's object, once per pass; start,
// end and complete are callbacks. The AnimationService advances it in the animation phase.
//
//   auto* player = badge->AddComponent<SkeletonPlayer2D>();
//   player->SetSkeleton(starSkeleton);
//   player->updateMode = AnimatorUpdateMode::Unscaled;  // popups run in real time
//   player->onComplete = [](const std::string& name) { ... };
//   player->Play("spin", true);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton2D.h"
#include "engine/scene/Component.h"

namespace engine {

class SkeletonPlayer2D : public Component {
  public:
    SkeletonPlayer2D();
    ~SkeletonPlayer2D() override;

    float timeScale = 1;  // negative values count as 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
    // Played before the first frame when set, and by Play with an empty name.
    std::string startingAnimation;
    bool startingLoop = true;

    // Each gets the animation's name. Start: an animation began; end: it was replaced or
    // stopped; complete: it reached its end (every pass when looping). Raised in the frame
    // after the change, from the animation phase.
    std::function<void(const std::string&)> onStart;
    std::function<void(const std::string&)> onEnd;
    std::function<void(const std::string&)> onComplete;

    // Takes a skeleton: finds or makes the slot objects and shows the setup pose.
    void SetSkeleton(Skeleton2DPtr skeleton);
    const Skeleton2DPtr& skeleton() const { return skeleton_; }

    // Starts an animation from its beginning. A missing name is a logged error and changes nothing.
    bool Play(std::string_view animation, bool loop);
    // Ends the animation, holding the pose it shows.
    void Stop();
    // Bones and slots back to the setup pose (with the current skin); the animation stops.
    void ResetToSetupPose();
    // Swaps slot sprites by a skin's entries; an empty name goes back to the setup sprites.
    bool SetSkin(std::string_view skin);

    const std::string& currentAnimation() const;
    bool loop() const { return loop_; }
    // Seconds into the animation, growing across loops.
    float time() const { return static_cast<float>(time_); }
    // False once stopped, or once a non-looping animation has reached its end.
    bool isPlaying() const { return animation_ >= 0 && !completed_; }
    GameObject* GetSlotObject(std::string_view slot) const;

    // Advances by `seconds` (before `timeScale`), poses the slots and raises what passed.
    void Evaluate(float seconds);
    float FrameDeltaTime() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    struct Resolved;
    struct Notice;

    void Build();
    void ApplyPose();
    void PushSlot(size_t slot);
    void Queue(int kind, const std::string& name, const AnimationEvent* event);
    void Dispatch();

    Skeleton2DPtr skeleton_;
    std::vector<Resolved> resolved_;  // per animation of the skeleton
    std::vector<ObjectId> slotObjects_;
    std::vector<SpritePtr> setupSprites_;  // per slot, with the skin applied
    std::vector<SpritePtr> shownSprites_;
    std::vector<Color> shownColors_;
    std::vector<std::vector<ObjectId>> informed_;  // per slot: views that know what it shows
    std::vector<Notice> pending_;
    int animation_ = -1;
    bool loop_ = false;
    bool completed_ = false;  // a non-looping animation reached its end
    double time_ = 0;
    bool fresh_ = false;
    uint32_t generation_ = 0;
};

}  // namespace engine
