// The shipped tables, loaded from the asset folder as the game loads them, checked against
// each other: every id that one table names exists where it must, and every purchase of the
// inn can be reached from a new save whatever the order of buying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/data/PlayerAbilityType.h"
#include "core/data/RewardType.h"
#include "engine/assets/Assets.h"

namespace {

// The ids the game's code and scenes spell out.
constexpr int kAreas = 7, kRoomsPerArea = 3, kRoomLevels = 3, kWashrooms = 7, kStaff = 14;
constexpr int kPets = 8, kBosses = 7, kSkins = 6, kCollections = 6;
// Ids are compared letter for letter, so the two spellings are not interchangeable: a side room
// whose condition said "player_level" would be looked up as an object, found nowhere, and would
// never be offered.
constexpr const char* kSideRoomPlayerLevel = "Player_Level";  // how a side room names the player's level
constexpr const char* kBoosterPlayerLevel = "player_level";   // how a booster names it
constexpr const char* kFirstRoom = "Room_1";                  // open from the first launch
constexpr const char* kFirstArea = "AREA_1";

// The jigsaw board is 3 x 3, and the first collection starts with all its pieces unlocked.
constexpr int kPiecesPerCollection = 9;
// Quest topics that gameplay raises for as long as the inn runs: cleaning, toilets, refills,
// boosters, battles and check-ins. Purchases, areas and level-ups run out.
const std::set<std::string> kLateTopics = {"Q_3",  "Q_4",  "Q_9",  "Q_10", "Q_11",
                                           "Q_12", "Q_14", "Q_16", "Q_17"};
constexpr int kDailyDifficulties = 5;  // one claim each opens the daily chest
// A tip is multiplied by 1 + the summed tip ability, so each step adds at most one tip.
constexpr int kMaxTipStep = 1;
// The player's cleaning ring is shortened by this many seconds per point of cleaning speed.
constexpr float kCleanSecondsPerPoint = 0.01f;
// The cash booster popup reports these three by name.
const std::set<std::string> kCashBoosters = {"Cash Case", "Cash Bag", "Cash Safe"};
constexpr int kCashBoosterType = 2, kVipBoosterType = 3, kBoosterTypes = 4;

std::string Id(const char* prefix, int number) {
    return prefix + std::to_string(number);
}
// Pads one-digit numbers only: 7 after "Pet_" gives "Pet_07", while 12 gives "Pet_12". The
// fighters' ids are spelled this way; rooms, staff and areas go through Id, without padding.
std::string TwoDigitId(const char* prefix, int number) {
    return prefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}
// The ids in one cell of each row, in row order.
std::vector<std::string> RowIds(const DataLoader::Runtime::RowContainerData& table, size_t column = 0) {
    std::vector<std::string> ids;
    for (const auto& row : table.rowList) ids.push_back(row.data.at(column));
    return ids;
}

// One thing the player pays for, and each step of it: step n takes it from level n to n + 1.
enum class Kind { Room, SideRoom, Staff, Area };
struct Step {
    int cost = 0, stars = 0;
    std::string conditionId;  // empty for an area, which waits for the player level
    int conditionLevel = 0;
};
struct Purchase {
    std::string id;
    Kind kind = Kind::Room;
    std::vector<Step> steps;
    // -1 rather than 0 matters to conditions: they hold when the stored level is at least the
    // wanted one, so a condition on level 0 would be met by an object stored at 0 but not by one
    // that was never stored. Step indexing treats both alike, as step 0.
    int startLevel = -1;  // the level of a new save; -1 is an object never stored
};

// Flattens four tables into one list: guest rooms, side rooms, staff, then areas, each in table
// order. That order breaks price ties in the price-driven games below. Callers keep pointers to
// the elements, so the finished list must not grow or shrink afterwards.
std::vector<Purchase> InnPurchases(const DataConfigLoader& config) {
    std::vector<Purchase> inn;
    for (const AreaRoom& area : config.GetAreaDataConfig()->data.data)
        for (const RoomInfo& room : area.lstRoom) {
            // Room_1 starts at level 1, so its step 0 is listed but never bought and its first
            // purchase is step 1. The reference p holds only until the next emplace_back, which
            // may move the elements; it is used within this one iteration.
            Purchase& p = inn.emplace_back(Purchase{room.id, Kind::Room, {}, room.id == kFirstRoom ? 1 : -1});
            // The conditions set the number of steps. A cost or star list with fewer entries makes
            // at() throw; surplus entries pass unseen here and are caught by the test that
            // compares the list sizes.
            for (size_t n = 0; n < room.upgradeConditions.size(); ++n)
                p.steps.push_back({room.costUpgrade.at(n), room.starEarn.at(n),
                                   room.upgradeConditions[n].idCondition,
                                   room.upgradeConditions[n].levelCondition});
        }
    for (const std::string& id : RowIds(config.OtherRoomUnlockReader()->data)) {
        const auto& row = *config.OtherRoomUnlockReader()->GetOtherRoomConfig(id);
        inn.push_back({id,
                       Kind::SideRoom,
                       {{row.unlockCost, row.starEarn, row.unlockConditionId, row.unlockConditionLevel}}});
    }
    for (const std::string& id : RowIds(config.NpcUnlockReader()->data)) {
        const auto& row = *config.NpcUnlockReader()->GetNPCUnlockConfig(id);
        Purchase& p = inn.emplace_back(Purchase{id, Kind::Staff});
        for (size_t n = 0; n < row.conditionUnlockLevel.size(); ++n)
            p.steps.push_back(
                {row.npcCosts.at(n), 0, row.conditionUnlockLevel[n].id, row.conditionUnlockLevel[n].level});
    }
    for (const std::string& id : RowIds(config.ExpandAreasReader()->data, 1)) {
        const auto& row = *config.ExpandAreasReader()->GetExpandAreasConfig(id);
        // The first area is owned from the start: with no steps and level 1 it counts as finished,
        // is never offered, and still satisfies a condition on AREA_1 at level 1.
        if (id == kFirstArea)
            inn.push_back({id, Kind::Area, {}, 1});
        else
            inn.push_back({id, Kind::Area, {{row.cost, 0, "", row.playerLevelCondition}}});
    }
    return inn;
}

// A new save played one purchase at a time under the rules by which pads show: a guest room
// or side room tests its condition on every change; a staff slot tests the condition of its
// next level at load and then only when the object that condition names changes; an area's
// pad shows once the level after the player's reaches the area's level + 1 (the top level
// counts as its own next). Rooms and side rooms grant their stars with one experience gain
// each, and one gain raises the player at most one level.
class NewSave {
  public:
    NewSave(const std::vector<Purchase>& inn, const PlayerLevelConfigReader& levels)
        : inn(inn), levels(levels) {
        for (const Purchase& p : inn) level[p.id] = p.startLevel;
        // A second pass, because testing a staff slot looks up the level of the object it waits
        // for. In a single loop a slot could be tested before that object's level was entered, and
        // its pad would stay hidden until the object changed.
        for (const Purchase& p : inn)
            if (p.kind == Kind::Staff && NextStep(p)) TestStaff(p);
    }

