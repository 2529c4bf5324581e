/*
 * Covers attendants, who claim the rooms listed in their table row, and cleaning staff, who load
 * up at a shelf. An attendant finds its row through the id of the slot it stands in, and a room
 * stays with whoever claims it first, so the order of the StartWork calls decides shared rooms. A
 * cleaner with an empty backpack takes the shelf as its mission, is loaded one item per ring and
 * is released when full. Claims and decisions come after delays, so the tests let time pass before
 * checking them.
 */
#include <gtest/gtest.h>

#include "core/bus/ObserverKey.h"
#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/progression/MainRoomPosition.h"
#include "world/rooms/ObjectiveLoaderDestination.h"
#include "world/rooms/RoomController.h"
#include "world/staff/BackpackController.h"
#include "world/staff/CleaningStaff.h"
#include "world/staff/RoomAttendant.h"

namespace {

class StaffTest : public WorldFixture {
  protected:
    static constexpr float kRingSeconds = 0.5f;
    static constexpr int kCapacity = 2;

    // The text replaces the whole unlock table, so only these two attendants have rows. The room
    // list is quoted because it contains commas itself. Room_2 and Room_3 each appear in one row
    // only, which shows whose claim took effect.
    void ChangeTables(std::map<std::string, std::string>& tables) override {
        // Two attendants whose rows both list Room_1.
        tables["Data/NPC_Unlock.csv"] =
            "NPC_1,Room Attendant,100,,,,\"Room_1,Room_2\",,,,Room_1,1\n"
            "NPC_3,Room Attendant,100,,,,\"Room_1,Room_3\",,,,Room_1,1\n";
    }

    // A guest room under its position, as a room slot builds it. The position's component is
    // switched off: only its id is read here.
    RoomController& AddRoom(const std::string& id) {
        engine::GameObject* slot = world->CreateGameObject(id);
        auto* position = slot->AddComponent<MainRoomPosition>();
        position->id = id;
        position->SetEnabled(false);
        return *world->CreateGameObject("Room", &slot->transform())->AddComponent<RoomController>();
    }
    // An attendant standing in its staff slot.
    RoomAttendant& AddAttendant(const std::string& slotId) {
        // The id has to match the first column of a row in the unlock table, since that is how the
        // attendant gets its room list.
        engine::GameObject* slot = world->CreateGameObject(slotId);
        auto* information = slot->AddComponent<ObjectInformationController>();
        information->id = slotId;
        engine::GameObject* who = world->CreateGameObject("Attendant", &slot->transform());
        who->SetTag(RoomAttendant::kTag);
        return *who->AddComponent<RoomAttendant>();
    }

