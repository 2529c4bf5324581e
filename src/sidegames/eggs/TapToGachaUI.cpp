/*
 * Turns taps into egg states: OnTap raises the count and passes it to EggGachaManager, with a
 * sound and a vibration. OnEnable sets the count back to zero for the next egg. OnEggEvent is
 * separate from the counting and swaps the egg for the monster when "Open" arrives.
 */
#include "sidegames/eggs/TapToGachaUI.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/services/VibrateController.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "sidegames/eggs/EggFragmentManager.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "world/states/Characters.h"

void TapToGachaUI::OnEnable() {
    tapIndex = 0;
    if (tapObj) tapObj->SetActive(true);
}

void TapToGachaUI::Start() {
    if (tapObj) tapObj->SetActive(tapIndex == 0);
    if (!tapButton) return;
    engine::Ref<TapToGachaUI> self(this);
    tapButton->SetUpEvent(
        [self] {
            if (self) self->OnTap();
        },
        true);
}

void TapToGachaUI::OnTap() {
    // With maxTapIndex at 3 the manager receives 1, 2 and 3; a fourth tap ends here, before any
    // sound or vibration.
    if (tapIndex >= maxTapIndex) return;
    ++tapIndex;
    engine::log::Info("TAp: {}", tapIndex);
    if (auto* manager = SingletonSceneScript<EggGachaManager>::TryInstance())
        manager->ChangeEggState(tapIndex);
    if (tapObj) tapObj->SetActive(false);
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(SoundIDEnum::ID_23, 1);
    if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibrate->Vibrate(EggGachaManager::kVibrateMilliseconds, EggGachaManager::kVibrateAmplitude);
    // Only the first tap starts the countdown. When it ends, the count jumps to the maximum, say
    // from 2 to 3, without calling ChangeEggState, so the guard at the top refuses further taps.
    if (tapIndex == 1) {
        engine::Ref<TapToGachaUI> self(this);
        DelayedCall(kCountingSeconds, [self] {
            if (self) self->tapIndex = self->maxTapIndex;
        });
    }
}

void TapToGachaUI::OnEggEvent(const std::string& name) {
    if (name == "Open") {
        engine::log::Info("Open egg");
        if (eggFragmentManager) eggFragmentManager->BreakAllFragments();
        if (eggCharacter) engine::Tweens::Scale(eggCharacter->transform(), 0.0f, 0.1f).SetUpdate(true);
        if (monsterCharacter)
            engine::Tweens::Scale(monsterCharacter->transform(), 1.0f, 0.5f).SetUpdate(true);
        if (openEffectObj) openEffectObj->SetActive(true);
    } else if (name == "Break") {
        engine::log::Info("Break egg");
    }
}
