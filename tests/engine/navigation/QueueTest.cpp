#include "NavigationFixture.h"

namespace engine::testing {
namespace {

constexpr int kSlots = 10;
constexpr float kSlotSpacing = 1.0f;  // metres; 0.2 m between two agents of radius 0.4

// Two rooms joined by one 2 m doorway at (0, 0); the slots stand in a line across the
// second room, 4 m past the door, and the agents start packed in the first room.
class QueueTest : public NavigationFixture {
  protected:
    void SetUp() override {
        Floor(1, 0, 26, 12);
        Wall(0, -3.5f, 0.4f, 5);  // z -6 .. -1
        Wall(0, 3.5f, 0.4f, 5);   // z 1 .. 6
        ASSERT_TRUE(navigation.Bake());
        for (int i = 0; i < kSlots; ++i) {
            guests.push_back(
                Agent(Vec3(-8 + static_cast<float>(i % 2), 0, -4 + static_cast<float>(i / 2) * 2)));
            slots.push_back(Vec3(4, 0, -4.5f + kSlotSpacing * static_cast<float>(i)));
        }
        Frames(1);
    }
    // Sends guest i to slot order[i] and runs until all have arrived.
    bool FillSlots(const std::vector<int>& order, double seconds) {
        for (int i = 0; i < kSlots; ++i) guests[static_cast<size_t>(i)]->SetDestination(SlotOf(order, i));
        return RunUntil(
            [&] {
                for (int i = 0; i < kSlots; ++i)
                    if (!HasArrived(*guests[static_cast<size_t>(i)], SlotOf(order, i))) return false;
                return true;
            },
            seconds);
    }
    Vec3 SlotOf(const std::vector<int>& order, int guest) const {
        return slots[static_cast<size_t>(order[static_cast<size_t>(guest)])];
    }
    // Largest distance of any guest from its slot over the next `seconds`.
    float WorstDrift(const std::vector<int>& order, double seconds) {
        float worst = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) {
            world.Frame(kFrameSeconds);
            for (int i = 0; i < kSlots; ++i)
                worst = std::max(worst, FlatDistance(guests[static_cast<size_t>(i)]->transform().position(),
                                                     SlotOf(order, i)));
        }
        return worst;
    }
    std::vector<NavMeshAgent*> guests;
    std::vector<Vec3> slots;
};

// Orders that send near guests to far slots and back, so the line fills out of order.
const std::vector<std::vector<int>> kOrders = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
    {3, 8, 0, 5, 9, 1, 6, 2, 7, 4},
};

TEST_F(QueueTest, TenGuestsFillTenSlotsThroughOneDoorAndStayThere) {
    for (size_t run = 0; run < kOrders.size(); ++run) {
        const std::vector<int>& order = kOrders[run];
        ASSERT_TRUE(FillSlots(order, 30)) << "order " << run << " jammed";
        Seconds(1);
        EXPECT_LT(WorstDrift(order, 3), 0.1f) << "order " << run;
        for (int i = 0; i < kSlots; ++i)
            EXPECT_EQ(glm::length(guests[static_cast<size_t>(i)]->velocity()), 0);
    }
}

// Someone walking to a point behind the line has to get through it: it does, and the
// guests make way and step back, never near the 1.2 m at which a guest no longer counts
// as standing in its slot.
TEST_F(QueueTest, AWalkerThroughTheLineGetsByAndTheGuestsStepBack) {
    const std::vector<int>& order = kOrders[2];
    ASSERT_TRUE(FillSlots(order, 30));
    NavMeshAgent* walker = Agent(Vec3(-8, 0, 0));
    Frames(1);
    const Vec3 behind(8, 0, 0);
    walker->SetDestination(behind);
    float worst = 0;
    const bool through = RunUntil(
        [&] {
            for (int i = 0; i < kSlots; ++i)
                worst = std::max(worst, FlatDistance(guests[static_cast<size_t>(i)]->transform().position(),
                                                     SlotOf(order, i)));
            return HasArrived(*walker, behind);
        },
        20);
    EXPECT_TRUE(through);
    EXPECT_LT(worst, 0.8f);
    Seconds(2);
    EXPECT_LT(WorstDrift(order, 1), 0.1f) << "back on their slots";
}

// A line longer than its slots sends the extra guests to the last slot: the first to come
// takes it, the others wait behind without pushing anyone off.
TEST_F(QueueTest, ExtraGuestsSentToATakenSlotWaitBehindIt) {
    const std::vector<int>& order = kOrders[0];
    ASSERT_TRUE(FillSlots(order, 30));
    std::vector<NavMeshAgent*> extras;
    for (int i = 0; i < 3; ++i) extras.push_back(Agent(Vec3(-8, 0, -2 + 2.0f * static_cast<float>(i))));
    Frames(1);
    for (NavMeshAgent* extra : extras) extra->SetDestination(slots.back());
    EXPECT_LT(WorstDrift(order, 15), 0.15f);
    for (NavMeshAgent* extra : extras) {
        EXPECT_FALSE(HasArrived(*extra, slots.back()));
        EXPECT_LT(glm::length(extra->velocity()), 0.05f) << "waits still";
        EXPECT_LT(FlatDistance(extra->transform().position(), slots.back()), 3.0f) << "waits near";
    }

    // The line moves up one slot: the head leaves, each guest takes the slot before its own.
    guests[0]->SetDestination(Vec3(10, 0, -5));
    for (int slot = 1; slot < kSlots; ++slot) {
        guests[static_cast<size_t>(slot)]->SetDestination(slots[static_cast<size_t>(slot - 1)]);
        Frames(6);
    }
    int takers = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int slot = 1; slot < kSlots; ++slot)
                if (!HasArrived(*guests[static_cast<size_t>(slot)], slots[static_cast<size_t>(slot - 1)]))
                    return false;
            takers = 0;
            for (NavMeshAgent* extra : extras) takers += HasArrived(*extra, slots.back());
            return takers == 1;
        },
        20));
    EXPECT_EQ(takers, 1) << "one extra guest took the freed last slot";
}

// An agent that just stands there, with nowhere to go of its own, never frees its spot: a
// walker sent onto it stops beside it instead of waiting behind it for good.
TEST_F(QueueTest, AWalkerSentOntoAnAgentWithNowhereToGoStopsBesideIt) {
    NavMeshAgent* stander = guests[4];
    const Vec3 spot = stander->transform().position();
    NavMeshAgent* walker = Agent(Vec3(-3, 0, 4));
    Frames(1);
    const Vec3 onto = spot + Vec3(0.3f, 0, 0.2f);
    walker->SetDestination(onto);
    EXPECT_TRUE(RunUntil([&] { return HasArrived(*walker, onto); }, 10));
    EXPECT_LT(FlatDistance(stander->transform().position(), spot), 0.15f) << "not pushed off";
    EXPECT_GT(FlatDistance(walker->transform().position(), spot), 0.7f) << "beside it, not on it";
}

}  // namespace
}  // namespace engine::testing
