/*
 * Polls for a press each frame and plays it as a routine, so the wait does not block Update. The
 * animations are gathered once in Start; a press made in code before that still clicks but
 * animates nothing.
 */
#include "screens/kit/WorldButton.h"

#include "engine/scene/GameObject.h"
#include "screens/kit/WorldPress.h"

namespace Base::UI {

void WorldButton::Start() {
    for (engine::TweenAnimation* animation : gameObject().GetComponents<engine::TweenAnimation>())
        _animations.emplace_back(animation);
}

void WorldButton::Update() {
    if (kit::PressedThisFrame(gameObject())) Press();
}

void WorldButton::Press() {
    StartRoutine(PlayPress());
}

engine::Routine WorldButton::PlayPress() {
    for (const auto& animation : _animations)
        if (animation)
            for (const engine::Tween& tween : animation->tweens()) tween.PlayForward();
    // The click runs once the forward tweens are started, without waiting for them to finish.
    if (onClick) onClick();
    co_await engine::Seconds(delayTime);
    for (const auto& animation : _animations)
        if (animation)
            for (const engine::Tween& tween : animation->tweens()) tween.PlayBackwards();
}

}  // namespace Base::UI
