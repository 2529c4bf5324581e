/*
 * Keeps an ordered list of handlers and calls them with an event's name. Each subscription gets
 * its own serial, which lets handlers subscribe or unsubscribe while an event is being delivered.
 */
#include "core/ui/AnimationEventCallBack.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace Animations::Runtime::Common {

AnimationEventHandler AnimationEventHandler::Bind(const void* target,
                                                  std::function<void(const std::string&)> closure) {
    static uint64_t nextClosure = 1;
    AnimationEventHandler handler;
    handler.target = target;
    // Each call takes a new id, so binding the same closure twice gives two different handlers;
    // keep the returned one to unsubscribe with it.
    const uint64_t id = nextClosure++;
    std::memcpy(handler.method.data(), &id, sizeof(id));
    handler.method[15] = 0xC1;  // never equal to a member function's bytes in practice
    handler.call = std::move(closure);
    return handler;
}

void AnimationEventCallBack::Subscribe(AnimationEventHandler handler) {
    if (!handler.call) return;
    handlers_.push_back({nextSerial_++, std::move(handler)});
}

void AnimationEventCallBack::Unsubscribe(const AnimationEventHandler& handler) {
    auto last = std::find_if(handlers_.rbegin(), handlers_.rend(),
                             [&](const Entry& entry) { return entry.handler == handler; });
    // A handler subscribed twice loses only its latest entry: A, B, A becomes A, B. The step by
    // next is needed because base() of a reverse iterator points one element past it.
    if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
}

void AnimationEventCallBack::Invoke(const std::string& eventName) {
    // The copy keeps the loop valid when a handler changes the list. Handlers added meanwhile wait
    // for the next event, and those removed are skipped by serial, which also tells apart two
    // entries with equal handlers.
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) {
        const bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                            [&](const Entry& live) { return live.serial == entry.serial; });
        if (!stillThere) continue;
        engine::SafeCall("Animation event " + eventName, [&] { entry.handler.call(eventName); });
    }
}

}  // namespace Animations::Runtime::Common
