/*
 * Builds the table readers, fills them from their named tables, and then starts the social service
 * and reports the launch. Awake drives the sequence and stops after the tables if one of them
 * failed. The stored first-open key links the last two steps: the social callback reads it and the
 * final step writes it.
 */
#include "core/data/DataConfigLoader.h"

#include "core/services/Analytics.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"

// InitMeta must come before InitFireBase, which stores the first-open key; in the other order
// InitCallback would always find the key and never send its social event. A table failure returns
// before either, so no launch event is logged.
void DataConfigLoader::Awake() {
    engine::World::Current()->DontDestroyOnLoad(gameObject());
    Initiation();
    if (LoadFailed()) return;
    InitMeta();
    InitFireBase();
}

// Creates every reader before loading any, so after a failed load the getters still return
// objects, though some hold no records.
void DataConfigLoader::Initiation() {
    actionsConfigReader = std::make_unique<::ActionsConfigReader>();
    customerDataConfigReader = std::make_unique<::CustomerDataConfigReader>();
    levelDataConfigReader = std::make_unique<::LevelDataConfigReader>();
    areaDataConfigReader = std::make_unique<::AreaConfigReader>();
    specialRequestReader = std::make_unique<::SpecialRequestReader>();
    otherRoomUnlockReader = std::make_unique<::OtherRoomUnlockReader>();
    npcDefinitionReader = std::make_unique<::NPCDefinitionReader>();
    npcUnlockReader = std::make_unique<::NPCUnlockReader>();
    expandAreasReader = std::make_unique<::ExpandAreasReader>();
    roomLevelConfigReader = std::make_unique<::RoomLevelConfigReader>();
    boosterRemoteLoader = std::make_unique<::BoosterRemoteLoader>();
    incomeRemoteLoader = std::make_unique<::IncomeRemoteLoader>();
    playerAbilitiesReader = std::make_unique<::PlayerAbilitiesReader>();
    dailyQuestReader = std::make_unique<::SunvaleDailyQuestReader>();
    playerLevelConfigReader = std::make_unique<::PlayerLevelConfigReader>();
    sunvaleFundConfigReader = std::make_unique<::SunvaleFundConfigReader>();
    skinConfigReader = std::make_unique<::SkinConfigReader>();
    _collectionConfigReader = std::make_unique<::CollectionConfigReader>();
    puzzleCollectionConfig = std::make_unique<::CollectionDataReader>();
    customerConfig = std::make_unique<::CustomerConfigReader>();
    _offlineEarningConfigReader = std::make_unique<::OfflineEarningConfigReader>();
    _tokenOfferConfigReader = std::make_unique<::TokenOfferConfigReader>();
    LoadDataGameConfig();
}

// The first TableError ends the sequence: tables listed after the broken one are not read, and
// readers already filled keep their data. Other exception types are not caught here.
void DataConfigLoader::LoadDataGameConfig() {
    // The text is static and outlives the component, so an earlier failure must be cleared before
    // a new attempt.
    loadError.clear();
    try {
        // The actions reader loads "Customers" and the customer-data reader "Actions".
        actionsConfigReader->OnLoad("Customers");
        customerDataConfigReader->OnLoad("Actions");
        levelDataConfigReader->OnLoad("LevelData");
        areaDataConfigReader->OnLoad("RoomData_Map01");
        specialRequestReader->OnLoad("Special Request");
        otherRoomUnlockReader->OnLoad("Other_Room_Unlock");
        npcDefinitionReader->OnLoad("NPC_Definition");
        npcUnlockReader->OnLoad("NPC_Unlock");
        expandAreasReader->OnLoad("Expand_Areas");
        roomLevelConfigReader->OnLoad("Room_level");
        boosterRemoteLoader->OnLoad("Booster");
        incomeRemoteLoader->OnLoad("Income");
        playerAbilitiesReader->OnLoad("Player_Abilities");
        dailyQuestReader->OnLoad("Daily_Quest");
        playerLevelConfigReader->OnLoad("Player_Level");
        sunvaleFundConfigReader->OnLoad("Club_Fund");
        skinConfigReader->OnLoad("Skins_Collection");
        _collectionConfigReader->OnLoad("Monsters");
        puzzleCollectionConfig->OnLoad("Collections_Data");
        customerConfig->OnLoad("Customer_List");
        _offlineEarningConfigReader->OnLoad("Offline_Earning");
        _tokenOfferConfigReader->OnLoad("Token_Shop");
    } catch (const DataLoader::Runtime::TableError& error) {
        // LoadFailed tests only whether this text is empty, so storing it is what marks the load
        // as failed.
        loadError = error.what();
        engine::log::Error("The tables do not load: {}", loadError);
    }
}

namespace {
// Only the presence of this key is tested; its value is never read here.
constexpr const char* kFirstOpenKey = "first_open";
constexpr const char* kFirstOpenEvent = "fb_mobile_first_open";

// Gives null when there is no current world or no platform service, and callers then skip the
// social steps.
engine::ISocialService* Social() {
    engine::World* world = engine::World::Current();
    engine::Platform* platform = world ? world->GetService<engine::Platform>() : nullptr;
    return platform ? &platform->social() : nullptr;
}
}  // namespace

void DataConfigLoader::InitMeta() {
    engine::ISocialService* social = Social();
    if (!social) return;
    // A service that is already running is only activated; InitCallback is not called on this
    // path.
    if (social->IsInitialised())
        social->ActivateApp();
    else
        social->Initialise([](bool started) { InitCallback(started); });
}

// Runs when the social service has started. The first-open event goes out once per data
// folder: the key is stored in the same wake, right after the service was asked to start.
void DataConfigLoader::InitCallback(bool started) {
    AdjustAnalytics::LogEvent(EventAdjustType::first_open);
    if (!started) {
        engine::log::Info("The social service failed to initialise");
        return;
    }
    // Looks the service up again because the callback captures nothing and the world may have
    // changed by the time it runs.
    if (engine::ISocialService* social = Social()) social->ActivateApp();
    if (engine::PlayerPrefs::HasKey(kFirstOpenKey)) return;
    AdjustAnalytics::LogEvent(EventAdjustType::first_open);
    SocialEvents::LogAppEvent(kFirstOpenEvent, kFirstOpenEvent, "The first open!");
}

// Reached only after all tables loaded, so both events stand for a successful launch. They are
// sent on every such launch, not only the first.
void DataConfigLoader::InitFireBase() {
    FireBaseAnalytics::LogEventParams(EventAnalytics::LOADING_SUCCESSFUL, {{"open", 0}});
    AdjustAnalytics::LogEvent(EventAdjustType::loading_successful);
    engine::PlayerPrefs::SetInt(kFirstOpenKey, 1);
}
