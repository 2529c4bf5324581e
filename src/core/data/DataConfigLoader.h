/*
 * Declares the component that owns all the table readers and lends them out through plain
 * pointers. Awake creates and fills them, so the getters return null before it has run. The load
 * result is kept apart from the instance, in static text that can be queried without a component
 * at hand.
 */
#pragma once
// The configuration holder: one scene component, woken before every other game
// component, that survives scene loads, loads every table once in a fixed order and hands
// out their readers. A table that breaks the cell rules or repeats a key stops the launch:
// `LoadFailed` is then set, with the table, row, column and reason, and nothing else loads.
#include <memory>
#include <string>

#include "core/data/AreaConfigReader.h"
#include "core/data/FeatureReaders.h"
#include "core/data/ProgressionReaders.h"
#include "core/data/TypedAssets.h"
#include "engine/scene/Component.h"

// Pointers from the getters are not owned by the caller and stay valid only as long as this
// component lives. Running Initiation again would replace the readers and leave earlier pointers
// dangling.
class DataConfigLoader : public engine::Component {
  public:
    // Other components can use the getters in their own Awake only because this one has already
    // run.
    static constexpr int kExecutionOrder = -3;
    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    ::ActionsConfigReader* ActionsConfigReader() const { return actionsConfigReader.get(); }
    ::CustomerDataConfigReader* CustomerDataConfigReader() const { return customerDataConfigReader.get(); }
    ::LevelDataConfigReader* LevelDataConfigReader() const { return levelDataConfigReader.get(); }
    ::SpecialRequestReader* SpecialRequestReader() const { return specialRequestReader.get(); }
    ::OtherRoomUnlockReader* OtherRoomUnlockReader() const { return otherRoomUnlockReader.get(); }
    ::NPCDefinitionReader* NpcDefinitionReader() const { return npcDefinitionReader.get(); }
    ::NPCUnlockReader* NpcUnlockReader() const { return npcUnlockReader.get(); }
    ::ExpandAreasReader* ExpandAreasReader() const { return expandAreasReader.get(); }
    ::RoomLevelConfigReader* RoomLevelConfigReader() const { return roomLevelConfigReader.get(); }
    ::BoosterRemoteLoader* BoosterRemoteLoader() const { return boosterRemoteLoader.get(); }
    ::IncomeRemoteLoader* IncomeRemoteLoader() const { return incomeRemoteLoader.get(); }
    ::PlayerAbilitiesReader* PlayerAbilitiesReader() const { return playerAbilitiesReader.get(); }
    ::SunvaleDailyQuestReader* DailyQuestReader() const { return dailyQuestReader.get(); }
    ::PlayerLevelConfigReader* PlayerLevelConfigReader() const { return playerLevelConfigReader.get(); }
    ::SunvaleFundConfigReader* SunvaleFundConfigReader() const { return sunvaleFundConfigReader.get(); }
    ::SkinConfigReader* SkinConfigReader() const { return skinConfigReader.get(); }
    ::CollectionConfigReader* CollectionConfigReader() const { return _collectionConfigReader.get(); }
    ::CollectionDataReader* PuzzleCollectionConfig() const { return puzzleCollectionConfig.get(); }
    ::CustomerConfigReader* CustomerConfig() const { return customerConfig.get(); }
    ::OfflineEarningConfigReader* OfflineEarningConfig() const { return _offlineEarningConfigReader.get(); }
    ::TokenOfferConfigReader* TokenOfferConfig() const { return _tokenOfferConfigReader.get(); }
    ::AreaConfigReader* GetAreaDataConfig() const { return areaDataConfigReader.get(); }
    ::LevelDataConfigReader* GetLevelDataConfig() const { return levelDataConfigReader.get(); }

    // Set when a table failed to load; the program reports it and stops.
    static bool LoadFailed() { return !loadError.empty(); }
    // Empty unless the last load failed; then it holds the text of the error that stopped it.
    static const std::string& LoadError() { return loadError; }

  private:
    // Creates the readers and then calls LoadDataGameConfig itself, so Awake needs just this one
    // call.
    void Initiation();
    // Dereferences every reader without a check, so all of them must exist first. A new table
    // needs a field here, its creation in Initiation and its OnLoad call.
    void LoadDataGameConfig();
    // Does nothing without a social service.
    void InitMeta();
    // Stores the first-open key, so it has to follow InitMeta.
    void InitFireBase();
    // Static, so the service can call it without holding a pointer to this component.
    static void InitCallback(bool started);

    // The leading :: is required, because getters in this class bear the same names as the reader
    // types and would hide them.
    std::unique_ptr<::ActionsConfigReader> actionsConfigReader;
    std::unique_ptr<::CustomerDataConfigReader> customerDataConfigReader;
    // Two getters, LevelDataConfigReader and GetLevelDataConfig, return this same reader.
    std::unique_ptr<::LevelDataConfigReader> levelDataConfigReader;
    // Filled from "RoomData_Map01"; a room id that repeats there fails the whole load.
    std::unique_ptr<::AreaConfigReader> areaDataConfigReader;
    std::unique_ptr<::SpecialRequestReader> specialRequestReader;
    std::unique_ptr<::OtherRoomUnlockReader> otherRoomUnlockReader;
    std::unique_ptr<::NPCDefinitionReader> npcDefinitionReader;
    std::unique_ptr<::NPCUnlockReader> npcUnlockReader;
    std::unique_ptr<::ExpandAreasReader> expandAreasReader;
    std::unique_ptr<::RoomLevelConfigReader> roomLevelConfigReader;
    std::unique_ptr<::BoosterRemoteLoader> boosterRemoteLoader;
    std::unique_ptr<::IncomeRemoteLoader> incomeRemoteLoader;
    std::unique_ptr<::PlayerAbilitiesReader> playerAbilitiesReader;
    std::unique_ptr<::SunvaleDailyQuestReader> dailyQuestReader;
    std::unique_ptr<::PlayerLevelConfigReader> playerLevelConfigReader;
    std::unique_ptr<::SunvaleFundConfigReader> sunvaleFundConfigReader;
    std::unique_ptr<::SkinConfigReader> skinConfigReader;
    // Filled from "Monsters", while puzzleCollectionConfig below comes from "Collections_Data".
    std::unique_ptr<::CollectionConfigReader> _collectionConfigReader;
    std::unique_ptr<::CollectionDataReader> puzzleCollectionConfig;
    // Filled from "Customer_List", a different table from the "Customers" one that
    // actionsConfigReader loads.
    std::unique_ptr<::CustomerConfigReader> customerConfig;
    std::unique_ptr<::OfflineEarningConfigReader> _offlineEarningConfigReader;
    std::unique_ptr<::TokenOfferConfigReader> _tokenOfferConfigReader;

    // Also empty before any load has run, so LoadFailed returning false does not prove that the
    // tables are loaded.
    static inline std::string loadError;
};
