#pragma once
// A running game with the HUD and the tutorial's widgets as the game scene carries them
// (the popup fixture's services, then the content's HUD), a front desk stand-in and a
// direction arrow. Steps are set through the tutorial's record.
#include <gtest/gtest.h>

#include "../core/ui/PopupFixture.h"
#include "content/scenes/HudCanvas.h"
#include "core/bus/ObserverKey.h"
#include "player/camera/MissionDirectionController.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/FrontDeskTutorial.h"
#include "screens/tutorial/TutorialController.h"
#include "world/money/MoneyManager.h"

namespace hudtest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class HudFixture : public popuptest::PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Scene* scene = world->scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        parts = content::BuildHud(*scene);
        tutorial = parts.tutorial;
        desk = world->CreateGameObject("FrontDesk");
        desk->transform().SetPosition({2, 0, 6});
        arrow = world->CreateGameObject("Arrow");
        arrow->SetActive(false);
        direction = world->CreateGameObject("Direction")->AddComponent<MissionDirectionController>();
        direction->missionDirection = arrow;
        tutorial->missionDirectionController = direction;
        parts.deskTutorial->frontDesk = desk;
        Frame();
    }

    // Sets the saved step directly, announcing it as every change does.
    void SetStep(int step) { tutorial->SetTutorial(step); }
    void SetStep(TutorialIndexEnum step) { SetStep(static_cast<int>(step)); }
    int Step() const { return tutorial->GetCurrentTutorial(); }

    bool Active(const engine::Ref<GameObject>& object) const { return object && object->activeInHierarchy(); }
    bool HandShown() const { return Active(tutorial->currentTutorialObj); }
    // Hand copies alive in the scene, by their template names.
    size_t HandCopies() const {
        size_t count = 0;
        for (auto* marker : world->FindObjectsOfType<engine::TweenAnimation>(true)) {
            const std::string& name = marker->gameObject().name();
            const engine::Transform* parent = marker->gameObject().transform().parent();
            const bool walkHint = parent && parent->gameObject().name() == "MoveHint";
            if ((name == "HandTop" || name == "HandRight" || name == "HandWorld") && !walkHint &&
                !marker->gameObject().IsDestroying() && marker->gameObject().activeInHierarchy())
                ++count;
        }
        return count;
    }

    content::HudParts parts;
    TutorialController* tutorial = nullptr;
    GameObject* desk = nullptr;
    GameObject* arrow = nullptr;
    MissionDirectionController* direction = nullptr;
};

}  // namespace hudtest
