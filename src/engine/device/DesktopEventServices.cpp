/*
 * Turns analytics, attribution and social calls into JSON objects and appends them to the file
 * each service was given. Line starts every object with the time and service name, the method adds
 * its own fields, and Write serialises the result. The services keep little state: the names
 * already warned about, the token table and whether the social service was initialised. The file
 * pointer is used unchecked, so it must not be null.
 */
#include "engine/device/DesktopEventServices.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The limit is inclusive: a name of 40 characters passes and one of 41 does not.
constexpr size_t kMaxEventNameLength = 40;

std::string IsoTime(double localSeconds) {
    const LocalDateTime t = WallClock::ToDateTime(localSeconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, t.millisecond);
}

Json Line(const LocalTimeSource& now, const char* service) {
    Json line;
    // An empty time source is allowed and stamps the line with the time for 0 local seconds.
    line["time"] = IsoTime(now ? now() : 0);
    line["service"] = service;
    return line;
}

Json Parameters(const std::vector<AnalyticsParameter>& parameters) {
    Json out = Json::object();
    // Each value keeps its own JSON type through the visit. When two parameters share a name, the
    // later one overwrites the earlier.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { out[parameter.name] = value; }, parameter.value);
    return out;
}

// Text the game passes may be any bytes; bad UTF-8 is replaced rather than thrown over.
void Write(JsonLinesFile& file, const Json& line) {
    // An indent of -1 puts the whole object on one line, and line breaks inside strings are
    // escaped, so one event can't spread over several lines of the file.
    file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool AcceptableName(std::string_view name) {
    if (name.empty() || name.size() > kMaxEventNameLength) return false;
    // The cast matters: isalnum has undefined behaviour for a negative char, which bytes of
    // non-ASCII text can be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

}  // namespace

DesktopAnalyticsService::DesktopAnalyticsService(std::shared_ptr<JsonLinesFile> file, LocalTimeSource now)
    : file_(std::move(file)), now_(std::move(now)) {}

void DesktopAnalyticsService::LogEvent(std::string_view name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    SafeCall("Analytics event", [&] {
        // The insert runs only for an unacceptable name, and its second member is true only the
        // first time, so a repeated bad name warns once per service object. The event is written
        // in either case.
        if (!AcceptableName(name) && warnedNames_.insert(std::string(name)).second)
            log::Warn("Analytics: the event name \"{}\" would be refused by the real service", name);
        Json line = Line(now_, "analytics");
        line["event"] = name;
        line["params"] = Parameters(parameters);
        Write(*file_, line);
    });
}

DesktopAttributionService::DesktopAttributionService(
    std::shared_ptr<JsonLinesFile> file, LocalTimeSource now,
    std::map<std::string, std::string, std::less<>> eventsByToken)
    : file_(std::move(file)), now_(std::move(now)), eventsByToken_(std::move(eventsByToken)) {}

std::string DesktopAttributionService::TokenHash(std::string_view token) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Each byte is cast to unsigned before the XOR, so the result does not depend on whether char
    // is signed, and the multiplication wraps modulo 2^32 as the algorithm expects. The one-letter
    // token "a" gives e40c292c.
    for (char c : token) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // Padding with zeros keeps the width at 8 digits for small hashes, so equal tokens can be
    // matched as plain text.
    return fmt::format("{:08x}", hash);
}

void DesktopAttributionService::TrackEvent(std::string_view token) {
    SafeCall("Attribution event", [&] {
        Json line = Line(now_, "attribution");
        // A token without an entry still gets its line, with no event field; the hash is then what
        // tells such tokens apart. The transparent comparator of the map lets the string_view be
        // looked up without building a string.
        if (auto it = eventsByToken_.find(token); it != eventsByToken_.end()) line["event"] = it->second;
        line["token_hash"] = TokenHash(token);
        Write(*file_, line);
    });
}

void DesktopAttributionService::TrackRevenue(std::string_view token, double amount,
                                             std::string_view currency) {
    SafeCall("Attribution revenue", [&] {
        Json line = Line(now_, "attribution");
        if (auto it = eventsByToken_.find(token); it != eventsByToken_.end()) line["event"] = it->second;
        line["token_hash"] = TokenHash(token);
        // The amount is written as passed, with no rounding or currency conversion.
        line["revenue"] = amount;
        line["currency"] = currency;
        Write(*file_, line);
    });
}

DesktopSocialService::DesktopSocialService(std::shared_ptr<JsonLinesFile> file, LocalTimeSource now)
    : file_(std::move(file)), now_(std::move(now)) {}

void DesktopSocialService::Initialise(std::function<void(bool started)> onDone) {
    // Set before the callback, so a handler that checks IsInitialised sees true. A second call
    // writes another line and calls back again.
    initialised_ = true;
    Json line = Line(now_, "social");
    line["event"] = "initialise";
    Write(*file_, line);
    if (onDone) SafeCall("Social start-up", [&] { onDone(true); });
}

void DesktopSocialService::ActivateApp() {
    Json line = Line(now_, "social");
    line["event"] = "activate_app";
    Write(*file_, line);
}

void DesktopSocialService::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                       const std::vector<AnalyticsParameter>& parameters) {
    SafeCall("Social app event", [&] {
        Json line = Line(now_, "social");
        line["event"] = name;
        // An absent value leaves the field out, which keeps it distinct from a value of 0.
        if (valueToSum) line["value"] = *valueToSum;
        line["params"] = Parameters(parameters);
        Write(*file_, line);
    });
}

}  // namespace engine
