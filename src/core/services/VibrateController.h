#pragma once
// Makes the device vibrate and owns the vibration setting ("IsOnVibrate"; 1 on, absent on).
// Made with the loading screen's services, it outlives that scene (a root object survives
// scene loads), as every button of the game asks it for its click.
#include "engine/scene/Component.h"

namespace Base::Vibrate {

class VibrateController : public engine::Component {
  public:
    static constexpr float kLoopSeconds = 3;  // a loop's whole length, scaled time

    void Awake() override;
    bool IsOn() const;
    void SetIsOn(bool on);
    void Vibrate(int milliseconds, int amplitude);
    // Pulses every `loopTime` seconds for 3 s; a new loop replaces a running one.
    void VibrateLoop(int milliseconds, int amplitude, float loopTime);
    void CancelVibrate();

  private:
    engine::Routine Loop(int milliseconds, int amplitude, float loopTime);
    engine::RoutineHandle vibrateCueroutine;
};

}  // namespace Base::Vibrate
