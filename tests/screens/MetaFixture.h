#pragma once
// A running game as the HUD fixture has it (the popup fixture's services, the content's
// HUD with the main-screen buttons, a direction arrow), with the meta dialogs' templates
// as the content registers them. The HUD is built by StartHud, on a save whose tutorial
// stands at the given step, so that the buttons start as they would at that step.
#include <gtest/gtest.h>

#include "../core/ui/PopupFixture.h"
#include "content/scenes/HudCanvas.h"
#include "content/screens/MetaPopups.h"
#include "content/theme/ThemeIcons.h"
#include "core/bus/ObserverKey.h"
#include "player/camera/MissionDirectionController.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"

namespace hudtest {

using engine::GameObject;

class MetaFixture : public popuptest::PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        content::ThemeIcons::Register();
        content::RegisterMetaPopups();
    }

    void StartHud(int step) {
        saves->TutorialLocalData()->Save(step);
        engine::Scene* scene = world->scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        parts = content::BuildHud(*scene);
        tutorial = parts.tutorial;
        GameObject* arrow = world->CreateGameObject("Arrow");
        arrow->SetActive(false);
        direction = world->CreateGameObject("Direction")->AddComponent<MissionDirectionController>();
        direction->missionDirection = arrow;
        tutorial->missionDirectionController = direction;
        parts.deskTutorial->frontDesk = world->CreateGameObject("FrontDesk");
        Frame();
    }
    void StartHud(TutorialIndexEnum step) { StartHud(static_cast<int>(step)); }

    int Step() const { return tutorial->GetCurrentTutorial(); }
    bool Active(const engine::Ref<GameObject>& object) const { return object && object->activeInHierarchy(); }
    bool HandShown() const { return Active(tutorial->currentTutorialObj); }

    // The popup of class T that is showing, or null.
    template <typename T>
    T* Showing() const {
        for (T* popup : world->FindObjectsOfType<T>())
            if (popup->gameObject().activeInHierarchy()) return popup;
        return nullptr;
    }
    void GiveTokens(int amount) { saves->AbilityCoinLocalData()->AddCurrencyAndNotify(amount); }
    void GiveGems(int amount) { saves->GemLocalData()->AddCurrencyAndNotify(amount); }

    content::HudParts parts;
    TutorialController* tutorial = nullptr;
    MissionDirectionController* direction = nullptr;
};

}  // namespace hudtest
