#pragma once
// A list of listeners that a control calls (a button's click, a field's end of editing).
// A listener added with an owner is dropped, uncalled, once the owner is destroyed, so no
// callback outlives the object it captured. Listeners may add or remove listeners while
// being called: a removed one is not called, an added one waits for the next call. A
// throwing listener is logged and the others still run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/scene/Object.h"

namespace engine {

template <typename... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    struct Handle {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    Handle AddListener(Listener listener, const Object* owner = nullptr) {
        const uint64_t id = nextId_++;
        entries_.push_back({id, owner ? owner->Id() : ObjectId{}, owner != nullptr, std::move(listener)});
        return {id};
    }
    void RemoveListener(Handle handle) {
        std::erase_if(entries_, [&](const Entry& e) { return e.id == handle.id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        std::vector<uint64_t> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (uint64_t id : ids) {
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            if (it->owned && !Object::IsAlive(it->owner)) {
                entries_.erase(it);
                continue;
            }
            Listener call = it->listener;  // a copy: the listener may remove itself
            SafeCall("UI event listener", [&] { call(args...); });
        }
    }

  private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        bool owned;
        Listener listener;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
