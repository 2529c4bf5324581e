/*
 * Drives a timed trigger spot and the mission queue of an NPC by calling the zone's trigger
 * handlers directly and letting simulated time pass, so no collider has to move. Entering makes an
 * admitted collider the served one, time fills the ring, and a full ring runs the end action, pops
 * the served NPC's mission and hides the spot. The last test needs no spot and checks the queue in
 * a bare world.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "world/WorldFixture.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/states/NPCMission.h"

namespace {

// Records its missions' progress; it never walks.
struct Errands : NPCMission {
    // Counting the calls is enough to show when the queue starts a mission or moves on to the
    // next.
    void NextMission() override { ++nexts; }
    int nexts = 0;
};

class TimingObjectiveDestinationTest : public WorldFixture {
  protected:
    // The root stays inactive while its parts are wired, so the spot first becomes active with
    // zone, ring and end action in place.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* root = world->CreateGameObject("Spot");
        root->SetActive(false);
        spot = root->AddComponent<TimingObjectiveDestination>();
        engine::GameObject* zone = world->CreateGameObject("Zone", &root->transform());
        spot->loaderPosition = zone->AddComponent<ObjectiveLoaderPosition>();
        engine::GameObject* ring = world->CreateGameObject("Ring", &root->transform());
        spot->progressController = ring->AddComponent<ObjectiveLoaderProgressController>();
        spot->progressController->effectTime = 1;
        spot->SetEndLoaderAction([this] { ++ended; });
        root->SetActive(true);
        Frames(1);
    }
    // Asking for errands overwrites the fixture's pointer, so it refers to the latest visitor made
    // that way and stays null if there was none.
    engine::Collider& Visitor(const std::string& tag, bool withErrands = false) {
        engine::GameObject* who = world->CreateGameObject(tag);
        who->SetTag(tag);
        if (withErrands) errands = who->AddComponent<Errands>();
        return *who->AddComponent<engine::SphereCollider>();
    }
    void Enter(engine::Collider& who) { spot->loaderPosition->OnTriggerEnter(who); }
    void Leave(engine::Collider& who) { spot->loaderPosition->OnTriggerExit(who); }
    float Fill() const { return spot->progressController->FillAmount(); }

    TimingObjectiveDestination* spot = nullptr;
    Errands* errands = nullptr;
    int ended = 0;
};

TEST_F(TimingObjectiveDestinationTest, TheTagListDecidesWhoIsServed) {
    struct Case {
        std::vector<std::string> tags;
        std::string visitor;
        bool served;
    };
    // An empty list admits any tag. Otherwise the visitor's tag must be in the list, at any place:
    // Manager is served from the second one.
    for (const Case& row : {Case{{}, "Anyone", true}, Case{{"Customer", "Manager"}, "Manager", true},
                            Case{{"Customer"}, "Manager", false}}) {
        spot->tags = row.tags;
        // Cleared so that each row starts with nobody served instead of the collider left by the
        // row before.
        spot->npc = nullptr;
        engine::Collider& who = Visitor(row.visitor);
        Enter(who);
        EXPECT_EQ(spot->npc.Get() == &who, row.served) << row.visitor;
    }
}

TEST_F(TimingObjectiveDestinationTest, LeavingRewindsAndOnlyTheServedColliderCanStopTheRing) {
    engine::Collider& first = Visitor("A");
    engine::Collider& second = Visitor("B");
    Enter(first);
    Seconds(0.5);
    EXPECT_GT(Fill(), 0.3f);
    Leave(first);
    EXPECT_FLOAT_EQ(Fill(), 0);
    Enter(first);
    Seconds(0.4);
    Enter(second);  // takes over from where the ring stands
    EXPECT_EQ(spot->npc.Get(), &second);
    Leave(first);  // no longer the one served: nothing happens
    // Longer than a whole one-second ring, so reaching the end shows that the first collider's
    // exit did not stop the second one's service.
    Seconds(1.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(spot->gameObject().activeSelf());
}

TEST_F(TimingObjectiveDestinationTest, TheEndPopsTheServedNpcsMissionEmptiesTheRingAndHidesTheSpot) {
    engine::Collider& guest = Visitor("Customer", true);
    // The same target is queued twice so that one entry must remain, which shows that the end
    // removes a single mission and not all those for this object.
    errands->PushMission(&spot->gameObject());
    errands->PushMission(&spot->gameObject());
    ASSERT_EQ(errands->missions.size(), 2u);
    Enter(guest);
    Seconds(1.2);
    EXPECT_EQ(errands->missions.size(), 1u);
    EXPECT_EQ(errands->nexts, 2);  // the first push started it, the pop moved it on
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(spot->gameObject().activeSelf());
    // The end leaves the served collider recorded, so a set npc does not mean that a ring is
    // running.
    EXPECT_EQ(spot->npc.Get(), &guest);
}

// The count of moves runs 1 after the pop on the empty queue, 2 after the first push, still 2
// after the duplicate, and 4 after two more pops. The last pop empties the queue and still counts.
TEST(NPCMissionTest, PoppingAnEmptyQueueStillMovesOnAndDuplicatesQueueTwice) {
    engine::World world;
    engine::GameObject* npc = world.CreateGameObject("Npc");
    auto* errands = npc->AddComponent<Errands>();
    engine::GameObject* target = world.CreateGameObject("Bed");
    errands->PopMission();
    EXPECT_EQ(errands->nexts, 1);
    errands->PushMission(target);
    errands->PushMission(target);
    EXPECT_EQ(errands->nexts, 2);  // only the first push starts a mission
    EXPECT_TRUE(errands->HasMission(target));
    EXPECT_EQ(errands->objectMissions.size(), 2u);
    errands->PopMission();
    errands->PopMission();
    EXPECT_FALSE(errands->HasMissions());
    EXPECT_EQ(errands->GetMission(), nullptr);
    EXPECT_EQ(errands->nexts, 4);
}

}  // namespace
