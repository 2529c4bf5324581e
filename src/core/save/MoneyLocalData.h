#pragma once
// The integer currencies: cash (key "money", 80 at start), and through subclasses gems,
// ability tokens and ad tickets. A balance never goes below 0 and saturates at the
// largest integer rather than overflowing. Each save announces the record's topic, and a
// balance that falls below 2 also sends NEED_MONEY.
#include "core/save/LocalDataKey.h"
#include "core/save/PlayerPrefData.h"

class MoneyLocalData : public DataLoader::Runtime::ZendrikLocalData::PlayerPrefNumber<int> {
  public:
    int DefaultData() override { return 80; }
    std::string KeyData() override { return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::MONEY_KEY; }
    void Save(int value) override;
    // A stored balance below 0 is none the game wrote: the record treats it as damaged.
    bool Decode(const std::string& text, int& value) const override {
        int read = 0;
        if (!PlayerPrefNumber<int>::Decode(text, read) || read < 0) return false;
        value = read;
        return true;
    }

    // Adds (or, when negative, takes) an amount; false when something failed on the way.
    bool AddCurrency(int amount);
    virtual void AddCurrencyAndNotify(int amount);
    virtual void NotifyDataChanged();

    float GetCurrency() const { return static_cast<float>(data); }
    bool CheckCurrency(float price) const { return price <= static_cast<float>(data); }
};

namespace LocalData {

class GemLocalData : public MoneyLocalData {
  public:
    int DefaultData() override { return 0; }
    std::string KeyData() override { return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::GEM_SAVE; }
    void NotifyDataChanged() override;
    // Gem payments: announces the gem counter, not MONEY_CHANGED.
    void AddCurrencyAndNotify(int amount) override;
};

class AdsTicketLocalData : public MoneyLocalData {
  public:
    int DefaultData() override { return 1; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::ADS_TICKET_SAVE;
    }
    void NotifyDataChanged() override;
};

}  // namespace LocalData

class AbilityCoinLocalData : public MoneyLocalData {
  public:
    int DefaultData() override { return 0; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::ABILITY_COIN;
    }
    void NotifyDataChanged() override;
    void AddCurrencyAndNotify(int amount) override;
};
