#pragma once
// The shop dialog: cash packs for gems and the three daily offers, in one scrolling list.
// Pooled after its first use; every showing refreshes the packs and the offers and
// scrolls the list back to its top. Opened through PopupUI by its class (the HUD's shop
// buttons, and a gem button whose price cannot be paid).
#include <any>
#include <vector>

#include "core/ui/BasePopup.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "screens/shop/CashItemController.h"
#include "screens/shop/ShopDailyOffersController.h"

class ShopPopup : public UI::Presenter::Base::BasePopup {
  public:
    std::vector<engine::Ref<CashItemController>> shopCash;
    engine::Ref<ShopDailyOffersController> shopDailyOffersController;
    engine::Ref<engine::RectTransform> rectContentPack;  // the scrolled content

    void InitializePopup(const std::any& data) override;
    // Switches the dialog off at once, then hides it as every popup does.
    void HidePopup(UiResultAction endHide, bool isActive) override;
};
