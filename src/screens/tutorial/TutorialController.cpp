#include "screens/tutorial/TutorialController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

namespace {

TutorialLocalData* SavedStep() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->TutorialLocalData() : nullptr;
}

}  // namespace

void TutorialController::Start() {
    currentTutorial = static_cast<TutorialIndexEnum>(GetCurrentTutorial());
}

int TutorialController::GetCurrentTutorial() const {
    const TutorialLocalData* saved = SavedStep();
    return saved ? saved->GetTutorialIndex() : 0;
}

bool TutorialController::CheckTutorial(TutorialIndexEnum index) const {
    return static_cast<int>(index) == GetCurrentTutorial();
}

bool TutorialController::CheckPassTutorial(TutorialIndexEnum index) const {
    return static_cast<int>(index) < GetCurrentTutorial();
}

void TutorialController::PassTutorial(TutorialIndexEnum index) {
    if (!CheckTutorial(index)) return;
    TutorialLocalData* saved = SavedStep();
    if (!saved) return;
    saved->PassTutorial();
    currentTutorial = static_cast<TutorialIndexEnum>(saved->GetTutorialIndex());
}

void TutorialController::HidePopupTutorial() {
    engine::GameObject* bubble = tutorialInformationObj.Get();
    if (!bubble) return;
    engine::Vec3 scale = bubble->transform().localScale();
    scale.x = 0;
    bubble->transform().SetLocalScale(scale);
}