    std::vector<const Purchase*> Offered() const {
        std::vector<const Purchase*> offered;
        for (const Purchase& p : inn) {
            // Levels -1 and 0 both mean that step 0 comes next. A room at level 2 has step 2 next,
            // and at level 3 of 3 steps it drops out here.
            const int at = std::max(level.at(p.id), 0);
            if (at >= static_cast<int>(p.steps.size())) continue;
            const Step& step = p.steps[at];
            // Rooms and side rooms are judged afresh on each call, staff by the set that TestStaff
            // keeps. For an area that waits for level 3, NextLevel() must be at least 4, which
            // happens at player level 3 if the table has a level 4.
            const bool shows = p.kind == Kind::Staff  ? staffShown.count(p.id) > 0
                               : p.kind == Kind::Area ? NextLevel() >= step.conditionLevel + 1
                                                      : Holds(step);
            if (shows) offered.push_back(&p);
        }
        return offered;
    }

    // Precondition: p has a step left, as every offered purchase does, because steps[at] is read
    // unchecked. The new level and the experience are stored before the staff slots are tested, so
    // those tests see the state after the purchase.
    void Buy(const Purchase& p) {
        const int at = std::max(level[p.id], 0);
        level[p.id] = at + 1;
        if (p.kind == Kind::Room || p.kind == Kind::SideRoom) AddExp(p.steps[at].stars);
        // The slot's pad goes away before the notices go out. It returns at once if the slot's
        // next step names the slot itself at a level now reached. If it names another object, the
        // pad waits for that object's next purchase, even when its level is already high enough;
        // an order of buying that leaves no such purchase strands the slot.
        staffShown.erase(p.id);
        for (const Purchase& slot : inn)  // the change notice
            if (slot.kind == Kind::Staff && NextStep(slot) && NextStep(slot)->conditionId == p.id)
                TestStaff(slot);
    }

    int LevelOf(const std::string& id) const { return level.at(id); }
    int NextCost(const Purchase& p) const { return NextStep(p)->cost; }
    int PlayerLevel() const { return playerLevel; }
    bool Finished(const Purchase& p) const { return level.at(p.id) >= static_cast<int>(p.steps.size()); }

  private:
    bool Holds(const Step& step) const {
        if (step.conditionId == kSideRoomPlayerLevel) return playerLevel >= step.conditionLevel;
        // Any other id is looked up among the objects, and an id that is not there counts as an
        // unmet condition rather than an error.
        auto it = level.find(step.conditionId);
        return it != level.end() && it->second >= step.conditionLevel;
    }
    const Step* NextStep(const Purchase& p) const {
        // The clamp to 0 comes before the conversion to an unsigned index; -1 converted directly
        // would become a huge number and pass for finished. Null tells callers that no step is
        // left.
        const size_t at = std::max(level.at(p.id), 0);
        return at < p.steps.size() ? &p.steps[at] : nullptr;
    }
    // Callers must make sure that a next step exists. The result is stored, so a pad keeps showing
    // or hiding until this slot is tested again or bought.
    void TestStaff(const Purchase& slot) {
        if (Holds(*NextStep(slot)))
            staffShown.insert(slot.id);
        else
            staffShown.erase(slot.id);
    }
    // At the top level this returns the top level itself, so the area rule in Offered can be met
    // only by areas whose level is below the top: with 10 levels, an area waiting for 10 would
    // need 11.
    int NextLevel() const { return levels.config.count(playerLevel + 1) ? playerLevel + 1 : playerLevel; }
    // Experience is a running total that is compared with the next level's threshold and never
    // spent. With thresholds 50 and 100, a gain of 120 at level 1 leads to level 2; level 3
    // follows with the next gain, even one of 0 stars.
    void AddExp(int stars) {
        exp += stars;
        auto next = levels.config.find(playerLevel + 1);
        if (next != levels.config.end() && exp >= next->second->exp) ++playerLevel;
    }

