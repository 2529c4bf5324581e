/*
 * Both Initialize overloads reduce their goal to a point and pass it to HopTo, which replaces a
 * running hop with a new one. The Hop routine then moves and shrinks the object each frame,
 * working from the values captured at its start, and runs the callback at the end.
 */
#include "core/ui/MoveToCanvasEffect.h"

#include "core/ui/EffectMotion.h"
#include "engine/base/Guard.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void MoveToCanvasEffect::Initialize(engine::GameObject& ui,
                                    std::function<void(engine::GameObject&)> onComplete) {
    uiTransform = &ui;
    const engine::Vec3 onCanvas = ui.transform().position();
    HopTo(engine::Vec3(onCanvas.x, onCanvas.y, 0), std::move(onComplete));
}

void MoveToCanvasEffect::Initialize(const engine::Vec3& pos,
                                    std::function<void(engine::GameObject&)> onComplete) {
    if (engine::Rigidbody* body = gameObject().GetComponentInChildren<engine::Rigidbody>(true))
        engine::World::Current()->Destroy(body);
    HopTo(pos, std::move(onComplete));
}

void MoveToCanvasEffect::HopTo(const engine::Vec3& target,
                               std::function<void(engine::GameObject&)> onComplete) {
    // A hop stopped here does not reach its callback, so only the latest request reports
    // completion. The new hop starts from the present position and scale, so the object goes on
    // from where it is.
    StopRoutine(hop_);
    hop_ = StartRoutine(Hop(transform().position(), target, transform().localScale(), std::move(onComplete)));
}

// The parameters are taken by value because the routine keeps using them after its first wait,
// when references to the caller's temporaries would dangle.
engine::Routine MoveToCanvasEffect::Hop(engine::Vec3 from, engine::Vec3 to, engine::Vec3 fromScale,
                                        std::function<void(engine::GameObject&)> onComplete) {
    const engine::Vec3 toScale(kEndScale);
    float elapsed = 0;
    while (elapsed < kSeconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / kSeconds;
        transform().SetPosition(
            EffectMotion::JumpPoint(from, to, kJumpPower, 1, t, &EffectMotion::EaseOutQuad));
        // With the usual quadratic ease-out, halfway through (t = 0.5) the eased share is 0.75, so
        // a scale of 1 has become 1 + (0.1 - 1) * 0.75 = 0.325.
        transform().SetLocalScale(fromScale + (toScale - fromScale) * EffectMotion::EaseOutQuad(t));
    }
    if (onComplete) engine::SafeCall("MoveToCanvasEffect callback", [&] { onComplete(gameObject()); });
}
