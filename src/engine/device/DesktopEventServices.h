#pragma once
// The desktop's analytics, attribution and social services: each event becomes one JSON
// line in a shared, size-capped file of the data folder (events.jsonl), with the wall
// clock's local time and the service's name. Nothing leaves the machine. Attribution
// tokens are secrets of the build, so a line names the event (when a setting
// attribution.token.<event> holds the token) and a short hash of the token, never the
// token itself. Event names that a real analytics service would refuse (not letters,
// digits and '_', or longer than 40) are written all the same and warned about once.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/device/IAnalyticsService.h"
#include "engine/device/IAttributionService.h"
#include "engine/device/ISocialService.h"
#include "engine/device/JsonLinesFile.h"

namespace engine {

// Local seconds of the wall clock, for the lines' time stamps.
using LocalTimeSource = std::function<double()>;

class DesktopAnalyticsService : public IAnalyticsService {
  public:
    DesktopAnalyticsService(std::shared_ptr<JsonLinesFile> file, LocalTimeSource now);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

  private:
    std::shared_ptr<JsonLinesFile> file_;
    LocalTimeSource now_;
    std::set<std::string, std::less<>> warnedNames_;
};

class DesktopAttributionService : public IAttributionService {
  public:
    // `eventsByToken` names the tokens that the settings know.
    DesktopAttributionService(std::shared_ptr<JsonLinesFile> file, LocalTimeSource now,
                              std::map<std::string, std::string, std::less<>> eventsByToken);
    void TrackEvent(std::string_view token) override;
    void TrackRevenue(std::string_view token, double amount, std::string_view currency) override;

    // The hash that stands for a token in the file: 8 hex digits.
    static std::string TokenHash(std::string_view token);

  private:
    std::shared_ptr<JsonLinesFile> file_;
    LocalTimeSource now_;
    std::map<std::string, std::string, std::less<>> eventsByToken_;
};

class DesktopSocialService : public ISocialService {
  public:
    DesktopSocialService(std::shared_ptr<JsonLinesFile> file, LocalTimeSource now);
    void Initialise(std::function<void(bool started)> onDone) override;
    bool IsInitialised() const override { return initialised_; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                     const std::vector<AnalyticsParameter>& parameters = {}) override;

  private:
    std::shared_ptr<JsonLinesFile> file_;
    LocalTimeSource now_;
    bool initialised_ = false;
};

}  // namespace engine