    // Held by reference, and Offered hands out pointers into the same list, so both constructor
    // arguments must outlive the save.
    const std::vector<Purchase>& inn;
    const PlayerLevelConfigReader& levels;
    std::map<std::string, int> level;
    std::set<std::string> staffShown;
    int playerLevel = 1, exp = 0;
};

// One whole game: from a new save, buy what a chooser picks among the pads on offer until
// none is left.
struct Bought {
    std::string id;
    int level = 0, playerLevel = 0;
};
struct Game {
    std::vector<Bought> history;
    std::vector<std::string> firstUpgradesOffered;  // the first time any level-up pad showed
    std::vector<std::string> unfinished;
};
using Chooser = std::function<const Purchase*(const NewSave&, const std::vector<const Purchase*>&)>;

// Ends for any chooser that returns one of the offered pointers: each purchase raises one object
// by one level, and objects with no step left are no longer offered. What cannot be bought shows
// up in unfinished instead of keeping the loop running.
Game Play(const std::vector<Purchase>& inn, const PlayerLevelConfigReader& levels, const Chooser& choose) {
    Game game;
    NewSave save(inn, levels);
    for (std::vector<const Purchase*> offered = save.Offered(); !offered.empty(); offered = save.Offered()) {
        // Taken once, at the first moment when a pad belongs to an object already at level 1 or
        // more. Every such pad of that moment is listed, so two upgrades appearing together would
        // both be seen.
        if (game.firstUpgradesOffered.empty())
            for (const Purchase* p : offered)
                if (save.LevelOf(p->id) >= 1) game.firstUpgradesOffered.push_back(p->id);
        const Purchase& pick = *choose(save, offered);
        save.Buy(pick);
        game.history.push_back({pick.id, save.LevelOf(pick.id), save.PlayerLevel()});
    }
    for (const Purchase& p : inn)
        if (!save.Finished(p))
            game.unfinished.push_back(p.id + " at level " + std::to_string(save.LevelOf(p.id)));
    return game;
}

class ShippedTablesTest : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DataLoader::Runtime::SetTableSource(nullptr);  // the asset folder, as the game reads it
        engine::Assets::SetBuildRoot(SUNVALE_ASSET_DIR);
        Launch();
        // A fatal failure here ends SetUp and googletest then skips the test body, so no test
        // reads a list built from tables that failed to load.
        ASSERT_FALSE(DataConfigLoader::LoadFailed()) << DataConfigLoader::LoadError();
        inn = InnPurchases(*config);
        // The map points into inn, so inn must stay unchanged from here on.
        for (const Purchase& p : inn) byId[p.id] = &p;
    }
    void TearDown() override {
        engine::Assets::SetBuildRoot({});
        CoreFixture::TearDown();
    }
    bool IsObject(const std::string& id) const { return byId.count(id) > 0; }
    // The start level counts as well as the steps: AREA_1 has no steps and starts at 1, so its top
    // is 1, while a room with three steps has top 3. The id must be one that IsObject accepts, or
    // at() throws.
    int TopLevelOf(const std::string& id) const {
        const Purchase& p = *byId.at(id);
        return std::max(static_cast<int>(p.steps.size()), p.startLevel);
    }
    const PlayerLevelConfigReader& Levels() const { return *config->PlayerLevelConfigReader(); }
    std::set<std::string> GuestKinds() const {
        std::set<std::string> kinds;
        for (const auto& row : config->CustomerConfig()->GetConfigs()) kinds.insert(row->id);
        return kinds;
    }

    // The orders of buying that every game must survive: always the cheapest pad, always the
    // dearest, and a few seeded random walks.
    std::vector<std::pair<std::string, Game>> EveryOrder() const {
        std::vector<std::pair<std::string, Game>> runs;
        for (bool cheapest : {true, false})
            runs.emplace_back(cheapest ? "cheapest first" : "dearest first",
                              Play(inn, Levels(), [cheapest](const NewSave& save, const auto& offered) {
                                  // Equal prices go to the purchase that stands first in the list,
                                  // since min_element keeps the first of equals; both price-driven
                                  // games therefore repeat exactly. Swapping the comparison makes
                                  // the same search return the dearest.
                                  return *std::min_element(
                                      offered.begin(), offered.end(), [&](auto* a, auto* b) {
                                          return cheapest ? save.NextCost(*a) < save.NextCost(*b)
                                                          : save.NextCost(*a) > save.NextCost(*b);
                                      });
                              }));
        // Fixed seeds give the same generator output on each run, so a failing order can be
        // replayed from its name. The distribution's mapping is left to the standard library, so
        // another library may walk differently under the same seed.
        for (unsigned seed = 1; seed <= 8; ++seed) {
            std::mt19937 random(seed);
            runs.emplace_back(
                "random order " + std::to_string(seed),
                Play(inn, Levels(), [&random](const NewSave&, const auto& offered) {
                    return offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(random)];
                }));
        }
        return runs;
    }

    std::vector<Purchase> inn;
    std::map<std::string, const Purchase*> byId;
};

