#pragma once
// A cash pack of the shop: `multiplier` times the inn's income figure, for a fixed price in
// gems. The price shows white while the gems suffice and orange otherwise, and follows
// every gem change while the item exists. Buying without enough gems takes and grants
// nothing.
#include <string>

#include "core/bus/Observer.h"
#include "core/services/Analytics.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CashItemController : public TrackingAnalytics {
  public:
    static constexpr int kEffectIcons = 4;

    std::string id;  // the item's analytics id
    engine::Ref<UIButton> buyButton;
    float multiplier = 1;
    int currencyAmount = 0;  // the price in gems
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::Image> iconCash;

    void Start() override;
    void OnDestroy() override;
    // Shows the cash the pack gives now.
    void OnRefresh();
    void GemChanged(const Observer::Payload& data);
    void OnBuyItem();
    // The multiplier times the income figure, cut toward zero.
    int CashAmount() const;

  private:
    bool subscribed = false;
};
