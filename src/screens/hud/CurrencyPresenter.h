#pragma once
// A currency counter of the HUD. It starts at the stored balance and, whenever its topic
// arrives, rolls from the shown value to the stored one over `duration` seconds of game
// time: the text grows and turns green while the balance rises, turns red otherwise
// (also when nothing changed), and gets its colour and size back when the roll ends. A
// change during a roll restarts it from the value last shown.
//
// The counters differ only in their topic and their record: MoneyPresenter (cash),
// GemPresenter, AbilityTokenPresenter and AdsTicketPresenter.
#include <string>

#include "core/bus/Observer.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class CurrencyPresenter : public engine::Component {
  public:
    static constexpr float kRiseScale = 1.3f;
    static constexpr float kEffectSeconds = 0.01f;

    engine::Ref<engine::Text> currencyText;
    float duration = 0.5f;  // game seconds of a roll
    engine::Tween tweenerCore;
    int lastCurrency = 0;
    engine::Color beginnerColor;
    engine::Vec3 scale{1};

    void Start() override;
    void OnDestroy() override;
    void ChangeCurrency(const Observer::Payload& payload);

    virtual void UpdateTextEffect(bool isPositive);
    virtual void ResetTextEffect();
    virtual void UpdateCurrency(int currencyAmount);
    virtual std::string GetObserverKey();
    virtual int GetLocalData();

  private:
    bool subscribed = false;
    std::string subscribedKey;
};

class MoneyPresenter : public CurrencyPresenter {
  public:
    std::string GetObserverKey() override;
    int GetLocalData() override;
};

class GemPresenter : public CurrencyPresenter {
  public:
    std::string GetObserverKey() override;
    int GetLocalData() override;
};

class AbilityTokenPresenter : public CurrencyPresenter {
  public:
    std::string GetObserverKey() override;
    int GetLocalData() override;
};

class AdsTicketPresenter : public CurrencyPresenter {
  public:
    std::string GetObserverKey() override;
    int GetLocalData() override;
};
