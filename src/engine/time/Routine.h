#pragma once
// Cooperative timed routines on C++20 coroutines. A routine runs at once up to its first
// wait, then resumes from the frame loop when the wait is over:
//
//   Routine Spawner::Spawn() {
//       co_await Seconds(1.3f);        // scaled game time
//       co_await RealSeconds(0.5f);    // real time
//       co_await NextFrame();
//       co_await Until([&] { return ready; });
//       co_await OtherRoutine();       // waits for a nested routine
//   }
//
// Start one with Component::StartRoutine; it belongs to that component and stops when the
// component's object is deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : uint8_t { None, ScaledTime, RealTime, Frame, Predicate, Child };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;        // for the two time waits, in the matching clock
        uint64_t waitFrame = 0;  // frame in which the wait began; never resumed in that frame
        std::function<bool()> predicate;
        Handle child;  // for Child: owned by the awaiting Routine object
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Advances the routine when its wait is over; returns false once it has finished.
    // A throw inside the routine is rethrown here, once.
    bool Step();
    // Rethrows, once, a throw that ended the routine before it was first stepped.
    void RethrowError();

    // Awaiting a routine waits until it finishes.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits for `seconds` of scaled game time (none passes while the time scale is 0).
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for `seconds` of real time.
struct RealSeconds {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; it is tested once per frame.
struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
