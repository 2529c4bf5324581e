#pragma once
// The primary pointer as the camera rigs read it: the first finger on the screen, its
// press this frame and whether it is still held. Positions are screen pixels.
#include <optional>

#include "engine/input/Input.h"

namespace rigs {

inline const engine::Touch* PrimaryTouch() {
    const auto& touches = engine::Input::touches();
    return touches.empty() ? nullptr : &touches.front();
}
inline bool PointerPressed() {
    const engine::Touch* touch = PrimaryTouch();
    return touch && touch->phase == engine::TouchPhase::Began;
}
// Down this frame or earlier and not lifted in this frame.
inline bool PointerHeld() {
    const engine::Touch* touch = PrimaryTouch();
    return touch && touch->phase != engine::TouchPhase::Ended && touch->phase != engine::TouchPhase::Canceled;
}
inline engine::Vec2 PointerPosition() {
    const engine::Touch* touch = PrimaryTouch();
    return touch ? touch->position : engine::Vec2(0);
}
// The two fingers of a pinch, when two are down.
inline bool TwoTouches(engine::Touch& first, engine::Touch& second) {
    const auto& touches = engine::Input::touches();
    if (touches.size() < 2) return false;
    first = touches[0];
    second = touches[1];
    return true;
}

}  // namespace rigs
