/*
 * Plays the configured clip on press through the scene's sound controller; with no controller
 * present, the press stays silent.
 */
#include "core/ui/EffectSound.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"

namespace UI::Effect {

void EffectSound::Show(const std::any&) {
    if (auto* sound = SingletonSceneScript<SoundController>::Instance()) sound->PlaySound(soundName, 1);
}

}  // namespace UI::Effect
