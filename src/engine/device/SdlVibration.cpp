/*
 * Drives one SDL haptic device, chosen in the constructor and held until destruction. Without one,
 * the calls that vibrate or cancel return without touching SDL.
 */
#include "engine/device/SdlVibration.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxAmplitude = 255;

}  // namespace

struct SdlVibration::Impl {
    bool subsystem = false;
    SDL_Haptic* haptic = nullptr;
};

SdlVibration::SdlVibration() : impl_(std::make_unique<Impl>()) {
    impl_->subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    // The loop ends at the first device whose rumble initialises. One that opens but cannot rumble
    // is closed again, so at most one handle stays open.
    for (int i = 0; impl_->subsystem && i < SDL_NumHaptics() && !impl_->haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            impl_->haptic = haptic;
        else if (haptic)
            SDL_HapticClose(haptic);
    }
    if (impl_->haptic)
        log::Info("Vibration: {}", SDL_HapticName(SDL_HapticIndex(impl_->haptic)));
    else
        log::Info("Vibration: no haptic device, so vibration does nothing");
}

SdlVibration::~SdlVibration() {
    // The device is closed before its subsystem is shut down, and the subsystem is released only
    // if the constructor started it.
    if (impl_->haptic) SDL_HapticClose(impl_->haptic);
    if (impl_->subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::Vibrate(int milliseconds, int amplitude) {
    // A negative length would turn into a huge unsigned one in the cast below.
    if (!impl_->haptic || milliseconds <= 0) return;
    // SDL takes a strength from 0 to 1: amplitude 128 gives about 0.5, 300 is held to 1, and 0 is
    // raised to 1/255.
    const float strength = static_cast<float>(std::clamp(amplitude, 1, kMaxAmplitude)) / kMaxAmplitude;
    SDL_HapticRumblePlay(impl_->haptic, strength, static_cast<Uint32>(milliseconds));
}

void SdlVibration::Cancel() {
    if (impl_->haptic) SDL_HapticRumbleStop(impl_->haptic);
}

bool SdlVibration::hasDevice() const {
    return impl_->haptic != nullptr;
}

}  // namespace engine
