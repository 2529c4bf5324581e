#pragma once
// The rewarded-ads service: starts the ad network, keeps one rewarded ad loaded, shows it
// on request with a placement and runs the requester's reward callback, at most once,
// when the ad was watched. No interstitial or banner ad is ever shown. The SDK key, the ad
// unit and the reward's attribution token are settings and never logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class IAdsService;
struct AdRevenue;
}  // namespace engine

namespace Mediation::Max {

class RewardAds {
  public:
    RewardAds(engine::Component& owner, engine::IAdsService& ads, std::function<void()> rewarded,
              std::string adUnitId, std::function<void()> dismissed);
    void Initialise();
    // Logs "ads is not ready" and does nothing when no ad is ready.
    void ShowRewardedAd(const std::string& placement);

    std::function<void()> rewardedCallBack;
    std::function<void()> rewardedDismissedCallBack;
    std::string rewardedAdUnitId;
    int rewardedRetryAttempt = 0;

    virtual void OnRewardedAdLoaded();
    virtual void OnRewardedAdLoadFailed(const std::string& error);
    virtual void OnRewardedAdDisplayFailed(const std::string& error);
    virtual void OnRewardedAdClicked();
    virtual void OnRewardedAdHidden();
    virtual void OnRewardedAdReceivedReward();
    virtual void OnRewardedAdRevenuePaid(const engine::AdRevenue& revenue);
    void OnRewardedAdDisplayed();
    virtual ~RewardAds() = default;

  private:
    engine::Component& owner_;
    engine::IAdsService& ads_;
};

}  // namespace Mediation::Max

class MaxAdsManager : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void OnShowRewardAds(std::function<void()> rewardCallBack, std::function<void()> onDismissedReward,
                         const std::string& placement);
    bool IsReady(const std::string& placement) const;

    std::unique_ptr<Mediation::Max::RewardAds> rewardAds;
    std::function<void()> onReceivedReward;
    std::function<void()> onDismissedReward;
    std::string idReward;

  private:
    void OnReward();
    engine::IAdsService* Ads() const;
};
