#include "NavigationFixture.h"

namespace engine::testing {
namespace {

// Two rooms joined by a doorway too narrow for two: one walker comes out of the door as
// another goes in. Neither may wait for the other for ever; both get where they go.
class DoorwayTest : public NavigationFixture {
  protected:
    void SetUp() override {
        Floor(0, 0, 20, 12);
        Wall(0, -3.35f, 0.4f, 5.3f);  // z -6 .. -0.7
        Wall(0, 3.35f, 0.4f, 5.3f);   // z 0.7 .. 6
        ASSERT_TRUE(navigation.Bake());
    }
};

TEST_F(DoorwayTest, TwoWalkersMeetingHeadOnInADoorwayBothGetThrough) {
    for (const float offset : {0.0f, 0.3f, -0.3f}) {
        NavMeshAgent* out = Agent(Vec3(-1.5f, 0, offset));
        NavMeshAgent* in = Agent(Vec3(1.5f, 0, -offset));
        Frames(1);
        const Vec3 outGoal(7, 0, 2), inGoal(-7, 0, -2);
        out->SetDestination(outGoal);
        in->SetDestination(inGoal);
        EXPECT_TRUE(RunUntil([&] { return HasArrived(*out, outGoal) && HasArrived(*in, inGoal); }, 20))
            << "offset " << offset;
        world.Destroy(&out->gameObject());
        world.Destroy(&in->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace engine::testing
