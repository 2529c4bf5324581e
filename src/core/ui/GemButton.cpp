/*
 * Ties a price label and a click to one affordability check supplied by the caller. Setup stores
 * the price, the check and the payment; Start registers for gem changes and takes the click. The
 * check is asked afresh for each redraw and each click, so a click does not rely on the colour
 * last drawn.
 */
#include "core/ui/GemButton.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/ui/PopupUI.h"

namespace {
// The shop's class; the shop lives above this layer, so it is opened by name.
constexpr const char* kShopPopup = "ShopPopup";
}  // namespace

void GemButton::Setup(int price, UiAction completed, std::function<bool()> condition) {
    completedAction = std::move(completed);
    conditionAction = std::move(condition);
    amount = price;
    // Must be raised before UpdateAmount, which returns early without it.
    isSetUp = true;
    UpdateAmount();
}

void GemButton::Start() {
    Observer::Instance().AddObserver(ObserverKey::CHANGE_GEM, Observer::Bind(this, &GemButton::OnGemChanged));
    SetUpEvent([this] { OnClickGem(); }, true);
}

void GemButton::OnDestroy() {
    // Builds the same binding as Start, so that the entry added there is the one removed; change
    // the two together.
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_GEM,
                                        Observer::Bind(this, &GemButton::OnGemChanged));
}

void GemButton::OnGemChanged(const Observer::Payload&) {
    UpdateAmount();
}

void GemButton::UpdateAmount() {
    if (!isSetUp) return;
    // An empty condition counts as not affordable.
    const bool affordable = conditionAction && conditionAction();
    if (engine::Text* label = amountText.Get())
        label->text = Utils::GetCurrencyValidString(amount, affordable);
}

void GemButton::OnClickGem() {
    if (!conditionAction) return;  // not set up yet
    if (!conditionAction()) {
        if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
            popups->ShowPopupOfClass(kShopPopup, {}, true, true, "", nullptr);
        return;
    }
    if (completedAction) completedAction();
}
