#pragma once
// App analytics: named events with typed parameters. A failure never reaches the
// caller; the service logs and drops it.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParameter {
    AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(int64_t{value}) {}
    AnalyticsParameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : name(std::move(name)), value(std::string(value)) {}

    std::string name;
    AnalyticsValue value;
};

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace engine
