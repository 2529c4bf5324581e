#pragma once
// The desktop's rewarded ad: a labelled stand-in that plays no real ad and reaches no
// network. A shown ad is on screen for kWatchSeconds of real time; watched to the end it
// rewards (once) and closes, and closed early (CloseEarly) it closes with no reward. The
// game draws the stand-in screen from `screen()`; find this class behind the platform's
// IAdsService with dynamic_cast. With the setting ads.desktop_fill = no, loads fail, so
// that the game's retry path can be tried.
#include "engine/device/IAdsService.h"

namespace engine {

// What a presenter draws while the stand-in shows.
struct AdScreen {
    bool showing = false;
    std::string placement;
    double secondsLeft = 0;  // real seconds until the reward
    std::string label = "Ad stand-in: no real ad is shown on desktop";
};

class DesktopAdsService : public IAdsService {
  public:
    static constexpr double kWatchSeconds = 3;

    explicit DesktopAdsService(bool fill = true) : fill_(fill) {}

    void Initialise(const std::string& sdkKey, std::function<void()> onInitialised) override;
    bool IsInitialised() const override { return initialised_; }
    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void Load() override;
    bool IsReady(std::string_view placement) const override;
    bool Show(const std::string& placement, std::function<void()> onReward, std::function<void()> onClosed,
              std::function<void(const AdRevenue&)> onRevenue) override;
    void Update(double realSeconds) override;

    const AdScreen& screen() const { return screen_; }
    // The player closes the stand-in before the end: it closes with no reward.
    void CloseEarly();

  private:
    void Close(bool rewarded);

    bool fill_;
    bool initialised_ = false;
    bool loaded_ = false;
    AdEvents events_;
    AdScreen screen_;
    std::function<void()> onReward_;
    std::function<void()> onClosed_;
};

}  // namespace engine
