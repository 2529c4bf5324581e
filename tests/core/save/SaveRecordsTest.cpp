#include <nlohmann/json.hpp>

#include <climits>
#include <functional>
#include <map>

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

// Every stored record in turn, replaced by texts the game never wrote: cut short, of the
// wrong types, and extreme (huge and negative numbers, deep nesting, long texts and lists).
// The launch must neither crash nor hang, every other record must stay as it was, and one
// launch leaves the record readable again: the next launch finds nothing to complain about.
using Json = nlohmann::ordered_json;

// Applies `change` to every leaf (number, text, truth value) of a JSON value.
Json EveryLeaf(const Json& value, const std::function<Json(const Json&)>& change) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& [name, member] : value.items()) out[name] = EveryLeaf(member, change);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value) out.push_back(EveryLeaf(item, change));
        return out;
    }
    return change(value);
}

Json Nested(int depth) {
    return Json::parse(std::string(static_cast<size_t>(depth), '[') +
                       std::string(static_cast<size_t>(depth), ']'));
}

std::vector<std::pair<std::string, std::string>> BadTexts(const std::string& good) {
    const Json parsed = Json::parse(good);
    const std::string longText(1 << 16, 'x');
    auto numbers = [&](const Json& with) {
        return EveryLeaf(parsed, [&](const Json& leaf) { return leaf.is_number() ? with : leaf; }).dump();
    };
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut to one character", good.substr(0, 1) + (parsed.is_number() ? "e" : "")},
        {"a text", "\"" + good.substr(0, 10) + "\""},
        {"a list", "[1,2,3]"},
        {"an object", R"({"unknown":{"deeper":[1]}})"},
        {"null", "null"},
        {"a fraction", "8.5"},
        {"true", "true"},
        {"huge", "1e300"},
        {"past 64 bits", "99999999999999999999999"},
        {"negative", "-1"},
        {"below 64 bits", "-9223372036854775809"},
        {"nested deeply", std::string(100000, '[') + std::string(100000, ']')},
        {"a long text", "\"" + longText + "\""},
    };
    if (!parsed.is_object()) return cases;
    cases.insert(
        cases.end(),
        {
            {"members retyped", EveryLeaf(parsed,
                                          [](const Json& leaf) -> Json {
                                              if (leaf.is_string()) return 7;
                                              if (leaf.is_boolean()) return "yes";
                                              return "seven";
                                          })
                                    .dump()},
            {"members as objects", EveryLeaf(parsed,
                                             [](const Json&) {
                                                 return Json{{"a", 1}};
                                             })
                                       .dump()},
            {"numbers huge", numbers(1e300)},
            {"numbers past 32 bits", numbers(4294967296LL)},
            {"numbers at the top", numbers(2147483647)},
            {"numbers past 64 bits", numbers(18446744073709551615ULL)},
            {"numbers negative", numbers(-2147483648LL)},
            {"numbers fractions", numbers(0.5)},
            {"members nested deeply", EveryLeaf(parsed, [](const Json&) { return Nested(2000); }).dump()},
            {"texts long",
             EveryLeaf(parsed, [&](const Json& leaf) { return leaf.is_string() ? Json(longText) : leaf; })
                 .dump()},
        });
    // Every list ten thousand long, of its own first item (or of ones).
    Json longLists = parsed;
    std::function<void(Json&)> lengthen = [&](Json& value) {
        if (value.is_object())
            for (auto& [name, member] : value.items()) lengthen(member);
        if (value.is_array()) {
            const Json item = value.empty() ? Json(1) : value.front();
            value = Json::array();
            for (int i = 0; i < 10000; ++i) value.push_back(item);
        }
    };
    lengthen(longLists);
    cases.emplace_back("lists long", longLists.dump());
    Json emptyLists = parsed;
    std::function<void(Json&)> empty = [&](Json& value) {
        if (value.is_object())
            for (auto& [name, member] : value.items()) empty(member);
        if (value.is_array()) value = Json::array();
    };
    empty(emptyLists);
    cases.emplace_back("lists emptied", emptyLists.dump());
    return cases;
}

