/*
 * Changes balances and announces them. AddCurrency runs through Save, which stores the value and
 * then calls the virtual NotifyDataChanged, so a subclass sends its own topic without overriding
 * Save.
 */
#include "core/save/MoneyLocalData.h"

#include <algorithm>
#include <climits>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"

void MoneyLocalData::Save(int value) {
    PlayerPrefNumber<int>::Save(value);
    NotifyDataChanged();
}

bool MoneyLocalData::AddCurrency(int amount) {
    try {
        const long long sum = static_cast<long long>(data) + amount;
        // The sum is formed in long long so it cannot overflow before clamping: 5 with -8 gives 0,
        // and 2147483640 with 10 gives 2147483647. Taking more than the balance is thus not
        // refused; call CheckCurrency first.
        Save(static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
        if (data < 2) Observer::Instance().Notify(ObserverKey::NEED_MONEY);
        return true;
    } catch (const std::exception& error) {
        engine::log::Warn("Currency {} not changed: {}", KeyData(), error.what());
        return false;
    }
}

void MoneyLocalData::AddCurrencyAndNotify(int amount) {
    AddCurrency(amount);
    Observer::Instance().Notify(ObserverKey::MONEY_CHANGED);
}

void MoneyLocalData::NotifyDataChanged() {
    Observer::Instance().Notify(ObserverKey::CHANGE_MONEY);
}

namespace LocalData {

void GemLocalData::NotifyDataChanged() {
    Observer::Instance().Notify(ObserverKey::CHANGE_GEM);
}

void GemLocalData::AddCurrencyAndNotify(int amount) {
    AddCurrency(amount);
    Observer::Instance().Notify(ObserverKey::UPDATE_GEM_INFOR);
}

void AdsTicketLocalData::NotifyDataChanged() {
    Observer::Instance().Notify(ObserverKey::CHANGE_ADS_TICKET);
}

}  // namespace LocalData

void AbilityCoinLocalData::NotifyDataChanged() {
    Observer::Instance().Notify(ObserverKey::ABILITY_COIN_CHANGED);
}

// Goes through the base version, so MONEY_CHANGED is sent as well, before this record's own update
// topic.
void AbilityCoinLocalData::AddCurrencyAndNotify(int amount) {
    MoneyLocalData::AddCurrencyAndNotify(amount);
    Observer::Instance().Notify(ObserverKey::UPDATE_ABILITY_COIN_INFOR);
}
