#pragma once
// The walk-to-the-desk hint of the steps Movement and FocusFrontDesk: a world hand over
// the front desk, its text, the direction arrow and a highlight of the desk. It acts only
// on a step change, so a restart in those steps shows no hint until the step moves on.
#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FrontDeskTutorial : public engine::Component {
  public:
    // The hand stands this far (world units) right of and above the desk.
    static constexpr float kHandRight = 1.5f;
    static constexpr float kHandUp = 5;
    static constexpr float kHandScale = 7.5f;
    static constexpr float kArrowHideDistance = 2;
    static constexpr float kDeskFieldOfView = 40;
    // Real seconds after which the player may walk again.
    static constexpr float kMovementReleaseSeconds = 1;
    static constexpr float kFocusSeconds = 2;

    engine::Ref<engine::GameObject> frontDesk;
    engine::Ref<engine::GameObject> moveTutorial;  // the move hint; the player hides it on its first walk
    engine::Ref<engine::GameObject> textTutorial;  // shown with the desk hint
    engine::Ref<engine::GameObject> mainCharacter;

    engine::GameObject* MoveTutorial() const { return moveTutorial.Get(); }

    void Start() override;
    void OnDestroy() override;
    void ChangeTutorial(const Observer::Payload& payload);

  private:
    void ShowDeskHint();
    bool subscribed = false;
};