TEST_F(ShippedTablesTest, TheInnHoldsEveryObjectTheScenesPlace) {
    const auto& areas = config->GetAreaDataConfig()->data.data;
    ASSERT_EQ(areas.size(), static_cast<size_t>(kAreas));
    for (int n = 1; n <= kAreas; ++n) {
        const AreaRoom& area = areas[n - 1];
        EXPECT_EQ(area.id, Id("AREA_", n));
        ASSERT_EQ(area.lstRoom.size(), static_cast<size_t>(kRoomsPerArea)) << area.id;
        for (int k = 0; k < kRoomsPerArea; ++k) {
            const RoomInfo& room = area.lstRoom[k];
            // Rooms are numbered through all areas: area 3 with k = 1 must hold Room_8, from 3 * 2
            // + 1 + 1.
            EXPECT_EQ(room.id, Id("Room_", kRoomsPerArea * (n - 1) + k + 1)) << area.id;
            // The lists run in parallel, one entry per room level; a short one would leave some
            // level without its price, stars or condition.
            for (size_t entries : {room.costUpgrade.size(), room.starEarn.size(), room.starEarnAds.size(),
                                   room.moneyMultiply.size(), room.upgradeConditions.size()})
                EXPECT_EQ(entries, static_cast<size_t>(kRoomLevels)) << room.id;
        }
    }
    for (int level = 1; level <= kRoomLevels; ++level)
        EXPECT_NE(config->RoomLevelConfigReader()->configs.count(level), 0u) << "Room_level row " << level;
    std::vector<std::string> expected = {"Storage_1", "Parking_1"};
    for (int n = 1; n <= kWashrooms; ++n) expected.push_back(Id("WC_", n));
    for (int n = 1; n <= kStaff; ++n) expected.push_back(Id("NPC_", n));
    for (int n = 1; n <= kAreas; ++n) expected.push_back(Id("AREA_", n));
    for (const std::string& id : expected) EXPECT_TRUE(IsObject(id)) << id;
    for (const Purchase& p : inn) {
        EXPECT_FALSE(p.steps.empty() && p.startLevel < 1) << p.id << " can never be bought";
        // A price of 0 is allowed only for steps below the start level, which nobody buys: step 0
        // of Room_1, but not its step 1.
        for (size_t n = 0; n < p.steps.size(); ++n)
            EXPECT_TRUE(p.steps[n].cost > 0 || static_cast<int>(n) < p.startLevel) << p.id << " step " << n;
    }
    for (const auto& row : config->ExpandAreasReader()->configs)
        EXPECT_EQ(row.second->playerLevelCondition, std::stoi(row.first.substr(row.first.find('_') + 1)))
            << row.first << " opens at the player level of its number";
    for (const std::string& id : RowIds(config->NpcUnlockReader()->data))
        EXPECT_EQ(config->NpcUnlockReader()->GetNPCUnlockConfig(id)->npcCosts.size(),
                  byId.at(id)->steps.size())
            << id << ": one price for each condition";
}

TEST_F(ShippedTablesTest, PricesGrowAndTheFirstGuestPaysForTheSecondRoom) {
    // Compares neighbouring steps that can both be bought. Room_1 starts at 1, so its first
    // comparison is step 2 against step 1; an object never stored begins with step 1 against step
    // 0.
    for (const Purchase& p : inn)
        for (size_t n = std::max(p.startLevel, 0) + 1; n < p.steps.size(); ++n)
            EXPECT_GT(p.steps[n].cost, p.steps[n - 1].cost)
                << p.id << " step " << n << " costs less than the one before";
    int lastArea = 0;
    for (const std::string& id : RowIds(config->ExpandAreasReader()->data, 1)) {
        const int cost = config->ExpandAreasReader()->GetExpandAreasConfig(id)->cost;
        EXPECT_TRUE(id == kFirstArea || cost > lastArea) << id << " costs no more than the area before";
        lastArea = cost;
    }
    // A new save's cash and one stay of the first guest kind in the first room: its check-in
    // and its tip.
    const int firstStay = config->RoomLevelConfigReader()->configs.at(1)->checkinCash +
                          config->CustomerConfig()->GetConfig("Customer_1")->tip;
    EXPECT_LE(byId.at("Room_2")->steps.at(0).cost, saves->MoneyLocalData()->data + firstStay);
}

TEST_F(ShippedTablesTest, ConditionsNameRealObjectsAndReachableLevels) {
    // playerLevel: how the owner's table names the player's level, or null when it cannot.
    auto expectReal = [&](const std::string& owner, const std::string& id, int level,
                          const char* playerLevel) {
        if (playerLevel && id == playerLevel) {
            EXPECT_TRUE(Levels().config.count(level)) << owner << " waits for player level " << level;
            return;
        }
        // ASSERT leaves just this lambda, so the loops below go on to the next owner. It also has
        // to come before TopLevelOf, which throws for an unknown id.
        ASSERT_TRUE(IsObject(id)) << owner << " waits for \"" << id << "\", which is no object";
        EXPECT_TRUE(level >= 1 && level <= TopLevelOf(id))
            << owner << " waits for " << id << " at level " << level;
    };
    for (const Purchase& p : inn) {
        if (p.kind == Kind::Area) continue;
        for (size_t n = std::max(p.startLevel, 0); n < p.steps.size(); ++n) {
            const Step& step = p.steps[n];
            const std::string owner = p.id + " step " + std::to_string(n);
            if (step.conditionId == p.id) {  // a staff level that follows the one before at once
                // Step n is tested when the slot stands at level n, so a self-condition holds at
                // once if it asks for at most n. Asking for n + 1 would wait for the very purchase
                // it guards, and at step 0 the stored level is still -1.
                EXPECT_TRUE(p.kind == Kind::Staff && n > 0 && step.conditionLevel <= static_cast<int>(n))
                    << owner;
                continue;
            }
            // A side room may name the player's level; for rooms and staff null is passed, so that
            // name goes on to the object check and fails there.
            expectReal(owner, step.conditionId, step.conditionLevel,
                       p.kind == Kind::SideRoom ? kSideRoomPlayerLevel : nullptr);
        }
    }
    for (const auto& row : config->BoosterRemoteLoader()->itemsConfig())
        expectReal(row->nameBooster, row->unlockCondition, row->unlockConditionLevel, kBoosterPlayerLevel);
    for (int n = 1; n <= 3; ++n) {
        auto request = config->SpecialRequestReader()->GetSpecialRequestConfig(Id("SP_", n));
        ASSERT_NE(request, nullptr);
        expectReal(request->id, request->unlockCondition, request->unlockConditionLevel, nullptr);
        EXPECT_GT(request->cashEarn, 0);
    }
    const Step& parking = byId.at("Parking_1")->steps.at(0);
    EXPECT_EQ(parking.conditionId, "AREA_4") << "the car park opens with the fourth area";
}

