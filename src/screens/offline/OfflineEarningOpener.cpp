/*
 * Start gathers the stored exit time, the tutorial step and the minutes away, and ShouldOpen
 * decides from those values alone, without touching the scene. A missing save, popup manager or
 * earning record means no dialog.
 */
#include "screens/offline/OfflineEarningOpener.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DateTime.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "screens/offline/OfflineEarningPopup.h"
#include "screens/tutorial/TutorialIndexEnum.h"

bool OfflineEarningOpener::ShouldOpen(bool exitStored, int tutorialStep, double minutesAway) {
    // The step must be strictly past UnlockRoom3, while exactly 5 minutes away is already enough.
    return exitStored && tutorialStep > static_cast<int>(TutorialIndexEnum::UnlockRoom3) &&
           minutesAway >= kMinimumMinutesAway;
}

void OfflineEarningOpener::Start() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance();
    if (!save || !popups || !save->OfflineEarning()) return;
    const bool stored = engine::PlayerPrefs::HasKey(OfflineEarningLocalData::OFFLINE_EARNING_DATA_KEY);
    const double minutes =
        OfflineEarningPopup::MinutesAway(save->OfflineEarning()->GetData(), DateTime::Now().ticks);
    if (ShouldOpen(stored, save->TutorialLocalData()->GetTutorialIndex(), minutes))
        popups->ShowPopup<OfflineEarningPopup>();
}
