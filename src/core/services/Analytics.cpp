/*
 * Forwards game events to the analytics, attribution and social services of the current world's
 * Platform. The logging methods look the platform up on each call and drop the event when there is
 * none. Standard exceptions thrown while sending are logged and go no further, so a failed event
 * does not interrupt the gameplay code that reported it.
 */
#include "core/services/Analytics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace {

// Null both when no world is running and when the world has no Platform service.
engine::Platform* LivePlatform() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<engine::Platform>() : nullptr;
}

// The setting names of the attribution tokens; the tokens themselves are never logged.
constexpr const char* kTokenSettings[] = {
    "attribution.first_open",       "attribution.loading_successful", "attribution.player_levelUp_2",
    "attribution.player_levelUp_3", "attribution.player_levelUp_4",   "attribution.player_levelUp_5",
    "attribution.player_levelUp_6", "attribution.player_levelUp_7",   "attribution.player_levelUp_8",
};

}  // namespace

void FireBaseAnalytics::LogEventParams(const std::string& eventLog,
                                       const std::vector<engine::AnalyticsParameter>& parameters) {
    std::string name = eventLog;
    // Removes spaces from the event name, so "level up 2" is sent as "levelup2".
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    try {
        if (engine::Platform* platform = LivePlatform()) platform->analytics().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        engine::log::Error("Analytics event {} failed: {}", name, error.what());
    }
}

void AdjustAnalytics::LogEvent(const std::string& token) {
    try {
        if (engine::Platform* platform = LivePlatform()) platform->attribution().TrackEvent(token);
    } catch (const std::exception& error) {
        engine::log::Error("Attribution event failed: {}", error.what());
    }
}

std::string AdjustAnalytics::TokenOf(EventAdjustType type) {
    engine::Platform* platform = LivePlatform();
    const auto index = static_cast<size_t>(type);
    // The enum's number is the index into kTokenSettings, so the two must keep the same order. A
    // number past the list, or no platform, gives an empty token.
    if (!platform || index >= std::size(kTokenSettings)) return {};
    return platform->settings().Get(kTokenSettings[index]);
}

void AdjustAnalytics::LogEvent(EventAdjustType type) {
    // The result of TokenOf is passed on as it is, even when empty.
    LogEvent(TokenOf(type));
}

void SocialEvents::LogAppEvent(const std::string& name, const std::string& contentId,
                               const std::string& description) {
    try {
        if (engine::Platform* platform = LivePlatform())
            platform->social().LogAppEvent(name, std::nullopt,
                                           {{"fb_content_id", contentId}, {"fb_description", description}});
    } catch (const std::exception& error) {
        engine::log::Error("Social event {} failed: {}", name, error.what());
    }
}
