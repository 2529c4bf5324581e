#pragma once
// The main-screen button of the daily quests. It shows once the tutorial is past
// OpenDailyQuest; while WC_3 stands at level 1 that step is reached (lower steps are
// skipped) and its hint flies the button in, on every object change while the step lasts.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class DailyQuestButton : public UIButton {
  public:
    static constexpr const char* kRoomOfTheStep = "WC_3";
    static constexpr int kRoomLevelOfTheStep = 1;
    static constexpr const char* kQuestPopup = "DailyQuestPopup";

    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> notifyObj;

    void Start() override;
    void OnDestroy() override;
    void ChangeObjectInformation(const Observer::Payload& payload);
    void OpenPopup();

  private:
    engine::Image* Image();
    void EndFlyIn();
    bool subscribed = false;
};