TEST_F(SaveRecordsTest, EveryRecordSurvivesTextsItNeverWrote) {
    // Some thousand launches, each flushing the store: in memory when the system has it.
    if (std::filesystem::is_directory("/dev/shm")) {
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
        folder = std::filesystem::path("/dev/shm") / folder.filename();
        OpenStore();
    }
    Launch();
    // Every record stored once, with a little progress in it.
    saves->MoneyLocalData()->AddCurrency(120);
    saves->GemLocalData()->AddCurrency(3);
    saves->TutorialLocalData()->PassTutorial();
    saves->PlayerAbilitiesLocalData()->UnlockPassive(3);
    saves->AbilityCoinLocalData()->AddCurrency(2);
    saves->PlayerLevelLocalData()->AddExp(12);
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_2", 1, 0);
    saves->RoomTypeLocalData()->AddRoomType("Room_1", ItemUpgradeRoomType::Normal02);
    saves->SkinLocalData()->UnlockSkin("Skin_3");
    saves->AdsTicketLocalData()->AddCurrency(1);
    saves->MonsterLocalData()->AddMonsterLevel("Pet_02", 1);
    saves->CustomerGachaLocalData()->AddMonster("Customer_2");
    auto resave = [](auto* record) { record->Save(record->data); };
    resave(saves->DailyQuestLocalData());
    resave(saves->CleanerMonsterLocalData());
    resave(saves->OfflineEarning());
    Relaunch();
    const std::vector<std::string> keys{"money",
                                        "GemSave",
                                        "TutorialSave",
                                        "PlayerAbilitiesSave",
                                        "AbilityCoinsSave",
                                        "DailyQuest",
                                        "PlayerLevel",
                                        "AllObjectsSaveData",
                                        "FundSaveData",
                                        "RoomType",
                                        "SkinData",
                                        "CleanerOwner",
                                        "CustomerOwner",
                                        "AdsTicketSave",
                                        "MonsterCollection",
                                        "CollectionsSave",
                                        "ShopDailyOffesData",
                                        "OfflineEarningData"};
    // The time of leaving is written anew at every quit.
    const std::string kExitTime = "OfflineEarningData";
    std::map<std::string, std::string> good;
    for (const std::string& key : keys) {
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
        good[key] = engine::PlayerPrefs::GetString(key);
    }
    int cases = 0;
    for (const std::string& key : keys) {
        for (const auto& [name, text] : BadTexts(good[key])) {
            SCOPED_TRACE(key + ", " + name);
            ++cases;
            engine::PlayerPrefs::SetString(key, text);
            ASSERT_NO_THROW(Relaunch());
            ASSERT_NE(saves->MoneyLocalData(), nullptr);
            for (const std::string& other : keys) {
                if (other != key && other != kExitTime) {
                    EXPECT_EQ(engine::PlayerPrefs::GetString(other), good[other]) << other;
                }
            }
            const std::string after = engine::PlayerPrefs::GetString(key);
            if (after != text && engine::PlayerPrefs::HasKey(key + ".damaged")) {
                EXPECT_EQ(engine::PlayerPrefs::GetString(key + ".damaged"), text) << "the text is kept aside";
            }
            const uint64_t errors = engine::log::ErrorCount();
            Relaunch();
            EXPECT_EQ(engine::log::ErrorCount(), errors) << "the record reads after one launch";
            if (key != kExitTime) {
                EXPECT_EQ(engine::PlayerPrefs::GetString(key), after);
            }
            engine::PlayerPrefs::SetString(key, good[key]);
            engine::PlayerPrefs::DeleteKey(key + ".damaged");
        }
    }
    EXPECT_GT(cases, 18 * 15);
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
