#pragma once
// The outside services of the running game and the facts of its device, behind narrow
// interfaces. Added to the world as a service, so game code reaches it with
// World::Current()->GetService<Platform>(), and each frame it moves the ads service on by
// the frame's real time. Desktop() builds the honest local versions: the stand-in ad,
// JSON-lines files in the data folder, and SDL haptics.
#include <filesystem>
#include <memory>

#include "engine/device/DeviceInfo.h"
#include "engine/device/IAdsService.h"
#include "engine/device/IAnalyticsService.h"
#include "engine/device/IAttributionService.h"
#include "engine/device/INotificationService.h"
#include "engine/device/ISocialService.h"
#include "engine/device/IVibration.h"
#include "engine/device/Settings.h"
#include "engine/scene/Service.h"

namespace engine {

struct PlatformParts {
    std::unique_ptr<IAdsService> ads;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IAttributionService> attribution;
    std::unique_ptr<ISocialService> social;
    std::unique_ptr<INotificationService> notifications;
    std::unique_ptr<IVibration> vibration;
};

class Platform : public Service {
  public:
    static constexpr const char* kEventsFile = "events.jsonl";
    static constexpr const char* kNotificationsFile = "notifications.jsonl";

    // The desktop versions, writing into `dataDir`; their time stamps follow the world's
    // wall clock.
    static PlatformParts Desktop(const Settings& settings, const std::filesystem::path& dataDir);

    // Every part must be given.
    Platform(Settings settings, PlatformParts parts);

    const Settings& settings() const { return settings_; }
    DeviceInfo& device() { return device_; }
    IAdsService& ads() { return *parts_.ads; }
    IAnalyticsService& analytics() { return *parts_.analytics; }
    IAttributionService& attribution() { return *parts_.attribution; }
    ISocialService& social() { return *parts_.social; }
    INotificationService& notifications() { return *parts_.notifications; }
    IVibration& vibration() { return *parts_.vibration; }

    void OnUpdate() override;

  private:
    Settings settings_;
    DeviceInfo device_;
    PlatformParts parts_;
};

}  // namespace engine
