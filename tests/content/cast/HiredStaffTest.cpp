/*
 * Builds one member of staff for each job from its blueprint and checks the tag, the trigger body
 * and the components that job needs. The kJobs table holds the expectations, and a single loop
 * instantiates, inspects and destroys each variant in turn. The fixture registers the cast
 * templates first and the hired staff after them, and clears the shared library when a test ends.
 */
#include "content/cast/StaffRigging.h"

#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "engine/animation/AnimationService.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/staff/BackpackController.h"
#include "world/staff/CleaningStaff.h"
#include "world/staff/RoomAttendant.h"
#include "world/states/NPCCharacter.h"

using namespace content;

namespace {

struct Job {
    const char* variant;
    const char* tag;  // what the spots they serve look for
    // True exactly for the jobs whose body must carry a NavMeshAgent.
    bool walks;
};

// The booth and the ice-cream counter count anyone tagged as cleaning staff as their keeper.
constexpr Job kJobs[] = {
    {"Attendant", RoomAttendant::kTag, true}, {"Supplier", CleaningStaff::kTag, true},
    {"Receptionist", "Receptionist", false},  {"Parking", CleaningStaff::kTag, false},
    {"IceCream", CleaningStaff::kTag, false},
};

class HiredStaffTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CastTemplates::RegisterAll();
        RegisterHiredStaffTemplates();
    }
    void TearDown() override { engine::BlueprintLibrary::Clear(); }

    engine::World world;
    engine::AnimationService& animation = world.AddService<engine::AnimationService>();
};

TEST_F(HiredStaffTest, EveryJobHasABodyTheSpotsSeeWithItsTagAndTheWorkOfItsJob) {
    for (const Job& job : kJobs) {
        SCOPED_TRACE(job.variant);
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(HiredStaffTemplate(job.variant));
        ASSERT_NE(blueprint, nullptr);
        engine::GameObject* staff = world.Instantiate(*blueprint);
        ASSERT_NE(staff, nullptr);
        EXPECT_EQ(staff->tag(), job.tag);
        auto* body = staff->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isTrigger());
        // Comparing the two booleans checks both directions: an Attendant without an agent fails,
        // and so does a Receptionist with one. The job components below are checked in the same
        // way.
        EXPECT_EQ(staff->GetComponent<engine::NavMeshAgent>() != nullptr, job.walks);
        EXPECT_NE(staff->GetComponent<NPCCharacter>(), nullptr);
        // As a std::string, == compares the text; on the raw const char* it would compare
        // addresses.
        const std::string variant = job.variant;
        EXPECT_EQ(staff->GetComponent<RoomAttendant>() != nullptr, variant == "Attendant");
        EXPECT_EQ(staff->GetComponent<CleaningStaff>() != nullptr, variant == "Supplier");
        if (variant == "Supplier") {
            // The backpack may sit on a child object, so the search goes below the root.
            auto* backpack = staff->GetComponentInChildren<BackpackController>();
            ASSERT_NE(backpack, nullptr);
            EXPECT_GT(backpack->GetMaxAmount(), 1) << "a supplier carries rolls for more than one stall";
        }
        world.DestroyImmediate(staff);
    }
}

}  // namespace
