/*
 * Sends single or repeated pulses to the platform's vibration device, provided the stored setting
 * is on. Where no platform service exists, requests do nothing.
 */
#include "core/services/VibrateController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"

namespace Base::Vibrate {
namespace {
constexpr const char* kKey = "IsOnVibrate";
engine::IVibration* Device() {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    return platform ? &platform->vibration() : nullptr;
}
}  // namespace

void VibrateController::Awake() {
    if (!transform().parent()) engine::World::Current()->DontDestroyOnLoad(gameObject());
}

bool VibrateController::IsOn() const {
    return engine::PlayerPrefs::GetInt(kKey, 1) == 1;
}

void VibrateController::SetIsOn(bool on) {
    // Stored before the notice, as the icon reads the setting back through IsOn.
    engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0);
    Observer::Instance().Notify(ObserverKey::CHANGE_VIBRATE);
}

void VibrateController::Vibrate(int milliseconds, int amplitude) {
    if (!IsOn()) return;
    if (engine::IVibration* device = Device()) device->Vibrate(milliseconds, amplitude);
}

void VibrateController::VibrateLoop(int milliseconds, int amplitude, float loopTime) {
    StopRoutine(vibrateCueroutine);
    vibrateCueroutine = StartRoutine(Loop(milliseconds, amplitude, loopTime));
}

void VibrateController::CancelVibrate() {
    if (engine::IVibration* device = Device()) device->Cancel();
    StopRoutine(vibrateCueroutine);
    vibrateCueroutine = {};
}

// The time is added before the test, so a pulse is sent only while the sum stays below 3. With
// loopTime 0.5 the sums 0.5 to 2.5 give five pulses, and 3.0 ends the loop. A loopTime of 3 or
// more gives none, and neither does zero or less, which could never reach the limit. Vibrate
// checks the setting at each pulse, so switching it off silences the rest.
engine::Routine VibrateController::Loop(int milliseconds, int amplitude, float loopTime) {
    float elapsed = 0;
    for (;;) {
        elapsed += loopTime;
        if (elapsed >= kLoopSeconds || loopTime <= 0) co_return;
        Vibrate(milliseconds, amplitude);
        co_await engine::Seconds(loopTime);
    }
}

}  // namespace Base::Vibrate
