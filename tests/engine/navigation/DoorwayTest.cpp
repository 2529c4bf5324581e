#include "NavigationFixture.h"

namespace engine::testing {
namespace {

// Two rooms joined by a doorway one agent wide at (0, 0): walkers meeting in it head-on
// cannot pass side by side, so one of them has to give way. Two of equal priority used to
// stand nose to nose in it for good.
class DoorwayTest : public NavigationFixture {
  protected:
    void SetUp() override {
        Floor(0, 0, 24, 12);
        Wall(0, -3.35f, 1.0f, 5.3f);  // z -6 .. -0.7: 1.4 m open, 0.6 m of it walkable
        Wall(0, 3.35f, 1.0f, 5.3f);   // z 0.7 .. 6
        ASSERT_TRUE(navigation.Bake());
    }
};

struct Meeting {
    const char* name;
    int leftPriority, rightPriority;
    int walkersEachSide;
};

// Equal priorities are the case that jammed; staff (more important) against a guest and
// small crowds from both sides must get through as well.
const Meeting kMeetings[] = {
    {"one each, equal", 50, 50, 1},
    {"one each, staff and guest", 40, 50, 1},
    {"three each, equal", 50, 50, 3},
};

TEST_F(DoorwayTest, WalkersMeetingHeadOnInADoorwayAllGetThrough) {
    for (const Meeting& meeting : kMeetings) {
        std::vector<NavMeshAgent*> walkers;
        std::vector<Vec3> goals;
        for (int i = 0; i < meeting.walkersEachSide; ++i) {
            const float z =
                static_cast<float>(i) * 1.2f - static_cast<float>(meeting.walkersEachSide - 1) * 0.6f;
            NavMeshAgent* left = Agent(Vec3(-3 - static_cast<float>(i), 0, z));
            left->avoidancePriority = meeting.leftPriority;
            NavMeshAgent* right = Agent(Vec3(3 + static_cast<float>(i), 0, -z));
            right->avoidancePriority = meeting.rightPriority;
            walkers.push_back(left);
            goals.push_back(Vec3(8, 0, z));
            walkers.push_back(right);
            goals.push_back(Vec3(-8, 0, -z));
        }
        Frames(1);
        for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetDestination(goals[i]);
        const bool through = RunUntil(
            [&] {
                for (size_t i = 0; i < walkers.size(); ++i)
                    if (!HasArrived(*walkers[i], goals[i])) return false;
                return true;
            },
            30);
        EXPECT_TRUE(through) << meeting.name;
        for (NavMeshAgent* walker : walkers) world.Destroy(&walker->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace engine::testing
