#pragma once
// The event through which an animation driver hands the events of its clips to game code,
// by name ("attack", "Break", "Jump"). It behaves like a multicast delegate: subscribing
// appends a handler (twice subscribed is twice called), unsubscribing removes the last
// equal one. A handler is identified by its target and method, so a state that subscribed
// its own method in Enter removes exactly that one in Exit by binding it again:
//
//   driver->eventCallBack.Subscribe(AnimationEventHandler::Bind(this, &MonsterAttackState::OnAttackEvent));
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Animations::Runtime::Common {

struct AnimationEventHandler {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};  // the member function, or a unique closure id
    std::function<void(const std::string&)> call;

    bool operator==(const AnimationEventHandler& other) const {
        return target == other.target && method == other.method;
    }

    template <typename T>
    static AnimationEventHandler Bind(T* target, void (T::*method)(const std::string&)) {
        static_assert(sizeof(method) <= 16);
        AnimationEventHandler handler;
        handler.target = target;
        std::memcpy(handler.method.data(), &method, sizeof(method));
        handler.call = [target, method](const std::string& name) { (target->*method)(name); };
        return handler;
    }
    // A closure with an identity of its own; only the value returned removes it.
    static AnimationEventHandler Bind(const void* target, std::function<void(const std::string&)> closure);
};

class AnimationEventCallBack {
  public:
    void Subscribe(AnimationEventHandler handler);
    // Removes the most recently added equal handler; nothing when there is none.
    void Unsubscribe(const AnimationEventHandler& handler);
    // Calls the handlers subscribed when the call starts, in order, skipping any that are
    // unsubscribed meanwhile. A throwing handler is logged and the others still run.
    void Invoke(const std::string& eventName);
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

  private:
    struct Entry {
        uint64_t serial;
        AnimationEventHandler handler;
    };
    std::vector<Entry> handlers_;
    uint64_t nextSerial_ = 1;
};

}  // namespace Animations::Runtime::Common