    // The build function is empty because these tests only count the items.
    engine::Blueprint roll{"Roll", [](engine::GameObject&) {}};
};

TEST_F(StaffTest, ARoomIsServedOnlyByTheFirstAttendantThatClaimsItAlsoWhenBuiltLater) {
    RoomController& first = AddRoom("Room_1");
    RoomController& other = AddRoom("Room_2");
    RoomAttendant& npc1 = AddAttendant("NPC_1");
    RoomAttendant& npc3 = AddAttendant("NPC_3");
    // Rooms and attendants get time to start before either attendant is told to work.
    Frames(2);
    // Both list Room_1, so being started first is what gives it to NPC_1.
    npc1.StartWork();
    npc3.StartWork();
    EXPECT_TRUE(npc1.RoomControllers().empty()) << "the claim waits a second of real time";
    Seconds(RoomAttendant::kStartDelaySeconds + 0.1);
    ASSERT_EQ(npc1.RoomControllers().size(), 2u);
    EXPECT_EQ(first.roomAttendant.Get(), &npc1);
    EXPECT_EQ(other.roomAttendant.Get(), &npc1);
    // Its other room, Room_3, does not exist yet, so it is left with nothing for now.
    EXPECT_TRUE(npc3.RoomControllers().empty()) << "its row lists Room_1, which is taken";

    // A room built later is claimed when it announces itself, by the attendant it belongs to.
    RoomController& late = AddRoom("Room_3");
    // StartWork is not called again: the attendant who is already at work has to pick the room up
    // from its announcement.
    Seconds(RoomAttendant::kClaimDelaySeconds + 0.1);
    EXPECT_EQ(late.roomAttendant.Get(), &npc3);
    EXPECT_EQ(npc1.RoomControllers().size(), 2u);

    // Starting again (a level-up) claims nothing twice.
    npc1.StartWork();
    Seconds(RoomAttendant::kStartDelaySeconds + 0.1);
    EXPECT_EQ(npc1.RoomControllers().size(), 2u);
}

TEST_F(StaffTest, TheShelfLoadsOneCleaningStaffMemberToFullAndSendsItOn) {
    engine::GameObject* shelfObject = world->CreateGameObject("Shelf");
    // Kept inactive until zone, ring and item are set, so the shelf never becomes active half
    // wired.
    shelfObject->SetActive(false);
    auto* shelf = shelfObject->AddComponent<ObjectiveLoaderDestination>();
    shelf->loaderPosition =
        world->CreateGameObject("Zone", &shelfObject->transform())->AddComponent<ObjectiveLoaderPosition>();
    shelf->progressController = world->CreateGameObject("Ring", &shelfObject->transform())
                                    ->AddComponent<ObjectiveLoaderProgressController>();
    shelf->progressController->effectTime = kRingSeconds;
    shelf->objectiveObject = &roll;
    shelfObject->SetActive(true);

    // Makes a tagged body with a backpack on a child object, limited to two items.
    auto carrier = [this](const char* tag) {
        engine::GameObject* who = world->CreateGameObject(tag);
        who->SetTag(tag);
        auto* body = who->AddComponent<engine::SphereCollider>();
        world->CreateGameObject("Backpack", &who->transform())
            ->AddComponent<BackpackController>()
            ->SetMaxAmount(kCapacity);
        return body;
    };
    engine::Collider* staffBody = carrier(CleaningStaff::kTag);
    // Only this body gets the staff component. The other one merely carries the tag, which is
    // enough to try for the shelf.
    auto* staff = staffBody->gameObject().AddComponent<CleaningStaff>();
    engine::Collider* otherStaff = carrier(CleaningStaff::kTag);
    engine::Collider* player = carrier("Manager");
    Seconds(CleaningStaff::kDecideSeconds + 0.1);
    EXPECT_EQ(staff->GetMission(), shelfObject) << "an empty backpack heads for the shelf";

    shelf->loaderPosition->OnTriggerEnter(*player);
    EXPECT_EQ(shelf->npc.Get(), nullptr) << "the shelf is for staff; the player has the pick-up";
    shelf->loaderPosition->OnTriggerEnter(*staffBody);
    // The second body has the right tag, so it is turned away only because the shelf is already
    // serving someone.
    shelf->loaderPosition->OnTriggerEnter(*otherStaff);
    EXPECT_EQ(shelf->npc.Get(), staffBody) << "one staff member at a time";
    Seconds(kRingSeconds + 0.1);
    EXPECT_EQ(staff->Backpack()->Count(), 1);
    EXPECT_EQ(staff->GetMission(), shelfObject) << "still loading";
    // This waits 0.5 * 3 = 1.5 seconds although only one more item fits, so loading has to stop at
    // the limit by itself.
    Seconds(kRingSeconds * (kCapacity + 1));
    EXPECT_TRUE(staff->Backpack()->IsFull());
    EXPECT_FALSE(staff->HasMissions()) << "full: on to the stalls (none need it, so home)";
    EXPECT_EQ(shelf->npc.Get(), nullptr);
    // The second body entered while the shelf was busy and is not taken up when the first is done,
    // even though it never left the zone.
    EXPECT_TRUE(otherStaff->gameObject().GetComponentInChildren<BackpackController>()->IsEmpty());

    // A stall refilled by someone else on the way is dropped when its refill is announced.
    engine::GameObject* refill = world->CreateGameObject("FillSpot");
    staff->PushMission(refill);
    ASSERT_EQ(staff->GetMission(), refill);
    // The payload is the same object as the mission's target, which is how the staff member knows
    // its own errand is meant. No time passes before the check, so the mission has to be dropped
    // during the call.
    Observer::Instance().Notify(ObserverKey::CHANGE_STATE_SLOT, refill);
    EXPECT_FALSE(staff->HasMissions());
}

}  // namespace
