/*
 * Sets the active state of the HUD objects and the cutscene overlay, skipping references that are
 * unset.
 */
#include "screens/hud/GameplayUIController.h"

void GameplayUIController::ShowGameplayUI(bool isShow) {
    for (const auto& object : gameplayUI)
        if (object) object->SetActive(isShow);
}

// True shows and false hides, despite the name.
void GameplayUIController::HideAllGameplayUI(bool isShow) {
    ShowGameplayUI(isShow);
    if (hideCurrency) hideCurrency->SetActive(isShow);
}

void GameplayUIController::ShowCutscene() {
    if (!cutsceneAnimation) return;
    cutsceneAnimation->gameObject().SetActive(true);
    cutsceneAnimation->Restart();
}
