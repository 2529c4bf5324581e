/*
 * Wires the three buttons of the hatching result to two payouts and a plain close, and shows the
 * panel that matches the flag passed in. Both payouts meet in Grant, which credits the gems,
 * starts the gem effect and then closes. Closing runs through the HidePopup override here, so all
 * three ways out also rewind the tweens and quit the gacha.
 */
#include "sidegames/eggs/NewMonsterPopup.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/MaxAdsManager.h"
#include "engine/tween/TweenAnimation.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "world/money/MoneyManager.h"

void NewMonsterPopup::Start() {
    engine::Ref<NewMonsterPopup> self(this);
    if (getGemRewardButton)
        getGemRewardButton->SetUpEvent(
            [self] {
                if (self) self->Grant(1, self->getGemRewardButton.Get());
            },
            true);
    if (getGemAdsButton)
        getGemAdsButton->SetUpEvent(
            [self] {
                if (!self) return;
                // Logged before the ads manager is looked up, so a tap counts even when no ad can
                // be shown; the ADS event waits for the reward callback.
                FireBaseAnalytics::LogEventParams(EventAnalytics::IMP_DOUBLE_EGG_REWARD,
                                                  {{"id", std::string(kAdParameter)}});
                MaxAdsManager* ads = SingletonSceneScript<MaxAdsManager>::TryInstance();
                if (!ads) return;
                ads->OnShowRewardAds(
                    [self] {
                        if (!self) return;
                        self->Grant(2, self->getGemAdsButton.Get());
                        FireBaseAnalytics::LogEventParams(EventAnalytics::ADS_DOUBLE_EGG_REWARD,
                                                          {{"id", std::string(kAdParameter)}});
                    },
                    nullptr, kAdPlacement);
            },
            true);
    if (noThanksButton)
        noThanksButton->SetUpEvent(
            [self] {
                if (self) self->HidePopup(nullptr, false);
            },
            true);
}

void NewMonsterPopup::InitializePopup(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing, so empty or differently typed
    // data shows the panel for an owned monster.
    const bool* flag = std::any_cast<bool>(&data);
    const bool isNew = flag && *flag;
    if (newMonsterObj) newMonsterObj->SetActive(isNew);
    if (existingMonsterObj) existingMonsterObj->SetActive(!isNew);
    for (auto& tweens : animations)
        if (tweens) tweens->Restart();
}

void NewMonsterPopup::Grant(int multiple, UIButton* from) {
    // With the default gemAmount of 3, the plain button pays 3 and the ad button 6. The save is
    // credited whether or not CreateGem can run.
    const int gems = gemAmount * multiple;
    if (GameDataController* saves = SingletonSceneScript<GameDataController>::Instance())
        saves->GemLocalData()->AddCurrency(gems);
    if (auto* money = SingletonSceneScript<MoneyManager>::TryInstance(); money && from)
        money->CreateGem(gems, from->transform().position());
    HidePopup(nullptr, false);
}

void NewMonsterPopup::HidePopup(UiResultAction endHide, bool isActive) {
    BasePopup::HidePopup(std::move(endHide), isActive);
    for (auto& tweens : animations)
        if (tweens) tweens->Rewind();
    if (auto* eggs = SingletonSceneScript<EggGachaManager>::TryInstance()) eggs->QuitGacha();
}
