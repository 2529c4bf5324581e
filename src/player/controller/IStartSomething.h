#pragma once
// The hook the player's standing states call when the player comes to a stop: whatever
// the player stands on (a pay pad, a booster spot) may start working now.
class IStartSomething {
  public:
    virtual ~IStartSomething() = default;
    virtual void OnStartSomething() = 0;
};