TEST_F(ShippedTablesTest, StaffServeRoomsThatExistAndEveryRoomHasOneAttendant) {
    std::map<std::string, std::vector<std::string>> attendantsOf;
    int topStaffLevel = 0;
    for (const std::string& id : RowIds(config->NpcUnlockReader()->data)) {
        const auto& slot = *config->NpcUnlockReader()->GetNPCUnlockConfig(id);
        topStaffLevel = std::max(topStaffLevel, static_cast<int>(slot.npcCosts.size()));
        for (const std::string& room : slot.assignRooms) {
            EXPECT_TRUE(IsObject(room) && byId.at(room)->kind != Kind::Staff) << id << " serves " << room;
            if (slot.type == "Room Attendant") attendantsOf[room].push_back(id);
        }
        if (slot.type == "Room Attendant") {  // the attendant template's id runs to NPC_12
            EXPECT_LE(std::stoi(id.substr(4)), 12) << id;
        }
    }
    for (const Purchase& p : inn) {
        if (p.kind == Kind::Room) {
            // operator[] makes an empty list for a room nobody serves, so a room without an
            // attendant is reported as 0 against 1 instead of ending in an exception.
            EXPECT_EQ(attendantsOf[p.id].size(), 1u) << p.id << " attendants";
        }
    }
    EXPECT_EQ(attendantsOf[kFirstRoom], std::vector<std::string>{"NPC_1"}) << "NPC_1 is the first attendant";
    const auto& slots = *config->NpcUnlockReader();
    EXPECT_EQ(slots.GetNPCUnlockConfig("NPC_2")->type, "Receptionist");
    for (const char* supplier : {"NPC_4", "NPC_6", "NPC_11"})
        EXPECT_EQ(slots.GetNPCUnlockConfig(supplier)->type, "Toilet Supplier") << supplier;
    const auto& definitions = config->NpcDefinitionReader()->npcDefinitionConfigs;
    EXPECT_TRUE(definitions.count("Player"));
    // Each level that a staff slot can reach needs a definition of both cleaner kinds; a top level
    // of 3 means six rows, WC_Cleaner_1 to 3 and Room_Cleaner_1 to 3.
    for (int level = 1; level <= topStaffLevel; ++level)
        for (const char* kind : {"WC_Cleaner_", "Room_Cleaner_"})
            EXPECT_TRUE(definitions.count(Id(kind, level))) << Id(kind, level);
    for (const auto& [id, row] : definitions) EXPECT_GT(row->speed, 0) << id;
}

TEST_F(ShippedTablesTest, LevelsFundAndGuestKindsAgree) {
    const auto& levels = Levels().config;
    ASSERT_GE(levels.size(), 10u);
    // The map yields levels in ascending order, so the counter exposes a gap: levels 1, 2, 4 fail
    // at 4 against 3. Starting lastExp at -1 lets the first level ask for 0 experience.
    int lastExp = -1, number = 1;
    for (const auto& [level, row] : levels) {
        EXPECT_EQ(level, number++) << "player levels run 1, 2, 3, ...";
        EXPECT_GT(row->exp, lastExp) << "level " << level;
        lastExp = row->exp;
        EXPECT_TRUE(row->newCustomerID.empty() || GuestKinds().count(row->newCustomerID))
            << "level " << level << " brings " << row->newCustomerID;
    }
    EXPECT_EQ(levels.at(1)->exp, 0);
    const auto& mirror = config->GetLevelDataConfig()->data.data;
    ASSERT_EQ(mirror.size(), levels.size());
    for (const LevelElement& element : mirror)
        EXPECT_EQ(element.conditionExp, levels.at(element.level)->exp) << "LevelData level " << element.level;

    const auto fund = config->SunvaleFundConfigReader()->GetAllFundConfig();
    ASSERT_EQ(fund.size(), levels.size()) << "a fund row for every player level";
    for (size_t n = 0; n < fund.size(); ++n) {
        EXPECT_EQ(fund[n]->levelCondition, static_cast<int>(n + 1));
        for (const auto& [kind, amount] : {std::pair{fund[n]->freeRewardId, fund[n]->freeReward},
                                           {fund[n]->proRewardId, fund[n]->proReward},
                                           {fund[n]->eliteRewardId, fund[n]->eliteReward}}) {
            EXPECT_TRUE(EnumFromName<RewardType>(kind)) << "fund level " << n + 1 << " pays " << kind;
            EXPECT_GT(std::atoi(amount.c_str()), 0) << "fund level " << n + 1 << " pays " << amount;
            // atoi stops at the first character that is no digit, so "10x" would pass the check
            // above as 10. Turning the number back into text and comparing catches that, along
            // with forms such as "010".
            EXPECT_EQ(std::to_string(std::atoi(amount.c_str())), amount);
        }
    }

    const std::set<std::string> kinds = GuestKinds();
    EXPECT_GE(std::count_if(kinds.begin(), kinds.end(),
                            [](const auto& id) { return id.rfind("Customer_", 0) == 0; }),
              10);
    for (const char* given : {"Customer_1", "Customer_3"})  // owned from the start; given with AREA_2
        EXPECT_TRUE(kinds.count(given)) << given;
    for (const auto& row : config->CustomerConfig()->GetConfigs())
        EXPECT_TRUE(row->tip > 0 && row->tip % 5 == 0) << row->id << " tips in bills of 5, not " << row->tip;

    std::set<std::string> actions;
    for (const ElementAction& action : config->ActionsConfigReader()->data.data) actions.insert(action.id);
    for (const ElementCharactersData& guest : config->CustomerDataConfigReader()->data.data) {
        EXPECT_TRUE(kinds.count(guest.id)) << guest.id;
        EXPECT_EQ(guest.baseInfo.id, guest.id);
        for (const CharactersBaseLevelData& level : guest.baseInfo.dataLevel)
            for (const std::string& action : level.actions.data)
                EXPECT_TRUE(actions.count(action)) << guest.id << " does " << action;
    }
}

