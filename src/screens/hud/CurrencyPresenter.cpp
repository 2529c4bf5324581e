/*
 * Keeps a HUD counter in step with a stored balance. Start subscribes to the topic a derived class
 * names and shows the balance at once; ChangeCurrency then rolls the text towards the new balance
 * with one tween that is kept and reused. lastCurrency ties the parts together: the tween writes
 * it at each update through UpdateCurrency, and the next roll starts from it.
 */
#include "screens/hud/CurrencyPresenter.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/CalcUtils.h"
#include "core/save/GameDataController.h"
#include "engine/tween/Tweens.h"

namespace {

const engine::Color kRiseColor{0, 1, 0, 1};
const engine::Color kFallColor{1, 0, 0, 1};

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

// A missing record counts as a balance of 0.
int Balance(const MoneyLocalData* record) {
    return record ? record->data : 0;
}

}  // namespace

void CurrencyPresenter::Start() {
    // The topic is kept so that OnDestroy unsubscribes from exactly the one used here.
    subscribedKey = GetObserverKey();
    Observer::Instance().AddObserver(subscribedKey, Observer::Bind(this, &CurrencyPresenter::ChangeCurrency));
    subscribed = true;
    UpdateCurrency(GetLocalData());
    if (currencyText) {
        // The normal colour and size are read before this counter's first roll changes them;
        // ResetTextEffect restores these values.
        beginnerColor = currencyText->color;
        scale = currencyText->transform().localScale();
    }
}

void CurrencyPresenter::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(subscribedKey,
                                        Observer::Bind(this, &CurrencyPresenter::ChangeCurrency));
}

void CurrencyPresenter::ChangeCurrency(const Observer::Payload& /*payload*/) {
    const int target = GetLocalData();
    // The first change creates the tween and later ones only give it new ends. If a roll from 100
    // to 150 shows 120 when the balance becomes 300, it restarts as 120 to 300 over the full
    // duration.
    if (tweenerCore) {
        // The casts match the long long values that the counter's callback receives.
        tweenerCore.ChangeValues(static_cast<long long>(lastCurrency), static_cast<long long>(target),
                                 duration);
        tweenerCore.Restart();
        return;
    }
    // Auto-kill is off because the tween must outlast its first roll to be restarted. OnPlay
    // compares the shown value with the stored one, so 100 against 150 counts as a rise.
    tweenerCore =
        engine::Tweens::Counter(*this, lastCurrency, target, duration,
                                [this](long long value) { UpdateCurrency(static_cast<int>(value)); })
            .SetEase(engine::Ease::Linear)
            .SetAutoKill(false)
            .OnPlay([this] { UpdateTextEffect(lastCurrency < GetLocalData()); })
            .OnComplete([this] { ResetTextEffect(); });
}

void CurrencyPresenter::UpdateTextEffect(bool isPositive) {
    if (!currencyText) return;
    if (isPositive) {
        // The target is worked out from the saved scale, not the current one, so repeated rises
        // stay at 1.3 times the normal size and do not multiply.
        engine::Tweens::Scale(currencyText->transform(), scale * kRiseScale, kEffectSeconds);
        currencyText->color = kRiseColor;
        return;
    }
    currencyText->color = kFallColor;
}

void CurrencyPresenter::ResetTextEffect() {
    if (!currencyText) return;
    currencyText->color = beginnerColor;
    engine::Tweens::Scale(currencyText->transform(), scale, kEffectSeconds);
}

void CurrencyPresenter::UpdateCurrency(int currencyAmount) {
    // Updated even when there is no text, so the next roll still has its starting value.
    lastCurrency = currencyAmount;
    if (currencyText) currencyText->text = CalcUtils::FormatNumber(currencyAmount);
}

std::string CurrencyPresenter::GetObserverKey() {
    return "";
}

// The base class reads the money record; a counter for another currency overrides this together
// with GetObserverKey, since topic and record must belong together.
int CurrencyPresenter::GetLocalData() {
    GameDataController* saves = Saves();
    return saves ? Balance(saves->MoneyLocalData()) : 0;
}

std::string MoneyPresenter::GetObserverKey() {
    return ObserverKey::MONEY_CHANGED;
}

int MoneyPresenter::GetLocalData() {
    GameDataController* saves = Saves();
    return saves ? Balance(saves->MoneyLocalData()) : 0;
}

std::string GemPresenter::GetObserverKey() {
    return ObserverKey::UPDATE_GEM_INFOR;
}

int GemPresenter::GetLocalData() {
    GameDataController* saves = Saves();
    return saves ? Balance(saves->GemLocalData()) : 0;
}

std::string AbilityTokenPresenter::GetObserverKey() {
    // A different key from the ABILITY_COIN_CHANGED that AbilityButton uses to refresh its dot.
    return ObserverKey::UPDATE_ABILITY_COIN_INFOR;
}

int AbilityTokenPresenter::GetLocalData() {
    GameDataController* saves = Saves();
    return saves ? Balance(saves->AbilityCoinLocalData()) : 0;
}

std::string AdsTicketPresenter::GetObserverKey() {
    return ObserverKey::UPDATE_ADS_TICKET_INFOR;
}

int AdsTicketPresenter::GetLocalData() {
    GameDataController* saves = Saves();
    return saves ? Balance(saves->AdsTicketLocalData()) : 0;
}
