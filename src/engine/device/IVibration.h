#pragma once
// The device's vibration motor.
namespace engine {

class IVibration {
  public:
    virtual ~IVibration() = default;
    // Vibrates for `milliseconds` at `amplitude` (1 to 255, as phones take it).
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void Cancel() = 0;
    virtual bool hasDevice() const = 0;
};

}  // namespace engine
