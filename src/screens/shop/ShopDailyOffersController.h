#pragma once
// The shop's row of daily offers; refreshes them all when the shop shows.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/shop/ShopDailyOffersItem.h"

class ShopDailyOffersController : public engine::Component {
  public:
    std::vector<engine::Ref<ShopDailyOffersItem>> shopDailyOffersItems;
    void OnRefreshUI() {
        for (const engine::Ref<ShopDailyOffersItem>& item : shopDailyOffersItems)
            if (item) item->OnRefreshUI();
    }
};
