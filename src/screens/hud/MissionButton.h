#pragma once
// The main-screen button that shows where to go next: a tap shows the nearest pay pad the
// wallet can pay now (ties keep scene order) with a camera-tour stop and points the
// direction arrow at it. It shows once the
// tutorial is past ClickMission; that step's hint flies it in, 4 s of real time after
// AREA_4 is first seen bought in this run.
#include <vector>

#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class UnlockObject;

class MissionButton : public UIButton {
  public:
    static constexpr float kHintDelaySeconds = 4;     // real time
    static constexpr float kMaskDelaySeconds = 0.1f;  // real time
    static constexpr float kArrowHideDistance = 2;
    static constexpr float kTourFieldOfView = 40;  // degrees
    static constexpr const char* kAreaOfTheStep = "AREA_4";

    engine::Ref<engine::Image> image;
    bool isShowTutorial = false;

    // The nearest pad to `from` among those that can be paid now, or null.
    static UnlockObject* NearestPayablePad(engine::Vec3 from, const std::vector<UnlockObject*>& pads);

    void Start() override;
    void OnDestroy() override;
    void ChangeObjectInformation(const Observer::Payload& payload);
    void OnClick();

  private:
    engine::Image* Image();
    void EndFlyIn();
    bool subscribed = false;
};
