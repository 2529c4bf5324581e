#pragma once
// The HUD's shop button: opens the shop at once, and shows its icon only once the
// tutorial has passed step UnlockRoom3.
#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ShopPopupButton : public UIButton {
  public:
    engine::Ref<engine::Image> iconButton;  // its own image, found on first use

    void Start() override;
    void OnDestroy() override;
    void TutorialIndexChange(const Observer::Payload& data);
    void OpenShopPopup();

  private:
    engine::Image* IconButton();
    bool subscribed = false;
};
