#pragma once
// The services that start with the game scene: the music and start-up events, the
// graphics quality chosen from the device, the reminder notifications, and a time-scale
// control for testing.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class GameManagerController : public engine::Component {
  public:
    void Start() override;
    // Openers for controls placed in the scene.
    void ShowAbilityPopup();
    void ShowDailyQuestPopup();
    void ShowFundPopup();
    void ShowSkinPopup();
    void ShowShopPopup();
    // The first room's upgrade choice at level 2, shown at once.
    void ShowRoomLevelUpPopup();
    void ShowPlayerLevelUpPopup();
    void ShowGacha();
    void ShowCollect();
};

// Picks the graphics quality from the device's processors and memory.
class AutoChangeGraphics : public engine::Component {
  public:
    void Start() override { AdjustQualityBasedOnDevice(); }
    void AdjustQualityBasedOnDevice();
    void ChangeGraphics(int index);
    // 2 with five processors or more and over 4000 MB; 1 with three or more and over 2000 MB; else 0.
    static int QualityFor(int processors, int memoryMb);

  private:
    void Apply(int level);
};

class PushNotifyLocal : public engine::Component {
  public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";

    void Start() override;
    // Cancels every notification of the app, then schedules the five reminders.
    void OnHandlerSend();
    void SendNotification(const std::string& title, const std::string& body, float deliveryHours,
                          std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                          const std::string& channelId = {}, const std::string& smallIcon = {},
                          const std::string& largeIcon = {});
};

class SendNotifyLocal : public engine::Component {
  public:
    PushNotifyLocal* pushNoty = nullptr;
    void Start() override;
    void PushNotify();
};

class TimeScaleController : public engine::Component {
  public:
    float timeScale = 1;
    void ChangeTimeScale(float offset);
    void SetNormal();
};
