#pragma once
// Touches and keys for one frame. Positions are screen pixels with the origin at the
// bottom left. Devices (the SDL window, the playtest script) feed events in; the frame
// loop turns them into touches with phases at the start of each frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Service.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    Vec2 startPosition{0};
};

// W, A, S and D arrive as the arrows; E is the one letter of its own (an action key).
enum class Key : uint8_t { Up, Down, Left, Right, Escape, Enter, Backspace, E, Count };

class Input : public Service {
  public:
    // Device side: events between frames.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void KeyChanged(Key key, bool down);
    void TextTyped(const std::string& utf8);
    // Wheel notches, positive away from the user; summed until the next frame.
    void Scrolled(float notches);
    void SetScreenSize(int width, int height);

    // Game side: the state of this frame.
    static const std::vector<Touch>& touches();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    // Text typed this frame, for input fields.
    static const std::string& typedText();
    // Wheel notches of this frame (0 without a wheel).
    static float scrollDelta();
    static Vec2 screenSize();
    // Held keys as a stick direction, each axis in [-1, 1] (WASD and arrows).
    static Vec2 KeyStick();

    void OnInput() override;

  private:
    struct Pending {
        enum Kind : uint8_t { Down, Move, Up } kind;
        int fingerId;
        Vec2 position;
    };
    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    bool keys_[static_cast<int>(Key::Count)] = {};
    bool keysPrevious_[static_cast<int>(Key::Count)] = {};
    bool keysPending_[static_cast<int>(Key::Count)] = {};
    std::string typed_, typedPending_;
    float scroll_ = 0, scrollPending_ = 0;
    Vec2 screen_{1080, 1920};
};

}  // namespace engine
