/*
 * Hands the clip name to the scene's SoundController on a click; without a controller the click
 * stays silent.
 */
#include "core/ui/SoundClickController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"

namespace Base::Sounds::Runtime {

void SoundClickController::OnClick() {
    if (sound.empty()) return;
    if (auto* player = SingletonSceneScript<::SoundController>::Instance()) player->PlaySound(sound, 1);
}

}  // namespace Base::Sounds::Runtime
