/*
 * Runs the start-up work of the game scene and a few controls used from it. The components fetch
 * the Platform service or a scene singleton when they need one and skip that step when they get
 * null. Graphics quality goes from the device figures through QualityFor to Apply, which a manual
 * choice also uses. Reminders begin in SendNotifyLocal, which after a delay has PushNotifyLocal
 * clear the old notifications and schedule new ones.
 */
#include "core/services/Launch.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/services/Analytics.h"
#include "core/services/SoundController.h"
#include "core/ui/PopupUI.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "world/progression/RoomUpgradeDetail.h"

namespace {

engine::Platform* LivePlatform() {
    return engine::World::Current()->GetService<engine::Platform>();
}

// Title and body are drawn separately, so every title has to make sense with every body of the
// same entry, and neither list may be empty.
struct Reminder {
    float hours;
    std::vector<const char*> titles;
    std::vector<const char*> bodies;
};

const std::vector<const char*> kDayTitles = {"Hey Hey", "Bussiness call", "Request resupply"};
const std::vector<const char*> kDayBodies = {
    "Your staff been wondering where have you been!",
    "Come back to Bramblecot and manage your place to new heights!",
    "Heads Up! Customer are making a mess in your Inn. Clean up on room 420!"};

const std::vector<Reminder>& Reminders() {
    static const std::vector<Reminder> reminders = {
        {6,
         {"It's opening time!", "Do something!"},
         {"There's already a line infront of your Inn! Do something!",
          "Your Inn's being wrecked by Goldie !!!"}},
        {12,
         {"Hello Manager~", "Kaching$"},
         {"Your staff always waiting for you to comeback in Bramblecot.",
          "If you don't have pets outside the game. You can care for them inside the game instead. Let's go "
          "!!"}},
        {18,
         {"Arlert! Arlert!", "Quick reminder"},
         {"Wolf checked in\u2014he\u2019s here to \u201cblow\u201d off some steam!",
          "Take a break from your day and have some fun! Check how's your Inn's doing."}},
        {24, kDayTitles, kDayBodies},
        {48, kDayTitles, kDayBodies},
    };
    return reminders;
}

}  // namespace

void GameManagerController::Start() {
    if (SoundController* sound = SingletonSceneScript<SoundController>::Instance())
        sound->PlayMusic(SoundIDEnum::ID_20, true, 0.3f);
    AdjustAnalytics::LogEvent(EventAdjustType::loading_successful);
    if (engine::Platform* platform = LivePlatform())
        platform->analytics().LogEvent(EventAnalytics::LOADING_SUCCESSFUL);
}

namespace {
// The data travels as std::any, so the type stored here must match the one read from it: {} holds
// no value at all, while std::string() holds a string.
void Open(const char* className, std::any data, bool isReusable, bool isForced = false) {
    if (auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::Instance())
        popups->ShowPopupOfClass(className, std::move(data), isReusable, isForced);
}
}  // namespace

void GameManagerController::ShowAbilityPopup() {
    Open("PlayerAbilityPopup", {}, true);
}
void GameManagerController::ShowDailyQuestPopup() {
    Open("DailyQuestPopup", std::string(), false);
}
void GameManagerController::ShowFundPopup() {
    Open("ClubFundPopup", std::string(), false);
}
void GameManagerController::ShowSkinPopup() {
    Open("PlayerSkinPopup", std::string(), false);
}
void GameManagerController::ShowShopPopup() {
    Open("ShopPopup", std::string(), false);
}
void GameManagerController::ShowRoomLevelUpPopup() {
    RoomUpgradeDetail detail{.levelUpgrade = 2};
    // Without an area config the popup still opens, with dataRoom left at its default.
    if (auto* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
        config && config->GetAreaDataConfig())
        detail.dataRoom = config->GetAreaDataConfig()->GetRoomInfo("Room_1");
    Open("PopupUpgradeRoom", detail, true, true);
}
void GameManagerController::ShowPlayerLevelUpPopup() {
    Open("PlayerLevelUpPopup", {}, true);
}
void GameManagerController::ShowGacha() {
    Open("EggGachaPopup", {}, true);
}
void GameManagerController::ShowCollect() {
    Open("MonsterCollectionPopup", {}, true);
}

