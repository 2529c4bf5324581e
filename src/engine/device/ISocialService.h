#pragma once
// The social network's app events: start-up, activations and named app events with an
// optional value to sum.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/device/IAnalyticsService.h"

namespace engine {

class ISocialService {
  public:
    virtual ~ISocialService() = default;
    // `onDone` runs once the service has started, with whether it did.
    virtual void Initialise(std::function<void(bool started)> onDone) = 0;
    virtual bool IsInitialised() const = 0;
    // The app came to the front (or started).
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                             const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace engine
