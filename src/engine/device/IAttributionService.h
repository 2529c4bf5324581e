#pragma once
// Install attribution: events known to the service by short tokens (settings of the
// build), and revenue. Tokens are not checked here; a wrong one is the service's concern.
#include <string_view>

namespace engine {

class IAttributionService {
  public:
    virtual ~IAttributionService() = default;
    virtual void TrackEvent(std::string_view token) = 0;
    // `amount` in `currency` (ISO 4217, "USD").
    virtual void TrackRevenue(std::string_view token, double amount, std::string_view currency) = 0;
};

}  // namespace engine
