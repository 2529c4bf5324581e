/*
 * Plays the life of a rewarded ad as a small state machine: Initialise, then Load, then Show, then
 * a countdown in Update that ends in Close. One load pays for one showing, so Load must be called
 * again before the next. CloseEarly and the countdown share Close and differ only in whether the
 * reward callback runs.
 */
#include "engine/device/DesktopAdsService.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace engine {

void DesktopAdsService::Initialise(const std::string& sdkKey, std::function<void()> onInitialised) {
    // The key is only checked for presence: it is a secret and the stand-in needs none.
    log::Info("Ads: the desktop stand-in is in use ({} key given)", sdkKey.empty() ? "no" : "a");
    initialised_ = true;
    if (onInitialised) SafeCall("Ads initialised", onInitialised);
}

void DesktopAdsService::Load() {
    if (!initialised_ || !fill_) {
        // Lack of initialisation is reported first, even when fill is off as well.
        const std::string error = initialised_ ? "no fill (ads.desktop_fill is off)" : "not initialised";
        if (events_.loadFailed) SafeCall("Ad load failed", [&] { events_.loadFailed(error); });
        return;
    }
    loaded_ = true;
    if (events_.loaded) SafeCall("Ad loaded", events_.loaded);
}

bool DesktopAdsService::IsReady(std::string_view placement) const {
    // An ad loaded while another is on screen counts as ready only once that one has closed.
    return initialised_ && loaded_ && !screen_.showing;
}

bool DesktopAdsService::Show(const std::string& placement, std::function<void()> onReward,
                             std::function<void()> onClosed,
                             std::function<void(const AdRevenue&)> onRevenue) {
    if (!IsReady(placement)) return false;
    loaded_ = false;
    // The screen state is complete before any callback runs, so a handler that asks IsReady or
    // reads the screen sees the ad as showing.
    screen_.showing = true;
    screen_.placement = placement;
    screen_.secondsLeft = kWatchSeconds;
    onReward_ = std::move(onReward);
    onClosed_ = std::move(onClosed);
    if (events_.displayed) SafeCall("Ad displayed", [&] { events_.displayed(placement); });
    if (onRevenue)
        SafeCall("Ad revenue", [&] {
            // Reported at the start of the showing, with an amount of zero, whether or not the ad
            // is watched to the end.
            onRevenue({"Desktop", "desktop-rewarded", "REWARDED", placement, 0.0, "USD"});
        });
    return true;
}

void DesktopAdsService::Update(double realSeconds) {
    if (!screen_.showing) return;
    screen_.secondsLeft -= realSeconds;
    // A single long step also finishes the ad: 3 seconds less a step of 5 leaves -2, which closes
    // it with the reward.
    if (screen_.secondsLeft <= 0) Close(true);
}

void DesktopAdsService::CloseEarly() {
    if (screen_.showing) Close(false);
}

void DesktopAdsService::Close(bool rewarded) {
    // Cleared before the callbacks run, so that they may show or load the next ad.
    auto onReward = std::move(onReward_);
    auto onClosed = std::move(onClosed_);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    onReward_ = nullptr;
    onClosed_ = nullptr;
    screen_ = AdScreen();
    if (rewarded && onReward) SafeCall("Ad reward", onReward);
    // Runs after the reward, and for an early close too.
    if (onClosed) SafeCall("Ad closed", onClosed);
}

}  // namespace engine
