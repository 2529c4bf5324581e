/*
 * Start draws the cash amount and the price and subscribes GemChanged, which recolours the price
 * on each gem change. OnBuyItem checks the gems again, takes the price, grants the cash and starts
 * the effect. The cash figure comes from CashAmount both for display and for the grant.
 */
#include "screens/shop/CashItemController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "screens/hud/RewardFactory.h"

namespace {

constexpr const char* kClickParameter = "type_click";
constexpr const char* kClickValue = "cash_pack";

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

}  // namespace

void CashItemController::Start() {
    OnRefresh();
    if (buyButton) buyButton->SetUpEvent([this] { OnBuyItem(); }, true);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_GEM,
                                     Observer::Bind(this, &CashItemController::GemChanged));
    subscribed = true;
    // Draws the price once now, without waiting for the first gem change; the handler ignores its
    // payload, so an empty one will do.
    GemChanged({});
}

void CashItemController::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_GEM,
                                        Observer::Bind(this, &CashItemController::GemChanged));
    subscribed = false;
}

int CashItemController::CashAmount() const {
    GameDataController* saves = Saves();
    const double income = saves ? saves->TotalIncome() : 0;
    // The product is formed as a double and then cut: a multiplier of 2.5 and an income of 101
    // make 252.5, which gives 252.
    return static_cast<int>(static_cast<double>(multiplier) * income);
}

void CashItemController::OnRefresh() {
    if (bonusText) bonusText->text = CalcUtils::FormatNumber(CashAmount());
}

void CashItemController::GemChanged(const Observer::Payload& /*data*/) {
    GameDataController* saves = Saves();
    if (!saves || !currencyText) return;
    currencyText->text =
        Utils::GetCurrencyValidString(currencyAmount, saves->GemLocalData()->CheckCurrency(currencyAmount));
}

// The click is logged before the gems are checked, so clicks that cannot be paid count too; the
// completed event follows only a passed check.
void CashItemController::OnBuyItem() {
    FireBaseAnalytics::LogEventParams(EventAnalytics::ONCLICK_CASH_SHOP + id,
                                      {{kClickParameter, kClickValue}});
    GameDataController* saves = Saves();
    if (!saves || !saves->GemLocalData()->CheckCurrency(currencyAmount)) return;
    FireBaseAnalytics::LogEventParams(EventAnalytics::COMPLETED_CASH_SHOP + id,
                                      {{kClickParameter, kClickValue}});
    saves->GemLocalData()->AddCurrencyAndNotify(-currencyAmount);
    // Worked out at the moment of purchase, not read back from bonusText, which holds the figure
    // of the last OnRefresh.
    const int cash = CashAmount();
    std::unique_ptr<IReward> reward = RewardFactory::GetReward(RewardType::Cash);
    if (reward->Reward(cash) && buyButton) {
        const engine::Vec2 at = Utils::GetScreenPoint(buyButton->gameObject());
        reward->ShowEffect(kEffectIcons, {at.x, at.y, 0});
    }
    OnLogEventAdjust();
}
