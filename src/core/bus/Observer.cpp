/*
 * Delivers payloads to the callbacks of a topic while letting them subscribe and unsubscribe
 * during delivery. Each callback sits in a numbered slot with a generation, and a map from target
 * and method to slot finds it again. Slots are emptied and reused rather than erased, so the
 * numbers held by the map and by a running delivery stay valid.
 */
#include "core/bus/Observer.h"

#include "engine/base/Log.h"

Observer::CallBackObserver Observer::Bind(const void* target, std::function<void(const Payload&)> closure) {
    static uint64_t nextClosure = 1;
    CallBackObserver callback;
    callback.target = target;
    // Every call takes a new id, so binding the same closure twice gives two separate
    // subscriptions.
    const uint64_t id = nextClosure++;
    std::memcpy(callback.method.data(), &id, sizeof(id));
    callback.method[15] = 0xC1;  // never equal to a member function's bytes in practice
    callback.call = std::move(closure);
    return callback;
}

size_t Observer::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.target);
    for (unsigned char byte : key.method) hash = hash * 131 + byte;
    return hash;
}

Observer::CallbackSet& Observer::CreateListObserverForTopic(const std::string& topic) {
    // Creates the topic if it is new, so removing from or notifying an unknown topic leaves an
    // empty one behind.
    return topics_[topic];
}

void Observer::AddObserver(const std::string& topic, CallBackObserver callback) {
    CallbackSet& set = CreateListObserverForTopic(topic);
    const Key key{callback.target, callback.method};
    // A second subscription with the same target and method is ignored and the first one stays.
    if (set.places.count(key)) return;
    size_t place;
    if (!set.freePlaces.empty()) {
        // A reused slot also takes over its turn: with A, B and C subscribed, removing A and
        // adding D makes D run before B.
        place = set.freePlaces.back();
        set.freePlaces.pop_back();
    } else {
        place = set.slots.size();
        set.slots.emplace_back();
    }
    set.slots[place] = {std::move(callback), nextGeneration_++};
    set.places.emplace(key, place);
}

void Observer::RemoveObserver(const std::string& topic, const CallBackObserver& callback) {
    CallbackSet& set = CreateListObserverForTopic(topic);
    auto it = set.places.find(Key{callback.target, callback.method});
    if (it == set.places.end()) return;
    Slot& slot = set.slots[it->second];
    // Zero marks the slot as free, which works because handed-out generations start at 1.
    slot.generation = 0;
    slot.callback = {};
    set.freePlaces.push_back(it->second);
    set.places.erase(it);
}

void Observer::Notify(const std::string& topic) {
    Notify(topic, Payload{});
}

void Observer::Notify(const std::string& topic, const Payload& payload) {
    // The set may change while callbacks run: walk a snapshot of (place, generation) and
    // skip places whose callback was removed or replaced meanwhile.
    std::vector<std::pair<size_t, uint64_t>> snapshot;
    {
        CallbackSet& set = CreateListObserverForTopic(topic);
        snapshot.reserve(set.slots.size());
        for (size_t place = 0; place < set.slots.size(); ++place)
            if (set.slots[place].generation != 0) snapshot.emplace_back(place, set.slots[place].generation);
    }
    for (const auto& [place, generation] : snapshot) {
        CallbackSet& set = topics_[topic];  // callbacks may add topics and move the map's nodes
        // A slot refilled during delivery has a newer generation, so its new callback waits for
        // the next notification.
        if (place >= set.slots.size() || set.slots[place].generation != generation) continue;
        // Called through a copy, because the callback may remove itself or make the slots grow
        // while it runs.
        std::function<void(const Payload&)> call = set.slots[place].callback.call;
        try {
            call(payload);
        } catch (const std::exception& error) {
            engine::log::Error("Observer failed to notify: {}\n{}", error.what(), engine::log::StackTrace(2));
        } catch (...) {
            engine::log::Error("Observer failed to notify: unknown exception\n{}",
                               engine::log::StackTrace(2));
        }
    }
}

size_t Observer::CountObservers(const std::string& topic) const {
    // Looks the topic up without creating it, so counting changes nothing.
    auto it = topics_.find(topic);
    return it == topics_.end() ? 0 : it->second.places.size();
}
