#pragma once
// What the player's pad sensor starts and stops by touching it: pay pads and booster spots.
#include <any>
#include <functional>

class IUnlockSomething {
  public:
    using CheckCallback = std::function<void(const std::any&)>;
    virtual ~IUnlockSomething() = default;
    // Starts or resumes; `checker` is the sensor (or empty), `callBack` is kept, not called.
    virtual void StartChecking(const std::any& checker, CheckCallback callBack) = 0;
    // Pauses; what has been paid stays paid.
    virtual void OnStopUnlock() = 0;
};
