#pragma once
// The button that pays with gems: its label shows the price, white while the player can
// afford it and orange-red (#FF581C) while not, redrawn on every gem change. A click pays
// (runs `completedAction`) when affordable, else opens the shop.
#include <functional>

#include "core/bus/Observer.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Text.h"

class GemButton : public UIButton {
  public:
    engine::Ref<engine::Text> amountText;
    // Pays and grants.
    UiAction completedAction;
    // Whether the player can afford it.
    std::function<bool()> conditionAction;

    // Keeps both actions and shows the price in the colour the condition gives.
    void Setup(int price, UiAction completed, std::function<bool()> condition);

    // Listens to gem changes and takes over the click.
    void Start() override;
    void OnDestroy() override;

  private:
    void OnGemChanged(const Observer::Payload& payload);
    // Redraws the price; nothing before Setup.
    void UpdateAmount();
    void OnClickGem();

    int amount = 0;
    bool isSetUp = false;
};
