/*
 * Collects device events between frames and turns them into one steady state per frame. The device
 * side writes only to the pending members, and OnInput moves these into the members that the
 * static getters read through the current world's Input service. Events that come after OnInput
 * are therefore seen on the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

Input* Live() {
    World* world = World::Current();
    return world ? world->GetService<Input>() : nullptr;
}

// The getters return references, so their empty answers must outlive the call.
const std::vector<Touch> kNoTouches;
const std::string kNoText;

}  // namespace

void Input::FingerDown(int fingerId, Vec2 position) {
    pending_.push_back({Pending::Down, fingerId, position});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    pending_.push_back({Pending::Move, fingerId, position});
}
void Input::FingerUp(int fingerId, Vec2 position) {
    pending_.push_back({Pending::Up, fingerId, position});
}
void Input::KeyChanged(Key key, bool down) {
    // This is a level, not an event: it stays set across frames until the key's next change,
    // whereas typed text and scrolling are emptied by OnInput.
    keysPending_[static_cast<int>(key)] = down;
}
void Input::TextTyped(const std::string& utf8) {
    typedPending_ += utf8;
}
void Input::Scrolled(float notches) {
    scrollPending_ += notches;
}
void Input::SetScreenSize(int width, int height) {
    screen_ = {width, height};
}

void Input::OnInput() {
    // Ended touches are gone after the frame that reported them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Runs after the erase above; otherwise an ended touch would become stationary and stay in the
    // list for good.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // One event per finger a frame: a down and an up in the same frame still show as a
    // Began now and an Ended on the next frame, so that a quick tap is never lost.
    std::vector<Pending> later;
    std::vector<int> changed;
    // Take a down at x 100, a move to 110 and an up at 120, all in one frame. This frame shows
    // Began at 100 and defers the rest in order. The next shows Ended at 120 with a delta of 20,
    // and the one after drops the touch.
    for (const Pending& event : pending_) {
        if (std::find(changed.begin(), changed.end(), event.fingerId) != changed.end()) {
            later.push_back(event);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == event.fingerId; });
        switch (event.kind) {
            case Pending::Down:
                // A second down for a finger already held replaces its touch, so a finger id
                // appears at most once in the list.
                if (it != touches_.end()) touches_.erase(it);
                touches_.push_back(
                    {event.fingerId, TouchPhase::Began, event.position, {0, 0}, event.position});
                changed.push_back(event.fingerId);
                break;
            case Pending::Move:
                // A move or an up for a finger with no touch is ignored.
                if (it == touches_.end()) break;
                if (it->phase == TouchPhase::Began) {  // merge moves into this frame's position
                    it->position = event.position;
                    break;
                }
                // Deltas add up, so several moves in one frame give the whole distance travelled.
                // A move does not enter changed, which lets an up follow it in the same frame.
                it->deltaPosition += event.position - it->position;
                it->position = event.position;
                it->phase = TouchPhase::Moved;
                break;
            case Pending::Up:
                if (it == touches_.end()) break;
                if (it->phase == TouchPhase::Began) {
                    later.push_back(event);
                    break;
                }
                it->deltaPosition += event.position - it->position;
                it->position = event.position;
                it->phase = TouchPhase::Ended;
                changed.push_back(event.fingerId);
                break;
        }
    }
    pending_ = std::move(later);
    // The old state must be saved before the new one is copied in, or GetKeyDown would never see a
    // difference.
    std::copy(std::begin(keys_), std::end(keys_), std::begin(keysPrevious_));
    std::copy(std::begin(keysPending_), std::end(keysPending_), std::begin(keys_));
    typed_ = std::move(typedPending_);
    // A moved-from string has no promised content, so it is cleared before more text is appended.
    typedPending_.clear();
    scroll_ = scrollPending_;
    scrollPending_ = 0;
}

const std::vector<Touch>& Input::touches() {
    Input* input = Live();
    return input ? input->touches_ : kNoTouches;
}

// The key indexes the array directly, so it must be below Key::Count.
bool Input::GetKey(Key key) {
    Input* input = Live();
    return input && input->keys_[static_cast<int>(key)];
}

bool Input::GetKeyDown(Key key) {
    Input* input = Live();
    return input && input->keys_[static_cast<int>(key)] && !input->keysPrevious_[static_cast<int>(key)];
}

const std::string& Input::typedText() {
    Input* input = Live();
    return input ? input->typed_ : kNoText;
}

float Input::scrollDelta() {
    Input* input = Live();
    return input ? input->scroll_ : 0.0f;
}

Vec2 Input::screenSize() {
    Input* input = Live();
    return input ? input->screen_ : Vec2(1080, 1920);
}

// Opposite keys cancel out. Up and Right together give (1, 1), which is scaled to about (0.71,
// 0.71) so that diagonals are no stronger than straight directions; a zero stick is never divided.
Vec2 Input::KeyStick() {
    Vec2 stick{(GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f),
               (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f)};
    const float length = glm::length(stick);
    return length > 1 ? stick / length : stick;
}

}  // namespace engine
