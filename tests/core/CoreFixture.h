/*
 * Gives each test its own save folder, data tables and key-value store, with the tables served
 * from memory in place of files. SetUp stops once the store is open, so a test can prepare saved
 * values before it calls Launch. Relaunch then closes and reopens everything on the same folder,
 * which shows what really reached the disk.
 */
#pragma once
// A world with an open store in a fresh folder, small tables handed in as text, and the
// two holders woken in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"

class CoreFixture : public ::testing::Test {
  protected:
    // Builds a fresh map on each call, so edits made by one test never reach another. The loader
    // asks for tables by exactly these paths.
    static std::map<std::string, std::string> SmallTables() {
        return {
            {"Data/Customers.json", R"({"data":[]})"},
            {"Data/Actions.json", R"({"data":[]})"},
            {"Data/LevelData.json", R"({"data":[{"level":1,"conditionExp":0}]})"},
            {"Data/RoomData_Map01.json",
             R"({"data":[{"id":"AREA_1","lstRoom":[{"id":"Room_1","costUpgrade":[0,50],"starEarn":[0,2],"starEarnAds":[0,4],"moneyMultiply":[1,2],"upgradeConditions":[],"directionType":0}]}]})"},
            {"Data/Special Request.csv", "SP_1,Item,1,50,Room_4,1\n"},
            {"Data/Other_Room_Unlock.csv", "WC_1,Room_3,1,100,2,3,20,2.5,Left\n"},
            {"Data/NPC_Definition.csv", "Player,1,1.5,3,1\n"},
            {"Data/NPC_Unlock.csv", "NPC_1,Room Attendant,100,,,,Room_1,,,,Room_1,1\n"},
            {"Data/Expand_Areas.csv", "1,AREA_2,2,500\n"},
            {"Data/Room_level.csv", "1,10,0,4\n2,20,0,4\n3,30,0,4\n"},
            {"Data/Booster.csv", "Cash,1,2,0,30,5,player_level,1,60,30,Cash\n"},
            {"Data/Income.csv", "Room,1,50\n"},
            {"Data/Player_Abilities.csv",
             "3,2,Speed,10,1,1,,3,Walk faster\n3,3,Speed,5,2,2\n6,4,Clean,30,3,1\n"},
            {"Data/Daily_Quest.csv", "DQ_1,Q_1,3,1,Token,2\nDQ_2,Q_2,5,2,Token,3\nPuzze_1,Q_3,2,0,Token,2\n"},
            {"Data/Player_Level.csv",
             "1,0,1,0,0,false,false,false,false,false\n2,10,2,100,5,false,false,false,false,false\n"
             "3,30,2,100,5,false,false,false,false,false\n"},
            {"Data/Club_Fund.csv", "1,Cash,100,Gem,5,Token,2\n2,Cash,200,Gem,5,Token,2\n"},
            {"Data/Skins_Collection.csv", "Skin_1,Sunny,0,Dollar,0\nSkin_2,Bolt,0,Gem,50\n"},
            {"Data/Monsters.csv", "Pet_01,100,10,0.1,0.1,Bite,Charge,Skill\n"},
            {"Data/Collections_Data.csv",
             "Collection_1,First,Customer_2,,50 Gem,9\nCollection_2,Second,Customer_3,,50 Gem,9\n"},
            {"Data/Customer_List.csv", "Customer_1,5\nCustomer_2,6\n"},
            {"Data/Offline_Earning.csv", "1,1,120,3\n"},
            {"Data/Token_Shop.csv", "1,5,10\n"},
        };
    }

    // Lets a fixture put its own tables in before the game starts.
    virtual void ChangeTables(std::map<std::string, std::string>& /*tables*/) {}

    void SetUp() override {
        // Process id and test name keep test processes running side by side out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("sunvale-core-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        tables = SmallTables();
        ChangeTables(tables);
        // Looks in tables at the moment of each request, so a test may change an entry between
        // launches. A path not in the map counts as missing. The function captures this fixture,
        // so TearDown has to remove it.
        DataLoader::Runtime::SetTableSource([this](const std::string& path) -> std::optional<std::string> {
            auto it = tables.find(path);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
        OpenStore();
    }
    void TearDown() override {
        // The world goes first, while preferences and tables are still there for anything its
        // components do as they are destroyed. PlayerPrefs holds a plain pointer to the store, so
        // it is uninstalled before the store is closed.
        world.reset();
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        DataLoader::Runtime::SetTableSource(nullptr);
        std::filesystem::remove_all(folder);
    }
    void OpenStore() {
        store = engine::KeyValueStore::Open(folder);
        // On failure this returns before a null store is installed.
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::Install(store.get());
    }
    // Starts the game's two holders in a new world, as a launch does.
    void Launch() {
        // Destroys the old world before the new one is built; assigning alone would leave both
        // alive for a moment.
        world.reset();
        world = std::make_unique<engine::World>();
        engine::GameObject* holders = world->CreateGameObject("Holders");
        // Inactive while the components are added, so neither wakes before both exist.
        holders->SetActive(false);
        config = holders->AddComponent<DataConfigLoader>();
        saves = holders->AddComponent<GameDataController>();
        holders->SetActive(true);
    }
    // Keeps folder and tables but closes the store before opening it again, so values held only in
    // memory are lost as in a real restart.
    void Relaunch() {
        world.reset();
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        OpenStore();
        Launch();
    }

    std::filesystem::path folder;
    std::map<std::string, std::string> tables;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::World> world;
    // Both are owned by the world: null until Launch, and replaced by each later one.
    DataConfigLoader* config = nullptr;
    GameDataController* saves = nullptr;
};
