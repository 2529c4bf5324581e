#include <climits>

#include "core/CoreFixture.h"
#include "core/bus/ObserverKey.h"
#include "engine/base/Log.h"

namespace {

struct TopicLog {
    std::vector<std::string> seen;
    void Listen(const std::vector<std::string>& topics) {
        for (const std::string& topic : topics)
            Observer::Instance().AddObserver(
                topic,
                Observer::Bind(this, [this, topic](const Observer::Payload&) { seen.push_back(topic); }));
    }
};

using SaveRecordsTest = CoreFixture;

TEST_F(SaveRecordsTest, FirstLaunchStoresExactlyTheMarkedKeysInTheirJsonForms) {
    Launch();
    EXPECT_EQ(saves->MoneyLocalData()->data, 80);
    EXPECT_EQ(saves->AdsTicketLocalData()->data, 1);
    for (const char* key : {"AllObjectsSaveData", "FundSaveData", "SkinData", "CustomerOwner",
                            "MonsterCollection", "CollectionsSave", "ShopDailyOffesData", "first_open"})
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    for (const char* key :
         {"money", "GemSave", "TutorialSave", "PlayerAbilitiesSave", "AbilityCoinsSave", "DailyQuest",
          "PlayerLevel", "RoomType", "CleanerOwner", "AdsTicketSave", "OfflineEarningData"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(engine::PlayerPrefs::GetString("AllObjectsSaveData"),
              R"({"allObjects":{"Room_1":{"id":"Room_1","level":1,"isBroken":false,"filledCurrency":0}}})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SkinData"),
              R"({"selectedSkinId":"Skin_1","unlockedSkinIds":["Skin_1","Skin_2"]})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("MonsterCollection"),
              R"({"monsterLevels":{"Pet_01":1},"petList":["Pet_01"],"hasNew":false,"bossLevelOffset":1})");
    const std::string collections = engine::PlayerPrefs::GetString("CollectionsSave");
    EXPECT_NE(collections.find(R"("correctPieces":[1,1,1,1,1,1,1,1,0])"), std::string::npos);
    EXPECT_NE(collections.find(R"("quest":{"questId":"Puzze_1","value":0,"isClaim":false},"currentQuest":1)"),
              std::string::npos);
}

TEST_F(SaveRecordsTest, SecondLaunchRestoresEveryRecord) {
    Launch();
    saves->MoneyLocalData()->AddCurrency(20);
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_2", 1, 0);
    saves->SkinLocalData()->UnlockSkin("Skin_3");
    saves->PlayerLevelLocalData()->AddExp(12);
    saves->TutorialLocalData()->PassTutorial();
    Relaunch();
    EXPECT_EQ(saves->MoneyLocalData()->data, 100);
    EXPECT_EQ(saves->ObjectInformationLocalData()->GetObjectInformation("Room_2").level, 1);
    EXPECT_TRUE(saves->SkinLocalData()->IsUnlockedSkin("Skin_3"));
    EXPECT_EQ(saves->PlayerLevelLocalData()->GetCurrentLevel(), 2);
    EXPECT_EQ(saves->TutorialLocalData()->GetTutorialIndex(), 1);
}

TEST_F(SaveRecordsTest, CurrenciesClampAndAnnounceInOrder) {
    Launch();
    TopicLog log;
    log.Listen({ObserverKey::CHANGE_MONEY, ObserverKey::NEED_MONEY, ObserverKey::MONEY_CHANGED,
                ObserverKey::CHANGE_GEM, ObserverKey::UPDATE_GEM_INFOR, ObserverKey::CHANGE_ADS_TICKET});
    saves->MoneyLocalData()->AddCurrency(-50);
    saves->MoneyLocalData()->AddCurrency(-100);
    EXPECT_EQ(saves->MoneyLocalData()->data, 0);
    saves->GemLocalData()->AddCurrencyAndNotify(5);
    saves->AdsTicketLocalData()->AddCurrency(-1);
    const std::vector<std::string> expected{ObserverKey::CHANGE_MONEY,     ObserverKey::CHANGE_MONEY,
                                            ObserverKey::NEED_MONEY,       ObserverKey::CHANGE_GEM,
                                            ObserverKey::UPDATE_GEM_INFOR, ObserverKey::CHANGE_ADS_TICKET,
                                            ObserverKey::NEED_MONEY};
    EXPECT_EQ(log.seen, expected);
    saves->MoneyLocalData()->AddCurrency(INT_MAX);
    saves->MoneyLocalData()->AddCurrency(INT_MAX);
    EXPECT_EQ(saves->MoneyLocalData()->data, INT_MAX) << "a balance saturates";
    EXPECT_TRUE(saves->MoneyLocalData()->CheckCurrency(static_cast<float>(INT_MAX)));
}

TEST_F(SaveRecordsTest, DamagedTextIsKeptAsideAndTheDefaultUsed) {
    engine::PlayerPrefs::SetString("SkinData", "{\"selectedSkinId\": 7");
    engine::PlayerPrefs::SetString("money", "\"lots\"");
    engine::PlayerPrefs::SetString("GemSave", "12");
    const uint64_t errors = engine::log::ErrorCount();
    Launch();
    EXPECT_EQ(saves->SkinLocalData()->GetSelectedSkinId(), "Skin_1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SkinData.damaged"), "{\"selectedSkinId\": 7");
    EXPECT_EQ(saves->MoneyLocalData()->data, 80);
    EXPECT_EQ(saves->GemLocalData()->data, 12) << "other records are untouched";
    EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
}

TEST_F(SaveRecordsTest, ExperienceRaisesOneLevelPerCallAndIsKeptAtTheTop) {
    Launch();
    PlayerLevelLocalData& level = *saves->PlayerLevelLocalData();
    level.AddExp(50);
    EXPECT_EQ(level.GetCurrentLevel(), 2);
    level.AddExp(0);
    EXPECT_EQ(level.GetCurrentLevel(), 3);
    TopicLog log;
    log.Listen({ObserverKey::ADD_EXP});
    const uint64_t errors = engine::log::ErrorCount();
    level.AddExp(7);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(level.IsTopLevel());
    EXPECT_EQ(level.GetNextLevelConfig()->level, 3) << "the top row stands in for the next";
    EXPECT_EQ(engine::log::ErrorCount(), errors) << "the top level is no fault";
    Relaunch();
    EXPECT_EQ(saves->PlayerLevelLocalData()->GetCurrentExp(), 57) << "experience at the last level is saved";
}

TEST_F(SaveRecordsTest, AbilitiesSumTheirStepsAndSetThePlayerValues) {
    Launch();
    saves->PlayerAbilitiesLocalData()->UnlockPassive(4);
    EXPECT_EQ(saves->PlayerAbilitiesLocalData()->GetAbilityValue(PlayerAbilityType::MovementSpeed), 15);
    EXPECT_FLOAT_EQ(saves->GetPlayerSpeed(), 7.5f + 0.075f * 15);
    EXPECT_FLOAT_EQ(saves->GetPlayerCleanSpeed(), 0.3f);
    EXPECT_FALSE(saves->PlayerAbilitiesLocalData()->CheckCanUpgradeAbility(100)) << "no step after the last";
}

TEST_F(SaveRecordsTest, IncomeCountsBuiltRoomsAndTheIncomeAbility) {
    const int income =
        GameDataController::IncomeOf({1, 3}, {"Parking_1", "WC_1"}, 10, [](int) { return true; });
    EXPECT_EQ(income, 550);
}

TEST_F(SaveRecordsTest, ObjectChangeIsAnnouncedAfterRealTimeEvenWhilePaused) {
    Launch();
    TopicLog log;
    log.Listen({ObserverKey::CHANGE_OBJECT_INFORMATION});
    engine::Time::SetTimeScale(0);
    saves->ObjectInformationLocalData()->ChangedObjectLevel("NPC_3", 1, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AllObjectsSaveData").find("NPC_3") != std::string::npos, true);
    for (int i = 0; i < 90; ++i) world->Frame(0.02);
    EXPECT_TRUE(log.seen.empty());
    for (int i = 0; i < 20; ++i) world->Frame(0.02);
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(SaveRecordsTest, FundRecordShorterThanTheTableGrows) {
    engine::PlayerPrefs::SetString("FundSaveData",
                                   R"({"rewards":[{"free":true,"pro":false,"elite":false}]})");
    Launch();
    EXPECT_TRUE(saves->SunvaleFundLocalData()->GetFreeRewardByLevel(1));
    EXPECT_FALSE(saves->SunvaleFundLocalData()->GetFreeRewardByLevel(2));
    EXPECT_EQ(saves->SunvaleFundLocalData()->data.rewards.size(), 2u);
}

TEST_F(SaveRecordsTest, CollectionsWithEverythingCompletedDoNothing) {
    Launch();
    CollectionLocalData& collections = *saves->CollectionLocalData();
    for (auto& [id, item] : collections.data.saveData) item.isCompleted = true;
    EXPECT_EQ(collections.GetCurrentCollection(), nullptr);
    EXPECT_FALSE(collections.IsUnlockAllPieces());
    collections.AddNewPieces(3);
    collections.data.quest.questId = "Puzze_9";  // a quest without a row
    collections.data.quest.value = 99;
    EXPECT_FALSE(collections.IsCompletedQuest());
    EXPECT_EQ(collections.ClaimQuestReward(), 0);
}

TEST_F(SaveRecordsTest, ABrokenTableStopsTheLaunchBeforeTheSaveIsTouched) {
    tables["Data/Customer_List.csv"] = "Customer_1,5\nCustomer_1,7\n";
    Launch();
    EXPECT_TRUE(DataConfigLoader::LoadFailed());
    EXPECT_NE(DataConfigLoader::LoadError().find("Customer_List"), std::string::npos);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AllObjectsSaveData"));
    EXPECT_EQ(saves->MoneyLocalData(), nullptr);
}

}  // namespace
