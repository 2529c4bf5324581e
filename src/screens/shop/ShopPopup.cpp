/*
 * Brings the packs, the offers and the scroll position up to date on every showing.
 */
#include "screens/shop/ShopPopup.h"

void ShopPopup::InitializePopup(const std::any& /*data*/) {
    for (const engine::Ref<CashItemController>& item : shopCash)
        if (item) item->OnRefresh();
    if (shopDailyOffersController) shopDailyOffersController->OnRefreshUI();
    if (rectContentPack) {
        engine::Vec2 at = rectContentPack->anchoredPosition();
        // Only the height is reset; x keeps the value the layout gave it.
        rectContentPack->SetAnchoredPosition({at.x, 0});
    }
}

void ShopPopup::HidePopup(UiResultAction endHide, bool isActive) {
    gameObject().SetActive(false);
    BasePopup::HidePopup(std::move(endHide), isActive);
}
