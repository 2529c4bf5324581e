#pragma once
// The game's publish/subscribe bus. A topic is a plain string (the constants of
// ObserverKey and SunvaleQuestKey); a callback takes one payload, which is empty when the
// topic is notified without one. Notification is synchronous, in subscription order, and
// a throwing callback is logged while the others still run.
//
// A callback is identified by its target object and method, so that a component removes
// exactly what it added by binding the same method again:
//
//   Observer::Instance().AddObserver(ObserverKey::MONEY_CHANGED, Observer::Bind(this, &Counter::OnMoney));
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bus/Singleton.h"

class Observer : public Singleton<Observer> {
  public:
    using Payload = std::any;

    struct CallBackObserver {
        const void* target = nullptr;
        std::array<unsigned char, 16> method{};  // the member function, or a unique closure id
        std::function<void(const Payload&)> call;
        bool operator==(const CallBackObserver& other) const {
            return target == other.target && method == other.method;
        }
    };

    template <typename T>
    static CallBackObserver Bind(T* target, void (T::*method)(const Payload&)) {
        static_assert(sizeof(method) <= 16);
        CallBackObserver callback;
        callback.target = target;
        std::memcpy(callback.method.data(), &method, sizeof(method));
        callback.call = [target, method](const Payload& payload) { (target->*method)(payload); };
        return callback;
    }
    // A closure with an identity of its own; it can only be removed with the value returned.
    static CallBackObserver Bind(const void* target, std::function<void(const Payload&)> closure);

    void AddObserver(const std::string& topic, CallBackObserver callback);
    void RemoveObserver(const std::string& topic, const CallBackObserver& callback);
    void Notify(const std::string& topic, const Payload& payload);
    void Notify(const std::string& topic);

    // Subscriptions of a topic, for tests and tools.
    size_t CountObservers(const std::string& topic) const;
    bool HasTopic(const std::string& topic) const { return topics_.count(topic) != 0; }

  private:
    struct Key {
        const void* target;
        std::array<unsigned char, 16> method;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Slot {
        CallBackObserver callback;
        uint64_t generation = 0;  // 0: free
    };
    // Keeps insertion order; a freed place is reused by the next addition, last freed first.
    struct CallbackSet {
        std::vector<Slot> slots;
        std::vector<size_t> freePlaces;
        std::unordered_map<Key, size_t, KeyHash> places;
    };

    CallbackSet& CreateListObserverForTopic(const std::string& topic);

    std::unordered_map<std::string, CallbackSet> topics_;
    uint64_t nextGeneration_ = 1;
};
