#pragma once
// Rewarded ads, as the game needs them from an ad network: start with a key, keep one ad
// loaded, show it for a placement, and hear whether it was watched. Events arrive on the
// main thread, from Update.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Paid for one impression.
struct AdRevenue {
    std::string network;
    std::string adUnit;
    std::string format;
    std::string placement;
    double value = 0;
    std::string currency = "USD";
};

// What happens to the loaded ad, apart from the show requests' own callbacks.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const std::string& placement, const std::string& error)> displayFailed;
    std::function<void(const std::string& placement)> displayed;
};

class IAdsService {
  public:
    virtual ~IAdsService() = default;

    // Starts the network with its key (a setting, never logged); `onInitialised` runs when
    // it is up.
    virtual void Initialise(const std::string& sdkKey, std::function<void()> onInitialised) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void SetEvents(AdEvents events) = 0;
    // Asks for one rewarded ad; at most one is held. The answer comes as loaded or loadFailed.
    virtual void Load() = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows the loaded ad. False, and no callback ever runs, when none is ready. onReward
    // runs at most once and only for an ad watched to the end; onClosed runs when the ad
    // goes away, rewarded or not (after onReward); onRevenue when its impression is paid.
    virtual bool Show(const std::string& placement, std::function<void()> onReward,
                      std::function<void()> onClosed, std::function<void(const AdRevenue&)> onRevenue) = 0;
    // Moves the service on by real (unscaled) seconds; the platform calls it every frame.
    virtual void Update(double realSeconds) {}
};

}  // namespace engine