int AutoChangeGraphics::QualityFor(int processors, int memoryMb) {
    // Both figures must pass for a level: 8 processors with 4000 MB miss this test, as 4000 is not
    // above 4000, and get 1; 2 processors get 0 with whatever memory.
    if (processors >= 5 && memoryMb > 4000) return 2;
    if (processors > 2 && memoryMb > 2000) return 1;
    return 0;
}

void AutoChangeGraphics::AdjustQualityBasedOnDevice() {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    engine::DeviceInfo& device = platform->device();
    device.SetTargetFrameRate(60);
    Apply(QualityFor(device.processorCount(), device.systemMemorySize()));
}

void AutoChangeGraphics::ChangeGraphics(int index) {
    Apply(index);
    engine::log::Info("Time Delta: {}", engine::Time::unscaledDeltaTime());
}

void AutoChangeGraphics::Apply(int level) {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    // The renderer draws with the level in force, which a --quality option overrides.
    engine::QualitySettings::SetLevel(level);
    // Level() is read back instead of passing level on, so the device is told the value in force
    // even when it differs from the one asked for.
    platform->device().SetQualityLevel(engine::QualitySettings::Level());
    engine::log::Info(
        "Quality Level Set to: {}",
        engine::DeviceInfo::qualityNames().at(static_cast<size_t>(platform->device().qualityLevel())));
}

void PushNotifyLocal::Start() {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    // Android does not show a notification whose channel does not exist, so an id passed to
    // SendNotification should be one of these three.
    platform->notifications().CreateChannel(ChannelId, "Default Game Channel", "Generic notifications");
    platform->notifications().CreateChannel(NewsChannelId, "News Channel", "News feed notifications");
    platform->notifications().CreateChannel(ReminderChannelId, "Reminder Channel", "Reminder notifications");
}

void PushNotifyLocal::OnHandlerSend() {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    // Clearing first keeps repeated calls from piling up several copies of the same reminders.
    platform->notifications().CancelAll();
    engine::Random& random = engine::World::Current()->random();
    for (const Reminder& reminder : Reminders()) {
        // The size is passed as the upper bound, so this relies on Range leaving it out: two
        // titles give index 0 or 1.
        const char* title = reminder.titles[random.Range(0, static_cast<int>(reminder.titles.size()))];
        const char* body = reminder.bodies[random.Range(0, static_cast<int>(reminder.bodies.size()))];
        SendNotification(title, body, reminder.hours);
    }
}

void PushNotifyLocal::SendNotification(const std::string& title, const std::string& body, float deliveryHours,
                                       std::optional<int> badgeNumber, bool, const std::string& channelId,
                                       const std::string& smallIcon, const std::string& largeIcon) {
    engine::Platform* platform = LivePlatform();
    if (!platform) return;
    engine::Notification notification;
    notification.title = title;
    notification.text = body;
    notification.channel = channelId.empty() ? ChannelId : channelId;
    // The delay is turned into seconds and added to the local clock: 6 hours gives a time 21600
    // seconds from now.
    notification.fireTime = engine::World::Current()->clock().LocalSeconds() + deliveryHours * 3600.0;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    notification.badge = badgeNumber;
    platform->notifications().Schedule(notification);
}

void SendNotifyLocal::Start() {
    // The delayed call leaves time for PushNotifyLocal to create its channels in Start before the
    // first reminder is scheduled.
    Invoke([this] { PushNotify(); }, 3);
}

void SendNotifyLocal::PushNotify() {
    engine::log::Info("PushNotify---");
    if (!pushNoty) pushNoty = gameObject().GetComponent<PushNotifyLocal>();
    if (pushNoty) pushNoty->OnHandlerSend();
}

void TimeScaleController::ChangeTimeScale(float offset) {
    // Offsets add up in this component's own field: 1, then 0.5 twice, gives 2. The engine's
    // current scale is not read, so a scale set elsewhere is overwritten.
    timeScale += offset;
    engine::Time::SetTimeScale(timeScale);
}

void TimeScaleController::SetNormal() {
    // The field is reset along with the engine, so the next offset counts from 1 again.
    timeScale = 1;
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(0.02f);
}
