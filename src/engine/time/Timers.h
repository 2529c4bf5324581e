#pragma once
// Timed calls (scaled game time, once or repeating) and delayed calls (real time).
// Every entry has an owner and is dropped, uncalled, once its owner is gone.
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

enum class TimerClock : uint8_t { Scaled, Real };

class TimerService {
  public:
    TimerHandle Add(ObjectId owner, TimerClock clock, double delaySeconds, double intervalSeconds,
                    std::function<void()> call);
    void Cancel(TimerHandle handle);
    void CancelOwnedBy(ObjectId owner);
    bool IsPending(TimerHandle handle) const { return entries_.count(handle.id) != 0; }
    size_t PendingCount() const { return entries_.size(); }

    // Runs every due entry; entries added while this runs wait for the next frame.
    void Run(double scaledNow, double realNow, uint64_t frame);
    void Clear();

  private:
    struct Entry {
        ObjectId owner;
        TimerClock clock;
        double due;
        double interval;  // negative: runs once
        uint64_t addedFrame;
        std::function<void()> call;
    };
    struct Due {
        double due;
        uint64_t id;
        bool operator>(const Due& other) const { return due != other.due ? due > other.due : id > other.id; }
    };
    using Heap = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;

    void RunClock(Heap& heap, double now, uint64_t frame);

    std::unordered_map<uint64_t, Entry> entries_;
    Heap scaled_;
    Heap real_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
