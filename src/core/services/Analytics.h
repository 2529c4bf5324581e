#pragma once
// The facades through which the game reports to the app-analytics and attribution
// services, and the table of event names. A feature's event name is a prefix from
// EventAnalytics followed by an id; blanks are removed before it is sent. A failing
// service never reaches game code: the error is logged and dropped.
#include <string>
#include <vector>

#include "engine/device/IAnalyticsService.h"
#include "engine/scene/Component.h"

struct EventAnalytics {
    static constexpr const char* FIRST_OPEN = "first_open";
    static constexpr const char* LOADING_SUCCESSFUL = "loading_successful";
    static constexpr const char* TUTORIAL_COMPLETED = "tutorial_completed_id_";
    static constexpr const char* MAIN_ROOM_LEVELUP = "mainRoom_id_";
    static constexpr const char* OTHER_ROOM_LEVELUP = "roomOther_id_";
    static constexpr const char* NPC_LEVELUP = "npc_id_";
    static constexpr const char* UNLOCK_AREA = "unlock_area_id_";
    static constexpr const char* COMPLETED_DAILYQUEST = "completed_daily_quest_id_";
    static constexpr const char* PLAYER_LEVELUP = "player_levelUp_id";
    static constexpr const char* UNLOCK_VIP_CUSTOMER = "ads_unlock_VIP_customer";
    static constexpr const char* ITEM_BOOSTER = "ads_Booster_id_";
    static constexpr const char* ADS_UPGRAGE_ROOM = "ads_UpgradeRoom_id_";
    static constexpr const char* ADS_BOOSTER_EGG = "ads_booster_egg";
    static constexpr const char* ADS_DOUBLE_EGG_REWARD = "ads_double_egg_reward";
    static constexpr const char* ADS_DOUBLE_PLAYER_LEVEL_UP_REWARD = "ads_double_player_level_up_reward";
    static constexpr const char* CLICK_BUTTON = "click_button_";
    static constexpr const char* IMP_UNLOCK_VIP_CUSTOMER = "imp_unlock_VIP_customer";
    static constexpr const char* IMP_ITEM_BOOSTER = "imp_Use_Booster_id_";
    static constexpr const char* IMP_UPGRAGE_ROOM = "imp_UpgradeRoom_id_";
    static constexpr const char* IMP_BOOSTER_EGG = "imp_booster_egg";
    static constexpr const char* IMP_DOUBLE_EGG_REWARD = "imp_double_egg_reward";
    static constexpr const char* IMP_DOUBLE_PLAYER_LEVEL_UP_REWARD = "imp_double_player_level_up_reward";
    static constexpr const char* START_BATTLE_BOSS_ = "start_battle_boss_";
    static constexpr const char* WIN_BATTLE_BOSS_ = "win_battle_boss_";
    static constexpr const char* LOSE_BATTLE_BOSS_ = "lose_battle_boss_";
    static constexpr const char* COMPLETED_PUZZLE = "completed_puzzle_id_";
    static constexpr const char* COMPLETED_PUZZLE_QUEST = "completed_puzzle_quest_id_";
    static constexpr const char* ONCLICK_SETTING = "click_setting";
    static constexpr const char* ONCLICK_GEM_MAIN = "click_gem_main";
    static constexpr const char* ONCLICK_CASH_MAIN = "click_cash_main";
    static constexpr const char* ONCLICK_DAILY_QUEST = "click_daily_quest";
    static constexpr const char* ONCLICK_SEASON_PASS = "click_season_pass";
    static constexpr const char* ONCLICK_SPECIAL_REQUEST = "click_special_request";
    static constexpr const char* ONCLICK_DIRECTION = "click_direction";
    static constexpr const char* ONCLICK_SHOP = "click_shop";
    static constexpr const char* ONCLICK_ABILITIES = "click_ability";
    static constexpr const char* ONCLICK_MINIGAME = "click_icon_game_slot";
    static constexpr const char* ONCLICK_SKIN = "click_skin_";
    static constexpr const char* ONCLICK_CASH_SHOP = "click_trade_cash_";
    static constexpr const char* COMPLETED_CASH_SHOP = "completed_trade_cash_";
    static constexpr const char* CLICK_NOTIFICATION = "UserClickNotification";
    static constexpr const char* CLICK_REWARD_OFFER = "click_reward_offer_";
};

// Attribution events by kind; code passes only the first two.
enum class EventAdjustType {
    first_open = 0,
    loading_successful,
    player_levelUp_2,
    player_levelUp_3,
    player_levelUp_4,
    player_levelUp_5,
    player_levelUp_6,
    player_levelUp_7,
    player_levelUp_8,
};

class FireBaseAnalytics {
  public:
    static void LogEventParams(const std::string& eventLog,
                               const std::vector<engine::AnalyticsParameter>& parameters = {});
};

class AdjustAnalytics {
  public:
    // The attribution tokens of the first six kinds come from the settings
    // "attribution.first_open" ... "attribution.player_levelUp_5".
    static void LogEvent(const std::string& token);
    static void LogEvent(EventAdjustType type);
    static std::string TokenOf(EventAdjustType type);
};

// Tracks one attribution token set on its object.
class TrackingAnalytics : public engine::Component {
  public:
    std::string idAdjust;
    virtual void OnLogEventAdjust() { AdjustAnalytics::LogEvent(idAdjust); }
};

// The app-analytics service's social sibling: app events with parameters.
class SocialEvents {
  public:
    static void LogAppEvent(const std::string& name, const std::string& contentId,
                            const std::string& description);
};
