#pragma once
// The labels of a map builder's pad: its title and what is still to pay. It follows the
// pad's fill event while enabled, and shows the pad's amount again on every enabling, so a
// pad reused from the pool never shows the last builder's price. The optional `fill`
// grows (x and z) with the paid share of the price.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FillCurrencyController;

class FillCurrencyPresenter : public engine::Component {
  public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> iconImage;  // set on the template
    engine::Ref<engine::GameObject> fill;
    engine::Ref<FillCurrencyController> fillCurrencyController;

    void OnEnable() override;
    virtual void UpdateCurrencyText(int filledAmount);
    void SetTitle(const std::string& title);
};
