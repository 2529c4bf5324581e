/*
 * Shows a pad's remaining price and paid share by listening to the fill controller on the same
 * object.
 */
#include "world/progression/mapbuilder/FillCurrencyPresenter.h"

#include <algorithm>

#include "core/data/CalcUtils.h"
#include "world/progression/mapbuilder/FillCurrencyController.h"

void FillCurrencyPresenter::OnEnable() {
    if (!fillCurrencyController) fillCurrencyController = gameObject().GetComponent<FillCurrencyController>();
    if (!fillCurrencyController) return;
    // Registered on every enable because the controller drops its listeners when disabled; adding
    // one also draws the current amount at once.
    fillCurrencyController->AddUpdateFillListener([this](int filled) { UpdateCurrencyText(filled); });
}

void FillCurrencyPresenter::UpdateCurrencyText(int filledAmount) {
    if (!fillCurrencyController) return;
    const int needed = fillCurrencyController->CurrencyNeeded();
    if (amountText) amountText->text = CalcUtils::FormatNumber(needed - filledAmount);
    if (fill) {
        // Clamped, so 1200 paid of 1000 still draws a full pad.
        const float share =
            needed > 0 ? std::clamp(static_cast<float>(filledAmount) / needed, 0.0f, 1.0f) : 0;
        fill->transform().SetLocalScale({share, 1, share});
    }
}

void FillCurrencyPresenter::SetTitle(const std::string& title) {
    if (titleText) titleText->text = title;
}