TEST_F(ShippedTablesTest, PuzzleQuestsFinishEveryCollectionWithNewGuests) {
    const auto collections = config->PuzzleCollectionConfig()->GetConfigs();
    ASSERT_EQ(collections.size(), static_cast<size_t>(kCollections));
    std::set<std::string> givenElsewhere = {"Customer_1", "Customer_3"};
    for (const auto& [level, row] : Levels().config) givenElsewhere.insert(row->newCustomerID);
    std::set<std::string> pictured;
    for (size_t n = 0; n < collections.size(); ++n) {
        const auto& collection = *collections[n];
        EXPECT_EQ(collection.id, Id("Collection_", n + 1));
        EXPECT_TRUE(GuestKinds().count(collection.customerID)) << collection.id;
        EXPECT_FALSE(givenElsewhere.count(collection.customerID))
            << collection.id << " presents an owned guest";
        EXPECT_TRUE(pictured.insert(collection.customerID).second) << collection.id << " repeats a guest";
        EXPECT_EQ(collection.pieces, kPiecesPerCollection) << collection.id;
        // The reward is text of the form kind:amount; "Token:50" splits into Token and 50. The
        // colon is asserted before use, because the substr and the pointer arithmetic below rely
        // on a real position.
        const size_t colon = collection.rewards.find(':');
        ASSERT_NE(colon, std::string::npos) << collection.id;
        EXPECT_TRUE(EnumFromName<RewardType>(collection.rewards.substr(0, colon))) << collection.rewards;
        EXPECT_GT(std::atoi(collection.rewards.c_str() + colon + 1), 0) << collection.rewards;
    }
    // The chain of puzzle quests: quest n unlocks its pieces in the current picture; a claim
    // that unlocks the last piece loses the rest, and the chain waits for the picture.
    const auto& quests = *config->DailyQuestReader();
    int questNumber = 1;
    for (size_t n = 1; n < collections.size(); ++n) {  // the first picture starts unlocked
        // questNumber runs on across pictures while locked restarts at 9. With rewards of 4 pieces
        // each, locked goes 9, 5, 1, -3: three quests finish the picture, and the surplus 3 pieces
        // do not carry over to the next one.
        for (int locked = kPiecesPerCollection; locked > 0; ++questNumber) {
            auto quest = quests.GetQuest(Id("Puzze_", questNumber));
            ASSERT_NE(quest, nullptr) << "the puzzle quests run out in " << collections[n]->id;
            EXPECT_EQ(quest->difficulty, 0) << quest->id << " must not be drawn as a daily quest";
            EXPECT_TRUE(kLateTopics.count(quest->questId)) << quest->id << " counts " << quest->questId;
            EXPECT_GT(quest->questCondition, 0) << quest->id;
            // Fatal because the loop ends through the subtraction below: a reward of 0 would leave
            // locked unchanged, and a negative one would raise it.
            ASSERT_GT(quest->rewardAmount, 0) << quest->id;
            locked -= quest->rewardAmount;
        }
    }
}

TEST_F(ShippedTablesTest, DailyQuestsDrawFiveDifficultiesFromTopicsRaisedLate) {
    const auto& quests = *config->DailyQuestReader();
    for (const auto& [id, quest] : quests.dailyQuestDatas) {
        // Skips "Q_" and reads the number; rebuilding the id and comparing rejects spellings such
        // as "Q_07" or "Q_7x", which atoi alone would take for 7.
        const int topic = std::atoi(quest->questId.c_str() + 2);
        EXPECT_TRUE(quest->questId == Id("Q_", topic) && topic >= 1 && topic <= 19)
            << id << ": " << quest->questId;
        EXPECT_EQ(quest->difficulty == 0, id.rfind("Puzze_", 0) == 0) << id;
    }
    int drawn = 0;
    for (const auto& [difficulty, rows] : quests.difficultQuestDatas) {
        // Difficulty 0 holds the puzzle quests, which stay out of the daily count; the others must
        // come as 1 to 5 without a gap, so drawn ends at 5.
        if (difficulty == 0) continue;
        ++drawn;
        EXPECT_EQ(difficulty, drawn) << "difficulties run 1, 2, 3, ... in the table";
        for (const auto& quest : rows) {
            EXPECT_TRUE(kLateTopics.count(quest->questId)) << quest->id << " counts " << quest->questId;
            EXPECT_GT(quest->questCondition, 0) << quest->id;
            EXPECT_EQ(quest->rewardId, "Token") << quest->id;
            EXPECT_GT(quest->rewardAmount, 0) << quest->id;
        }
    }
    EXPECT_EQ(drawn, kDailyDifficulties);
}

