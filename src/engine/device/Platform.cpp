/*
 * Builds the desktop services over two JSON-lines files and passes the frame's unscaled time to
 * the ads service. Analytics, attribution and social share one events file object, so a single
 * size count governs its rotation.
 */
#include "engine/device/Platform.h"

#include <map>

#include "engine/device/DesktopAdsService.h"
#include "engine/device/DesktopEventServices.h"
#include "engine/device/DesktopNotificationService.h"
#include "engine/device/JsonLinesFile.h"
#include "engine/device/SdlVibration.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Handed over as a function, so the world is looked up at each call; with no current world the
// system clock answers.
double WorldLocalSeconds() {
    if (World* world = World::Current()) return world->clock().LocalSeconds();
    return SystemWallClock().LocalSeconds();
}

}  // namespace

PlatformParts Platform::Desktop(const Settings& settings, const std::filesystem::path& dataDir) {
    auto events = std::make_shared<JsonLinesFile>(dataDir / kEventsFile);
    auto notifications = std::make_shared<JsonLinesFile>(dataDir / kNotificationsFile);

    const std::string tokenPrefix = "attribution.token.";
    std::map<std::string, std::string, std::less<>> eventsByToken;
    // Turns the settings round, from event to token into token to event:
    // attribution.token.purchase = abc becomes abc to purchase. If two events share a token, the
    // later key in sorted order wins.
    for (const std::string& key : settings.KeysWithPrefix(tokenPrefix))
        eventsByToken[settings.Get(key)] = key.substr(tokenPrefix.size());

    PlatformParts parts;
    parts.ads = std::make_unique<DesktopAdsService>(settings.Get("ads.desktop_fill", "yes") != "no");
    parts.analytics = std::make_unique<DesktopAnalyticsService>(events, WorldLocalSeconds);
    parts.attribution =
        std::make_unique<DesktopAttributionService>(events, WorldLocalSeconds, std::move(eventsByToken));
    parts.social = std::make_unique<DesktopSocialService>(events, WorldLocalSeconds);
    parts.notifications = std::make_unique<DesktopNotificationService>(notifications, WorldLocalSeconds);
    parts.vibration = std::make_unique<SdlVibration>();
    return parts;
}

// device_ reads settings_, so settings_ must stay declared before it in the class.
Platform::Platform(Settings settings, PlatformParts parts)
    : settings_(std::move(settings)), device_(settings_), parts_(std::move(parts)) {}

void Platform::OnUpdate() {
    parts_.ads->Update(Time::unscaledDeltaTime());
}

}  // namespace engine
