#pragma once
// The VIP guest's lying and walking: both throw cash bills onto the VIP's stack while they
// last, one at once and then one per interval (scaled time): bills of kLyingBill every
// kLyingEverySeconds in bed (40 cash a second), of kWalkingBill every kWalkingEverySeconds
// on the way. Lying also lifts the model onto the mattress, as a guest's does.
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCState.h"

class CurrencyStackingController;

class NPCVIPThrowingState : public NPCState {
  public:
    engine::Ref<CurrencyStackingController> currencyStackingController;

  protected:
    NPCVIPThrowingState(ObjectState state, int bill, float everySeconds)
        : NPCState(state), bill_(bill), every_(everySeconds) {}
    void StartThrowing();
    void StopThrowing();

  private:
    engine::Routine Throw();
    int bill_;
    float every_;
};

class NPCVIPLayState : public NPCVIPThrowingState {
  public:
    static constexpr int kLyingBill = 2;
    static constexpr float kLyingEverySeconds = 0.05f;
    static constexpr float kModelTweenSeconds = 0.2f;

    NPCVIPLayState() : NPCVIPThrowingState(ObjectState::Lay, kLyingBill, kLyingEverySeconds) {}

    engine::Vec3 offset{0, 1.5f, 1};
    engine::Ref<engine::GameObject> model;  // the model lifted onto the bed

    void Enter() override;
    void Exit() override;
};

class NPCVIPWalkingState : public NPCVIPThrowingState {
  public:
    static constexpr int kWalkingBill = 5;
    static constexpr float kWalkingEverySeconds = 0.2f;

    // Walks as VIPMove; a template may set another state.
    NPCVIPWalkingState() : NPCVIPThrowingState(ObjectState::VIPMove, kWalkingBill, kWalkingEverySeconds) {}

    bool isMovement = false;

    void Enter() override;
    void Exit() override;
};