TEST_F(ShippedTablesTest, AbilitiesSkinsMonstersAndOffers) {
    const auto abilities = config->PlayerAbilitiesReader()->GetAllAbilities();
    ASSERT_GE(abilities.size(), 30u);
    std::map<int, int> stepsOfType, total;
    int cost = 0;
    for (size_t n = 0; n < abilities.size(); ++n) {
        const auto& row = *abilities[n];
        EXPECT_EQ(row.levelCondition, static_cast<int>(n + 2)) << "ability steps run 2, 3, 4, ...";
        EXPECT_TRUE(EnumNameOfNumber<PlayerAbilityType>(row.id)) << "step " << row.levelCondition;
        EXPECT_TRUE(config->PlayerAbilitiesReader()->definitions.count(row.id)) << "ability " << row.id;
        // A new map entry starts at 0, so the first row of an ability must carry level 1 and its
        // next row level 2, whatever other abilities stand between them.
        EXPECT_EQ(row.abilityLevel, ++stepsOfType[row.id]) << "step " << row.levelCondition;
        EXPECT_GT(row.cost, 0);
        EXPECT_GT(row.increaseAmount, 0);
        if (row.id == static_cast<int>(PlayerAbilityType::TipIncome)) {
            EXPECT_LE(row.increaseAmount, kMaxTipStep) << "step " << row.levelCondition;
        }
        cost += row.cost;
        total[row.id] += row.increaseAmount;
    }
    const float cleanSeconds = config->NpcDefinitionReader()->GetNpcDefinitionConfig("Player")->cleanDuration;
    // The worst case has all steps bought: 150 points of cleaning speed would take 1.5 seconds off
    // the ring, and what is left must stay above 0.
    EXPECT_GT(
        cleanSeconds - kCleanSecondsPerPoint * total[static_cast<int>(PlayerAbilityType::CleaningSpeed)], 0)
        << "every cleaning-speed step bought leaves the player's cleaning ring no time";
    // The tutorial's first ability is paid with the tokens of level 2; all of them with the
    // tokens of levels and the fund, without ads, gems or luck in the daily draw.
    EXPECT_GE(Levels().config.at(2)->tokenReward, abilities[0]->cost);
    int tokens = 0;
    for (const auto& [level, row] : Levels().config) tokens += row->tokenReward;
    for (const auto& row : config->SunvaleFundConfigReader()->GetAllFundConfig())
        for (const auto& [kind, amount] : {std::pair{row->freeRewardId, row->freeReward},
                                           {row->proRewardId, row->proReward},
                                           {row->eliteRewardId, row->eliteReward}})
            if (kind == "Token") tokens += std::atoi(amount.c_str());
    EXPECT_GE(tokens, cost);

    const auto skins = config->SkinConfigReader()->GetAllSkinConfig();
    ASSERT_EQ(skins.size(), static_cast<size_t>(kSkins));
    for (size_t n = 0; n < skins.size(); ++n) {
        EXPECT_EQ(skins[n]->id, Id("Skin_", n + 1));
        EXPECT_EQ(skins[n]->incomeBonus, 0) << skins[n]->id << ": the bonus is shown, never paid";
    }

    const auto& monsters = *config->CollectionConfigReader();
    std::vector<std::string> fighters;
    for (int n = 1; n <= kPets; ++n) fighters.push_back(TwoDigitId("Pet_", n));
    for (int n = 0; n < kBosses; ++n) fighters.push_back(TwoDigitId("Boss_", n));
    for (const std::string& id : fighters) {
        ASSERT_TRUE(monsters.configs.count(id)) << id;
        const auto& row = *monsters.configs.at(id);
        // Plain hits are floored in the battle comparison below, so an atk under 1 would become 0
        // and could not bring anyone down.
        EXPECT_TRUE(row.hp > 0 && row.atk >= 1 && row.hpMultiplier >= 0 && row.attackMultiplier >= 0) << id;
        EXPECT_FALSE(row.attackId.empty() || row.chargeId.empty() || row.skillId.empty()) << id;
    }
    // The first battle: the first pet at level 1 outlasts the first boss at level 1 even
    // trading plain hits at the same pace; a tapping player hits faster still.
    const auto& pet = *monsters.configs.at("Pet_01");
    const auto& boss = *monsters.configs.at("Boss_00");
    // Counts the hits each side needs: with hp 100 and atk 12.7 a hit takes 12, and 100 / 12
    // rounds up to 9 hits. The pet must need strictly fewer than the boss, so a tie fails.
    EXPECT_LT(std::ceil(boss.hp / std::floor(pet.atk)), std::ceil(pet.hp / std::floor(boss.atk)));

    ASSERT_NE(config->OfflineEarningConfig()->GetDefaultConfig(), nullptr);
    EXPECT_GT(config->OfflineEarningConfig()->GetDefaultConfig()->maxTimeEarning, 0);
    ASSERT_NE(config->TokenOfferConfig()->GetDefaultConfig(), nullptr);
    EXPECT_GT(config->TokenOfferConfig()->GetDefaultConfig()->gemCost, 0);
}

