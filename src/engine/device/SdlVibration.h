#pragma once
// Vibration through SDL's haptics: the first haptic device with a rumble, when there is
// one; otherwise every call is a silent no-op (said once in the log at start).
#include <memory>

#include "engine/device/IVibration.h"

namespace engine {

class SdlVibration : public IVibration {
  public:
    SdlVibration();
    ~SdlVibration() override;

    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;
    bool hasDevice() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
