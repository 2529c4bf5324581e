#pragma once
// Tweens set on a template: an ordered list of tween definitions, configured in code when
// the template is built, turned into tweens when the object first wakes (or when
// `tweens()` is first asked for). The tweens belong to this component and die with it;
// they are reusable (no auto-kill) unless a definition says otherwise. Popups chain them
// through the tweens' own callbacks: the completion of tween i plays i + 1 forward, the
// rewind of tween i plays i - 1 backwards.
//
//   auto* show = popup.AddComponent<TweenAnimation>();
//   show->Add({.kind = TweenKind::Scale, .to = Vec3(1), .from = Vec3(0), .duration = 0.25f,
//              .ease = Ease::OutBack, .realTime = true, .autoplay = false});
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

enum class TweenKind : uint8_t {
    Move,              // world position (Vec3)
    LocalMove,         // local position (Vec3)
    Scale,             // local scale (Vec3)
    Rotate,            // world rotation, Euler degrees (Vec3), turning through the angles given
    LocalRotate,       // local rotation, Euler degrees (Vec3), turning through the angles given
    Fade,              // the alpha of a colour, through getColor and setColor (a number)
    AnchoredPosition,  // a UI position, through getAnchored and setAnchored (Vec2)
    PunchPosition,     // local punches (Vec3 punch in `to`); `from` is not used
    PunchScale,
    PunchRotation,
};

struct TweenDefinition {
    TweenKind kind = TweenKind::Scale;
    TweenValue to = Vec3(1);
    std::optional<TweenValue> from;  // the start; when empty, the target's value at the first start
    bool relative = false;           // `to` is an offset from the start
    float duration = 0.3f;           // seconds of one loop
    float delay = 0;                 // seconds before the first start
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;  // counts real time: runs while the game is paused
    bool autoplay = true;   // plays as soon as it is made, and again on Restart
    bool autoKill = false;
    int vibrato = 10;  // punches
    float elasticity = 1;
    Transform* target = nullptr;  // the object's own transform when null; must be in the object's tree
    std::function<Color()> getColor;
    std::function<void(const Color&)> setColor;
    std::function<Vec2()> getAnchored;
    std::function<void(const Vec2&)> setAnchored;
    Tween::Callback onComplete;  // replace later with tweens()[i].OnComplete(...)
    Tween::Callback onRewind;
};

class TweenAnimation : public Component {
  public:
    // Adds a definition; definitions added after the tweens were made are made at once.
    void Add(TweenDefinition definition);

    // The tweens, in the order of their definitions.
    const std::vector<Tween>& tweens();
    Tween tween(size_t index);

    // Every tween back to its start, without raising OnRewind, then the autoplay ones play.
    void Restart();
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Every tween back to its start, raising OnRewind for those that had left it.
    void Rewind();
    void Complete();

    void Awake() override;

  private:
    void Build();
    Tween Make(const TweenDefinition& definition);

    std::vector<TweenDefinition> definitions_;
    std::vector<Tween> tweens_;
    bool built_ = false;
};

}  // namespace engine
