/*
 * Shows rewarded ads and hands the outcome back to the game. MaxAdsManager starts the ad service
 * and, once that reports back, creates a RewardAds, which registers for events and loads the first
 * ad. A request stores its two callbacks in the manager and asks RewardAds to show; the reward and
 * the dismissal then come back as separate events. A dismissed ad or a failure leads to another
 * load, in preparation for the next request.
 */
#include "core/services/MaxAdsManager.h"

#include <algorithm>
#include <cmath>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/services/Analytics.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace Mediation::Max {

// Keeps references to owner and ads, so both must outlive this object.
RewardAds::RewardAds(engine::Component& owner, engine::IAdsService& ads, std::function<void()> rewarded,
                     std::string adUnitId, std::function<void()> dismissed)
    : rewardedCallBack(std::move(rewarded)),
      rewardedDismissedCallBack(std::move(dismissed)),
      rewardedAdUnitId(std::move(adUnitId)),
      owner_(owner),
      ads_(ads) {}

void RewardAds::Initialise() {
    engine::AdEvents events;
    events.loaded = [this] { OnRewardedAdLoaded(); };
    events.loadFailed = [this](const std::string& error) { OnRewardedAdLoadFailed(error); };
    events.displayFailed = [this](const std::string&, const std::string& error) {
        OnRewardedAdDisplayFailed(error);
    };
    events.displayed = [this](const std::string&) { OnRewardedAdDisplayed(); };
    // The events are set before the first load, so its result is not missed. They capture this, so
    // the object must stay at its address while they are registered.
    ads_.SetEvents(std::move(events));
    ads_.Load();
}

void RewardAds::ShowRewardedAd(const std::string& placement) {
    // Leaves before the pause notice, because the notice that ends the pause comes from
    // OnRewardedAdHidden, after an ad was shown. Neither callback runs in this case.
    if (!ads_.IsReady(placement)) {
        engine::log::Info("ads is not ready");
        return;
    }
    Observer::Instance().Notify(ObserverKey::PAUSE_TIME_INTERSTITIALS);
    ads_.Show(
        placement, [this] { OnRewardedAdReceivedReward(); }, [this] { OnRewardedAdHidden(); },
        [this](const engine::AdRevenue& revenue) { OnRewardedAdRevenuePaid(revenue); });
}

void RewardAds::OnRewardedAdLoaded() {
    engine::log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void RewardAds::OnRewardedAdLoadFailed(const std::string&) {
    rewardedRetryAttempt += 1;
    // The wait doubles with each failure in a row and stops growing at the sixth: 2, 4, 8, 16, 32,
    // 64, 64. OnRewardedAdLoaded starts the series again.
    const double wait = std::pow(2.0, std::min(6, rewardedRetryAttempt));
    // Real time: the retry goes on while the game is paused.
    owner_.DelayedCall(static_cast<float>(wait), [this] { ads_.Load(); });
}

void RewardAds::OnRewardedAdDisplayFailed(const std::string& error) {
    engine::log::Info("Rewarded ad failed to display with error code: {}", error);
    ads_.Load();
}

void RewardAds::OnRewardedAdDisplayed() {
    engine::log::Info("Rewarded ad displayed");
}
void RewardAds::OnRewardedAdClicked() {
    engine::log::Info("Rewarded ad clicked");
}

// Does not check whether a reward was given; that arrives on its own through
// OnRewardedAdReceivedReward.
void RewardAds::OnRewardedAdHidden() {
    engine::log::Info("Rewarded ad dismissed");
    if (rewardedDismissedCallBack) rewardedDismissedCallBack();
    ads_.Load();
    Observer::Instance().Notify(ObserverKey::CONTINUTE_TIME_INTERSTITIALS);
    Observer::Instance().Notify(ObserverKey::CHANGE_TIME_INTERSTITIALS);
}

void RewardAds::OnRewardedAdReceivedReward() {
    engine::log::Info("Rewarded ad received reward");
    if (rewardedCallBack) rewardedCallBack();
}

void RewardAds::OnRewardedAdRevenuePaid(const engine::AdRevenue& revenue) {
    engine::log::Info("Rewarded ad revenue paid");
    FireBaseAnalytics::LogEventParams("ad_impression", {{"ad_platform", "AppLovin"},
                                                        {"ad_source", revenue.network},
                                                        {"ad_unit_name", revenue.adUnit},
                                                        {"ad_format", revenue.format},
                                                        {"value", revenue.value},
                                                        {"currency", "USD"}});
}

}  // namespace Mediation::Max

engine::IAdsService* MaxAdsManager::Ads() const {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    return platform ? &platform->ads() : nullptr;
}

void MaxAdsManager::Awake() {
    // Only a root object is marked to survive scene loads; under a parent, this object shares the
    // parent's lifetime.
    if (!transform().parent()) engine::World::Current()->DontDestroyOnLoad(gameObject());
}

void MaxAdsManager::Start() {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    if (!platform) return;
    // Read before Initialise, because the callback passed there hands idReward to RewardAds.
    idReward = platform->settings().Get("ads.reward_unit");
    const bool online =
        platform->device().internetReachability() != engine::NetworkReachability::NotReachable;
    platform->analytics().LogEvent(online ? "user_connected_network" : "user_connected_false",
                                   {{"false", 0}});
    platform->ads().Initialise(platform->settings().Get("ads.sdk_key"), [this] {
        engine::log::Info("MAX SDK Initialized");
        engine::IAdsService* ads = Ads();
        if (!ads) return;
        // The stored callbacks are read when the ad ends, so a later request's replace them.
        rewardAds = std::make_unique<Mediation::Max::RewardAds>(
            *this, *ads, [this] { OnReward(); }, idReward,
            [this] {
                if (onDismissedReward) onDismissedReward();
            });
        rewardAds->Initialise();
    });
}

void MaxAdsManager::OnShowRewardAds(std::function<void()> rewardCallBack, std::function<void()> onDismissed,
                                    const std::string& placement) {
    // Stored before the checks, so this request's callbacks replace the earlier ones even when no
    // ad can be shown.
    onReceivedReward = std::move(rewardCallBack);
    onDismissedReward = std::move(onDismissed);
    if (!rewardAds) {
        engine::log::Info("ads is not ready");
        return;
    }
    rewardAds->ShowRewardedAd(placement);
}

bool MaxAdsManager::IsReady(const std::string& placement) const {
    engine::IAdsService* ads = Ads();
    // False until the service has finished initialising, since rewardAds is created in that
    // callback.
    return rewardAds && ads && ads->IsReady(placement);
}

void MaxAdsManager::OnReward() {
    engine::Platform* platform = engine::World::Current()->GetService<engine::Platform>();
    if (platform) AdjustAnalytics::LogEvent(platform->settings().Get("attribution.rewarded_ad"));
    // The callback is taken so that one request never rewards twice.
    std::function<void()> reward = std::move(onReceivedReward);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Doing this
    // before the call lets the reward action make a new request without its callback being wiped.
    onReceivedReward = nullptr;
    if (reward) reward();
}
