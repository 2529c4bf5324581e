/*
 * Brings the save records to life at scene start and turns room and ability data into walking
 * speed, cleaning speed and income. Awake loads the records first, then subscribes to the bus,
 * then computes the speeds, because the handlers read records through pointers without testing
 * them for null. Later topics rerun AbilityChanged or RoomDataChanged, and each recomputes its
 * values from the records instead of adding to the old ones. OnDestroy stamps the exit time and
 * takes the subscriptions back.
 */
#include "core/save/GameDataController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"

namespace {
// Loads the record before handing it out, so no holder pointer refers to a record that was made
// but not yet read. OnLoad is called on the concrete type, so an override such as the daily
// quest's runs.
template <typename R>
std::unique_ptr<R> Make() {
    auto record = std::make_unique<R>();
    record->OnLoad("");
    return record;
}
}  // namespace

void GameDataController::Awake() {
    // After this return the record pointers are null and subscribed is false, which is why
    // OnDestroy then neither writes an exit time nor touches the bus.
    if (DataConfigLoader::LoadFailed()) return;  // the saves stay as they are
    moneyLocalData = Make<::MoneyLocalData>();
    gemLocalData = Make<LocalData::GemLocalData>();
    tutorialLocalData = Make<::TutorialLocalData>();
    playerAbilitiesLocalData = Make<::PlayerAbilitiesLocalData>();
    abilityCoinLocalData = Make<::AbilityCoinLocalData>();
    dailyQuestLocalData = Make<SunvaleDailyQuestLocalData>();
    playerLevelLocalData = Make<::PlayerLevelLocalData>();
    objectInformationLocalData = Make<::ObjectInformationLocalData>();
    sunvaleFundLocalData = Make<::SunvaleFundLocalData>();
    roomTypeLocalData = Make<::RoomTypeLocalData>();
    skinLocalData = Make<::SkinLocalData>();
    cleanerMonsterLocalData = Make<::CleanerMonsterLocalData>();
    customerGachaLocalData = Make<LocalData::CustomerGachaLocalData>();
    adsTicketLocalData = Make<LocalData::AdsTicketLocalData>();
    monsterLocalData = Make<::MonsterLocalData>();
    collectionLocalData = Make<::CollectionLocalData>();
    _shopDailyOffersLocal = Make<::ShopDailyOffersLocalData>();
    _shopDailyOffersLocal->CheckResetData();
    _offlineEarningLocalData = Make<OfflineEarningLocalData>();

    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                    Observer::Bind(this, &GameDataController::AbilityChanged));
    bus.AddObserver(ObserverKey::ADD_ROOM, Observer::Bind(this, &GameDataController::RoomDataChanged));
    bus.AddObserver(ObserverKey::UPGRADE_ROOM, Observer::Bind(this, &GameDataController::RoomDataChanged));
    subscribed = true;
    // The handler ignores its payload, so an empty one will do. Without this call the speeds would
    // keep their initial 7.5 and 0 until the next ability unlock.
    AbilityChanged({});
}

void GameDataController::OnDestroy() {
    // The game is closing (or its scene goes): remember when, for the offline earnings.
    if (_offlineEarningLocalData) _offlineEarningLocalData->SetOfflineEarning();
    // The removals mirror the three topic and method pairs added in Awake; a topic added there
    // needs its counterpart here.
    if (!subscribed) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::UNLOCK_PLAYER_ABILITY,
                       Observer::Bind(this, &GameDataController::AbilityChanged));
    bus.RemoveObserver(ObserverKey::ADD_ROOM, Observer::Bind(this, &GameDataController::RoomDataChanged));
    bus.RemoveObserver(ObserverKey::UPGRADE_ROOM, Observer::Bind(this, &GameDataController::RoomDataChanged));
}

void GameDataController::AbilityChanged(const Observer::Payload&) {
    const float movement =
        static_cast<float>(playerAbilitiesLocalData->GetAbilityValue(PlayerAbilityType::MovementSpeed));
    const float cleaning =
        static_cast<float>(playerAbilitiesLocalData->GetAbilityValue(PlayerAbilityType::CleaningSpeed));
    // A movement value of 10 gives 7.5 + 0.75 = 8.25, and a cleaning value of 50 gives 0.5.
    playerSpeed = PLAYER_DEFAULT_SPEED + 0.075f * movement;
    playerCleanSpeed = 0.01f * cleaning;
}

// Works on its arguments alone, so it can be called without a controller or loaded tables. One
// main room of level 3 and an ability of 25 give 150, then a bonus of 37.5 cut to 37, so 187.
int GameDataController::IncomeOf(const std::vector<int>& mainRoomLevels,
                                 const std::vector<std::string>& builtSideRooms, int incomeAbility,
                                 const std::function<bool(int)>& levelHasRow) {
    int income = 0;
    for (int level : mainRoomLevels)
        if (level > 0 && levelHasRow(level)) income += 50 * level;
    for (const std::string& id : builtSideRooms)
        income += id.find("Parking") != std::string::npos ? 200 : 100;
    income += static_cast<int>(static_cast<float>(incomeAbility) / 100.0f * static_cast<float>(income));
    return income;
}

void GameDataController::RoomDataChanged(const Observer::Payload&) {
    // The world's room positions report their levels through the object progress record.
    std::vector<int> mainRooms;
    std::vector<std::string> sideRooms;
    for (const auto& [id, entry] : objectInformationLocalData->data.allObjects) {
        if (entry.level <= 0) continue;
        // rfind with position 0 is a prefix test. Whatever is neither a room, an NPC nor an area
        // counts as a side room, so a new kind of id in this record earns income unless it is
        // excluded here.
        if (id.rfind("Room_", 0) == 0)
            mainRooms.push_back(entry.level);
        else if (id.rfind("NPC_", 0) != 0 && id.rfind("AREA_", 0) != 0)
            sideRooms.push_back(id);
    }
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    // Without a configuration holder no level has a row: main rooms then add nothing, while side
    // rooms still count.
    auto hasRow = [config](int level) {
        return config && config->RoomLevelConfigReader()->configs.count(level) != 0;
    };
    totalIncome = IncomeOf(mainRooms, sideRooms,
                           playerAbilitiesLocalData->GetAbilityValue(PlayerAbilityType::Income), hasRow);
}
