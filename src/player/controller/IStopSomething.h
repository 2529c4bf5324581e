#pragma once
// The hook the player's standing state calls when the player sets off again: whatever
// was started by standing still stops.
class IStopSomething {
  public:
    virtual ~IStopSomething() = default;
    virtual void OnStopSomething() = 0;
};
