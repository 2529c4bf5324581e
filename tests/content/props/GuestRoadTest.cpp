/*
 * Follows a guest's stay through the desk and room components: check-in, sleep, tip, mess,
 * cleaning and a special request. A test queues guests, calls the trigger handlers by hand as if a
 * body had walked in, then lets time run and reads the state of the desk, the line and the room.
 * The steps lean on each other: a guest must stand on its slot before the desk is served, and be
 * checked in before it touches the bed. Quest messages are counted by topic through the global
 * observer.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "content/props/FrontDesk.h"
#include "content/props/GuestRoom.h"
#include "content/props/PropCatalog.h"
#include "content/props/PropTestKit.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/guests/Customer.h"
#include "world/guests/FrontDeskController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/ReceptionistLoaderDestination.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/SleepObjectiveDestination.h"
#include "world/rooms/TableController.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCLayState.h"

namespace {

using content::test::FindPath;

// The desk and one room from their templates, with guests from theirs; nobody walks (there
// is no navigation mesh), so guests are put where they would have walked to.
class GuestRoadTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Registration comes first: the bill below and the guests in Queue are loaded from the
        // library by path.
        content::CastTemplates::RegisterAll();
        content::PropCatalog::Register();
        money->moneyCurrencyBlueprint = engine::BlueprintLibrary::Load("Props/Cash/Bill");
        for (const char* topic : {"Q_3", "Q_16", "Q_17"}) {
            // The callback is kept beside its topic because TearDown needs the same one to remove
            // it. It captures the topic by value, since the loop variable is gone by the time a
            // message arrives.
            counters.emplace_back(topic,
                                  Observer::Bind(this, [this, topic](const std::any&) { ++quests[topic]; }));
            Observer::Instance().AddObserver(topic, counters.back().second);
        }
        deskObject = world->CreateGameObject("FrontDesk");
        content::BuildFrontDesk(*deskObject);
        roomObject = world->CreateGameObject("GuestRoom");
        content::BuildGuestRoom(*roomObject, {});
        Frames(2);
        desk = deskObject->GetComponent<FrontDeskController>();
        room = roomObject->GetComponent<RoomController>();
        lineup = FindPath(*deskObject, "Lineup_0")->GetComponent<NPCLineupController>();
        checkIn = FindPath(*deskObject, "CheckIn_0")->GetComponent<ReceptionistLoaderDestination>();
        player = world->CreateGameObject("Player");
        player->SetTag("Manager");
        playerBody = player->AddComponent<engine::SphereCollider>();
        // Cleaning spots are touched through a child with its own tag and collider, apart from the
        // body that serves the desk.
        engine::GameObject* reach = world->CreateGameObject("Reach", &player->transform());
        reach->SetTag(CleanObjectiveDestination::kPlayerTag);
        cleanReach = reach->AddComponent<engine::SphereCollider>();
    }
    void TearDown() override {
        // The observer outlives the fixture and the callbacks write into its quest map, so they
        // must be gone before the fixture is destroyed.
        for (const auto& [topic, callback] : counters) Observer::Instance().RemoveObserver(topic, callback);
        WorldFixture::TearDown();
    }
    // Puts a new guest at the end of the line and stands it on its slot. The slot index is read
    // after joining: the second guest finds two in the list and takes position 1. The line must
    // have a position for each guest queued.
    Customer* Queue(const std::string& kind) {
        engine::GameObject* guest = world->Instantiate(*engine::BlueprintLibrary::Load("Customers/" + kind));
        Customer* customer = guest->GetComponent<Customer>();
        lineup->AddToLineup(customer, ObjectState::Move, ObjectState::Idle, 7);
        const size_t slot = lineup->lstCustomerIntoLobby.size() - 1;
        guest->transform().SetPosition(lineup->lstPositionLobby[slot]->transform().position());
        return customer;
    }
    // Adds up what the bills are worth, not how many there are: one bill of 5 gives 5. Empty cells
    // hold null and count nothing.
    int BillsOn(const CurrencyStackingController& stack) {
        int worth = 0;
        for (const auto& cell : stack.stacking)
            if (engine::GameObject* held = cell.Get()) worth += held->GetComponent<CurrencyInfo>()->amount;
        return worth;
    }
    // Only starts the check-in ring; the caller must let time pass for it to finish.
    void ServeAtDesk() { desk->receptionist->OnTriggerEnter(*playerBody); }
    engine::Collider& BodyOf(Customer& guest) { return *guest.gameObject().GetComponent<engine::Collider>(); }
    // Checks the head guest in and lays it in its bed, as its walk there would.
    Customer* CheckInAndSleep() {
        // Remember the guest now: the check-in takes it off the line, and the head is then
        // somebody else or nobody.
        Customer* guest = lineup->GetFirstCustomer();
        ServeAtDesk();
        Seconds(2);
        // The bed is touched only after the two seconds that finish the check-in, when the room
        // already holds this guest.
        room->SleepPosition()->loaderPosition->OnTriggerEnter(BodyOf(*guest));
        return guest;
    }
    CleanObjectiveDestination* Clean(int i) {
        return FindPath(*roomObject, "CleanSpots/Clean_" + std::to_string(i))
            ->GetComponent<CleanObjectiveDestination>();
    }

    engine::GameObject* deskObject = nullptr;
    engine::GameObject* roomObject = nullptr;
    engine::GameObject* player = nullptr;
    engine::SphereCollider* playerBody = nullptr;
    engine::SphereCollider* cleanReach = nullptr;
    FrontDeskController* desk = nullptr;
    RoomController* room = nullptr;
    NPCLineupController* lineup = nullptr;
    ReceptionistLoaderDestination* checkIn = nullptr;
    // A topic that was not heard reads as 0, because indexing the map creates the entry.
    std::map<std::string, int> quests;
    std::vector<std::pair<std::string, Observer::CallBackObserver>> counters;
};

TEST_F(GuestRoadTest, ServingTheDeskChecksTheHeadGuestInAndPaysTheRoomLevelsCash) {
    Customer* first = Queue("Customer_1");
    Queue("Customer_2");
    ServeAtDesk();
    EXPECT_FALSE(room->isAvailableRoom);  // reserved from the start of the ring
    // The only room is reserved, so the second guest has nowhere to go while the ring still runs.
    EXPECT_EQ(desk->CheckHasRoom(), nullptr);
    Seconds(2);
    // Stops the test here on failure, since the next line reads the first entry.
    ASSERT_EQ(room->customer.size(), 1u);
    EXPECT_EQ(room->customer[0].Get(), first);
    EXPECT_EQ(first->GetMission(), room->GetSleepPosition());
    EXPECT_EQ(lineup->GetNPCOnLineUp(), 1);
    // Level 1's check-in cash in the small tables is 10: one bill of 10.
    EXPECT_EQ(BillsOn(*desk->CurrencyStackingController()), 10);
    EXPECT_EQ(quests["Q_16"], 1);
}

TEST_F(GuestRoadTest, AGuestStillWalkingToItsSlotIsNotCheckedIn) {
    Customer* first = Queue("Customer_1");
    // Three units short of its slot, which undoes the placing done by Queue.
    first->transform().SetPosition(lineup->lstPositionLobby[0]->transform().position() +
                                   engine::Vec3(0, 0, -3));
    ServeAtDesk();
    Seconds(2);
    EXPECT_TRUE(room->customer.empty());
    EXPECT_TRUE(room->isAvailableRoom);
}

TEST_F(GuestRoadTest, LeavingTheDeskDuringACheckInLetsItFinish) {
    Queue("Customer_1");
    ServeAtDesk();
    // The player leaves before any time has passed, so the whole ring runs with nobody at the
    // desk.
    desk->receptionist->OnTriggerExit(*playerBody);
    Seconds(2);
    EXPECT_EQ(room->customer.size(), 1u);
    EXPECT_FALSE(desk->hasReception);
}

TEST_F(GuestRoadTest, ACheckInWithNobodyLeftInLineGivesTheRoomBack) {
    Queue("Customer_1");
    ServeAtDesk();
    // The room was reserved when the ring started. If the empty line did not release it, it would
    // stay taken with no guest inside.
    lineup->lstCustomerIntoLobby.clear();  // the guest went away meanwhile
    Seconds(2);
    EXPECT_TRUE(room->customer.empty());
    EXPECT_TRUE(room->isAvailableRoom);
}

TEST_F(GuestRoadTest, TheGuestSleepsTipsItsRowOntoTheRoomStackAndTheStayEndsDirty) {
    Queue("Customer_2");  // tips 6 in the small tables: one bill of 5
    Customer* guest = CheckInAndSleep();
    EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Lay);
    // The tip is down and the bed spot hidden by now, while the stay itself still runs.
    Seconds(4.2);
    EXPECT_EQ(BillsOn(*room->CurrencyStackingController()), 5);
    EXPECT_FALSE(room->SleepPosition()->gameObject().activeSelf());
    // Room_level row 1 keeps the guest 4 s more (real time) before the stay ends.
    Seconds(4.5);
    EXPECT_TRUE(room->customer.empty());
    EXPECT_TRUE(room->roomSign->activeSelf());
    // The dirty spots are looked at a little after the sign, as they need not appear in the same
    // moment.
    Seconds(1.2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Clean(i)->gameObject().activeSelf()) << i;
    EXPECT_FALSE(Clean(3)->gameObject().activeSelf());  // a level-1 room skips its last spot
    // ... and the mess of that spot stays tidy, so nothing is left that nobody can clean.
    auto pieces = roomObject->GetComponentsInChildren<TrashController>(true);
    for (TrashController* piece : pieces)
        EXPECT_EQ(piece->gameObject().activeSelf(), piece->typeTrash != CleanType::FourthPos);
    Seconds(1.5);
    EXPECT_TRUE(guest->isMoveOut);
}

TEST_F(GuestRoadTest, AnotherGuestTouchingTheBedIsSentAway) {
    Queue("Customer_1");
    // Second in line, so CheckInAndSleep takes the other guest and this one does not belong to the
    // room.
    Customer* stranger = Queue("Customer_2");
    CheckInAndSleep();
    room->SleepPosition()->loaderPosition->OnTriggerEnter(BodyOf(*stranger));
    EXPECT_TRUE(stranger->isMoveOut);
}

TEST_F(GuestRoadTest, CleaningEverySpotFreesTheRoomAndCountsEachQuestOnce) {
    Queue("Customer_1");
    CheckInAndSleep();
    // Covers the waits of the sleeping test up to its dirty spots: 4.2 + 4.5 + 1.2 = 9.9 seconds.
    Seconds(10);
    ASSERT_TRUE(room->roomSign->activeSelf());
    for (int i = 0; i < 3; ++i) {
        Clean(i)->loaderPosition->OnTriggerEnter(*cleanReach);
        Clean(i)->loaderPosition->OnTriggerExit(*cleanReach);  // stepping off: the clean goes on
        // Each spot gets time to finish before the next is touched, so the three cleans do not
        // overlap.
        Seconds(1.8);
        EXPECT_FALSE(Clean(i)->gameObject().activeSelf()) << i;
    }
    Seconds(0.5);
    EXPECT_TRUE(room->isAvailableRoom);
    EXPECT_FALSE(room->roomSign->activeSelf());
    EXPECT_TRUE(room->SleepPosition()->gameObject().activeSelf());
    // Three spots were cleaned but each topic was heard once: the count goes by room, not by spot.
    EXPECT_EQ(quests["Q_17"], 1);
    EXPECT_EQ(quests["Q_3"], 1);
    // The desk offers the room again, which closes the circle from check-in to check-in.
    EXPECT_EQ(desk->CheckHasRoom(), room);
}

TEST_F(GuestRoadTest, AGuestAskingForSomethingWearsItsAskingLookAndItsEndNamesTheRunningKind) {
    auto* requests = world->CreateGameObject("Requests")->AddComponent<SpecialRequestManager>();
    // With a single entry in the pool the picked request is certain to be SP_3.
    requests->specialRequestPool = {"SP_3"};
    Frames(1);
    // Set after the frame, so nothing the manager does in that frame can overwrite it.
    requests->hasSpecialRequest = false;
    std::vector<SpecialRequestEnum> ended;
    const auto listener = Observer::Bind(this, [&ended](const std::any& p) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing.
        if (const auto* type = std::any_cast<SpecialRequestEnum>(&p)) ended.push_back(*type);
    });
    Observer::Instance().AddObserver(ObserverKey::COMPLETED_SPECIAL_REQUEST, listener);
    Queue("Customer_1");
    Customer* guest = lineup->GetFirstCustomer();
    // The guest keeps a pointer to this local blueprint, so it has to live until the last use of
    // the guest below.
    engine::Blueprint bubble{"Bubble", [](engine::GameObject&) {}};
    guest->specialRequestController = &bubble;
    engine::Transform& model =
        guest->gameObject().GetComponentInChildren<NPCLayState>(true)->rootModelPlace->transform();
    // The id is kept rather than the pointer, because the old model may be gone when the two are
    // compared.
    const engine::ObjectId before = model.GetChild(0)->gameObject().Id();
    CheckInAndSleep();
    ASSERT_TRUE(requests->HasSpecialRequest());
    EXPECT_EQ(requests->CurrentSpecialRequest(), "SP_3");
    EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Waving);
    // Still one child: the asking look replaces the lying model and is not added beside it.
    ASSERT_EQ(model.childCount(), 1u);
    EXPECT_NE(model.GetChild(0)->gameObject().Id(), before) << "the lying model changes to its asking look";
    guest->HideSpecialRequest();
    EXPECT_EQ(ended, std::vector<SpecialRequestEnum>{SpecialRequestEnum::SP_3});
    EXPECT_FALSE(guest->specialRequest->activeSelf());
    // Once the pause has begun no kind runs: the bubble goes without a word.
    requests->ChangeSpecialRequest();
    guest->HideSpecialRequest();
    EXPECT_EQ(ended.size(), 1u);
    // The listener writes to a local vector, so it must be removed before the test returns.
    Observer::Instance().RemoveObserver(ObserverKey::COMPLETED_SPECIAL_REQUEST, listener);
}

TEST_F(GuestRoadTest, OnSleepLaysTheRoomsGuestDownAgainAfterAWhile) {
    Queue("Customer_1");
    Customer* guest = CheckInAndSleep();
    SleepObjectiveDestination* bed = room->SleepPosition();
    // Undo by hand what lying down had set up, so that OnSleep has something to restore.
    bed->gameObject().SetActive(false);
    guest->CharacterState()->ChangeState(ObjectState::Idle);
    bed->OnSleep();
    // Hidden after 2 seconds and shown after 3, so the wait ends somewhere between the two.
    Seconds(2);
    EXPECT_FALSE(bed->gameObject().activeSelf());
    Seconds(1);
    EXPECT_TRUE(bed->gameObject().activeSelf());
    EXPECT_EQ(guest->CharacterState()->CurrentState(), ObjectState::Lay);
    EXPECT_GT(bed->ProgressController()->FillAmount(), 0);
}

}  // namespace
