#pragma once
// The main-screen button of the world map. Its icon and frame show once the third area has a
// progress record (it has been offered), checked at start and on every object change.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class WorldMapButton : public UIButton {
  public:
    static constexpr const char* kAreaOfTheMap = "AREA_3";

    engine::Ref<engine::Image> iconImage;

    void Start() override;
    void OnDestroy() override;
    void ChangeObjectInformation(const Observer::Payload& payload);
    void OpenPopup();

  private:
    bool subscribed = false;
};
