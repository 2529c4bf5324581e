/*
 * Checks the waiting line for guests and the spawner that feeds it. The line tests add guests by
 * hand and look at targets, availability and moving up, while the spawner tests let time pass and
 * count who has joined. The fixture makes a line of three slots and loads one guest template,
 * shared by Guest() and the spawner's pool. Guests stand at their slots only if a test runs frames
 * or places them there.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCCustomer.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

namespace {

class LineupAndSpawnerTest : public WorldFixture {
  protected:
    // Also the spawner's start count, so a finished spawner leaves the line exactly full.
    static constexpr int kSlots = 3;

    void SetUp() override {
        WorldFixture::SetUp();
        // Has to precede the Load below, which looks the guest template up by name.
        content::CastTemplates::RegisterAll();
        engine::GameObject* line = world->CreateGameObject("Lineup");
        lineup = line->AddComponent<NPCLineupController>();
        for (int i = 0; i < kSlots; ++i) {
            engine::GameObject* slot = world->CreateGameObject("Slot", &line->transform());
            // Slots lie 1.3 apart along z, at 0, -1.3 and -2.6, with the head of the line at 0.
            slot->transform().SetPosition({0, 0, -1.3f * static_cast<float>(i)});
            lineup->lstPositionLobby.emplace_back(slot);
        }
        guestTemplate = engine::BlueprintLibrary::Load("Customers/Customer_1");
    }
    Customer* Guest() { return world->Instantiate(*guestTemplate)->GetComponent<Customer>(); }
    engine::Vec3 Slot(int i) const {
        return lineup->lstPositionLobby[static_cast<size_t>(i)]->transform().position();
    }
    // Activation comes last, so the spawner starts with its line, pool and condition already set.
    // The condition id and level matter only when preset is false.
    SpawnNPCCustomer* Spawner(bool preset, const std::string& conditionId, int level) {
        engine::GameObject* at = world->CreateGameObject("Spawner");
        at->SetActive(false);
        auto* spawn = at->AddComponent<SpawnNPCCustomer>();
        spawn->lineupController = lineup;
        spawn->customerPool = {guestTemplate};
        spawn->isPassCondition = preset;
        spawn->conditionId = conditionId;
        spawn->conditionLevel = level;
        spawn->maxStartSpawn = kSlots;
        at->SetActive(true);
        return spawn;
    }

    NPCLineupController* lineup = nullptr;
    const engine::Blueprint* guestTemplate = nullptr;
};

TEST_F(LineupAndSpawnerTest, JoiningGuestsHeadForTheNextSlotAndTheLastSlotWhenTheLineIsLonger) {
    std::vector<Customer*> guests;
    for (int i = 0; i < kSlots + 2; ++i) {
        guests.push_back(Guest());
        lineup->AddToLineup(guests.back(), ObjectState::Move, ObjectState::Idle, 7);
    }
    // Five guests for three slots: the fourth and fifth are sent to the last slot, index 2, and
    // are not refused.
    const std::vector<int> expected{0, 1, 2, 2, 2};
    for (size_t i = 0; i < guests.size(); ++i)
        EXPECT_EQ(guests[i]->MoveController()->target, Slot(expected[i])) << i;
    EXPECT_TRUE(lineup->IsFullLineup());
    EXPECT_EQ(guests[0]->MoveController()->agent->speed, 7);
    EXPECT_EQ(guests[0]->CharacterState()->CurrentState(), ObjectState::Move);
}

TEST_F(LineupAndSpawnerTest, OnlyGuestsStandingAtTheirSlotsAreAvailable) {
    Customer* first = Guest();
    Customer* second = Guest();
    lineup->AddToLineup(first, ObjectState::Move, ObjectState::Idle, 7);
    lineup->AddToLineup(second, ObjectState::Move, ObjectState::Idle, 7);
    // The first guest is 1.1 from its slot and still counts as standing there. The second is a
    // full slot spacing of 1.3 away, on the third slot's place, and does not. The tolerance
    // therefore lies between the two, and one guest is available although two are in line.
    first->transform().SetPosition(Slot(0) + engine::Vec3(1.1f, 0, 0));
    second->transform().SetPosition(Slot(1) + engine::Vec3(0, 0, -1.3f));
    EXPECT_TRUE(lineup->IsHasNPCAvailable(1));
    EXPECT_FALSE(lineup->IsHasNPCAvailable(2));
    // Asks for more guests than the line holds.
    EXPECT_FALSE(lineup->IsHasNPCAvailable(3));
}

TEST_F(LineupAndSpawnerTest, TakingTheHeadMovesTheOthersUpAndAnnouncesTheLobby) {
    int announced = 0;
    // The callback captures a local by reference, so it is removed from the shared Observer at the
    // end; left registered, a later notice would write to a dead variable.
    auto counter = Observer::Bind(this, [&](const std::any&) { ++announced; });
    Observer::Instance().AddObserver(ObserverKey::ADD_CUSTOMER_TO_LOBBY, counter);
    std::vector<Customer*> guests;
    for (int i = 0; i < kSlots; ++i) {
        guests.push_back(Guest());
        lineup->AddToLineup(guests.back(), ObjectState::Move, ObjectState::Idle, 7);
    }
    engine::GameObject* bed = world->CreateGameObject("Bed");
    // The mission, its speed and the detachment from the line apply to the head at once, before
    // any frame runs. The others move up afterwards, which is why 0.8 s pass before their targets
    // are checked.
    std::vector<Customer*> sent = lineup->MoveToMission({NPCMissionInformation(bed, 5.5f)});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], guests[0]);
    EXPECT_EQ(guests[0]->GetMission(), bed);
    EXPECT_EQ(guests[0]->MoveController()->agent->speed, 5.5f);
    EXPECT_EQ(guests[0]->transform().parent(), nullptr);
    Seconds(0.8);
    EXPECT_EQ(guests[1]->MoveController()->target, Slot(0));
    EXPECT_EQ(guests[2]->MoveController()->target, Slot(1));
    // One departure gives one notice, although two guests moved up.
    EXPECT_EQ(announced, 1);
    Observer::Instance().RemoveObserver(ObserverKey::ADD_CUSTOMER_TO_LOBBY, counter);
}

TEST_F(LineupAndSpawnerTest, APresetSpawnerFillsItsLineAndStopsAtItsCount) {
    Spawner(true, "", 0);
    Seconds(0.9);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 0);  // the timed spawns begin a second later, real time
    // By 3.9 s all three guests have come, so they follow one another far faster than cars do. The
    // further 4 s would show a fourth.
    Seconds(3);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), kSlots);
    Seconds(4);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), kSlots);
    // Each guest's object is named by its row in the guest list.
    EXPECT_EQ(lineup->GetFirstCustomer()->gameObject().name(), "Customer_1");
}

TEST_F(LineupAndSpawnerTest, ALockedSpawnerWaitsForItsConditionObject) {
    Spawner(false, "Room_9", 1);
    // As long as a preset spawner needs to fill the line, so an empty line here means that the
    // spawner is locked and not merely slow.
    Seconds(4);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 0);
    saves->ObjectInformationLocalData()->ChangedObjectLevel("Room_9", 1, 0);
    // The level is saved first, so the spawner finds its condition met when the notice arrives.
    Observer::Instance().Notify(ObserverKey::CHANGE_OBJECT_INFORMATION, std::string("Room_9"));
    Seconds(5);
    EXPECT_EQ(lineup->GetNPCOnLineUp(), kSlots);
}

}  // namespace