TEST_F(ShippedTablesTest, BoostersOfEveryTypeWithTheNamesTheGameReports) {
    std::set<int> types;
    bool vipFromSecondArea = false;
    for (const auto& row : config->BoosterRemoteLoader()->itemsConfig()) {
        types.insert(row->type);
        if (row->type == kCashBoosterType) {
            EXPECT_TRUE(kCashBoosters.count(row->nameBooster)) << row->nameBooster;
        }
        if (row->type == kVipBoosterType && row->unlockCondition == "AREA_2") vipFromSecondArea = true;
        EXPECT_GE(row->timeDuration, 0) << row->nameBooster;
        EXPECT_GT(row->timeCooldownSpawn, 0) << row->nameBooster;
        EXPECT_GT(row->timeCooldownDespawn, 0) << row->nameBooster;
        EXPECT_FALSE(row->title.empty()) << row->nameBooster;
    }
    EXPECT_EQ(types.size(), static_cast<size_t>(kBoosterTypes));
    EXPECT_EQ(*types.begin(), 1);
    EXPECT_TRUE(vipFromSecondArea) << "the VIP spawner starts from the rows of AREA_2";
    // The row's type is matched as part of an id: "WC" finds WC_1 to WC_7. At least one match must
    // be able to reach the row's level, or no object could earn by that row.
    for (const IncomeRequestConfig& row : config->IncomeRemoteLoader()->itemsConfig)
        EXPECT_TRUE(std::any_of(inn.begin(), inn.end(),
                                [&](const Purchase& p) {
                                    return p.id.find(row.type) != std::string::npos &&
                                           TopLevelOf(p.id) >= row.level;
                                }))
            << "Income row " << row.type << " " << row.level;
}

TEST_F(ShippedTablesTest, EveryOrderOfBuyingFinishesTheWholeInn) {
    for (const auto& [order, run] : EveryOrder()) {
        std::string left;
        for (const std::string& what : run.unfinished) left += " " + what;
        const int reached = run.history.empty() ? 1 : run.history.back().playerLevel;
        EXPECT_TRUE(run.unfinished.empty())
            << order << " gets stuck at player level " << reached << "; still to buy:" << left;
        EXPECT_EQ(reached, static_cast<int>(Levels().config.size())) << order << " ends below the top level";
    }
}

TEST_F(ShippedTablesTest, EveryOrderOfBuyingUnlocksInTheTutorialsOrder) {
    // (id, level) a must come before (id, level) b in every game.
    const std::pair<std::pair<const char*, int>, std::pair<const char*, int>> firstUnlocks[] = {
        {{"Room_2", 1}, {"Room_3", 1}},    {{"Room_3", 1}, {"NPC_1", 1}},     {{"NPC_1", 1}, {"WC_1", 1}},
        {{"WC_1", 1}, {"Storage_1", 1}},   {{"Storage_1", 1}, {"Room_2", 2}}, {{"Room_2", 2}, {"AREA_2", 1}},
        {{"AREA_2", 1}, {"Room_4", 1}},    {{"Room_4", 1}, {"Room_7", 1}},    {{"Room_7", 1}, {"WC_3", 1}},
        {{"AREA_4", 1}, {"Parking_1", 1}},
    };
    for (const auto& [order, run] : EveryOrder()) {
        // Gives the position of a purchase in the game's history, or the history's size if it did
        // not happen; two purchases that both never happened compare equal and fail the strict
        // test. run is a structured binding, which a lambda cannot capture by name before C++20,
        // hence the named reference.
        auto when = [&history = run.history](const char* id, int level) {
            auto it = std::find_if(history.begin(), history.end(),
                                   [&](const Bought& b) { return b.id == id && b.level == level; });
            return it - history.begin();
        };
        for (const auto& [a, b] : firstUnlocks)
            EXPECT_LT(when(a.first, a.second), when(b.first, b.second))
                << order << ": " << a.first << " level " << a.second << " after " << b.first << " level "
                << b.second;
        EXPECT_EQ(run.firstUpgradesOffered, std::vector<std::string>{"Room_2"})
            << order << ": the first upgrade";
        const auto levelTwo = std::find_if(run.history.begin(), run.history.end(),
                                           [](const Bought& b) { return b.playerLevel >= 2; });
        ASSERT_NE(levelTwo, run.history.end());
        EXPECT_TRUE(levelTwo->id == "Room_2" && levelTwo->level == 2)
            << order << ": level 2 comes with " << levelTwo->id << " " << levelTwo->level;
        // Room_7 stays at level 1 until a side room has been bought after it: that purchase
        // passes the battle step, and its change finds Room_7 at level 1 for the puzzle.
        const auto sideRoomBetween =
            std::any_of(run.history.begin() + when("Room_7", 1), run.history.begin() + when("Room_7", 2),
                        [&](const Bought& b) { return byId.at(b.id)->kind == Kind::SideRoom; });
        // The searched span starts with Room_7's own first purchase, which is a guest room and
        // cannot count, and ends just before its second.
        EXPECT_TRUE(sideRoomBetween) << order << ": Room_7 reaches level 2 before any later side room";
    }
}

}  // namespace
