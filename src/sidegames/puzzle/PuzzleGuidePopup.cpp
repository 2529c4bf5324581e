/*
 * Plays a sound when the guide opens and chains its closing to the jigsaw.
 */
#include "sidegames/puzzle/PuzzleGuidePopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/ui/PopupUI.h"
#include "sidegames/puzzle/MiniGameJigsaw.h"

void PuzzleGuidePopup::InitializePopup(const std::any& /*data*/) {
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(SoundIDEnum::ID_9, 1);
}

void PuzzleGuidePopup::HidePopup(UiResultAction endHide, bool isActive) {
    // The base hides the guide and takes over the callback first; the jigsaw is requested
    // afterwards, whatever `isActive` says.
    BasePopup::HidePopup(std::move(endHide), isActive);
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopup<MiniGameJigsaw::Scripts::MiniGameJigsaw>();
}
