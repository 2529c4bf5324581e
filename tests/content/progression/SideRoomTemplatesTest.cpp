/*
 * Builds a car park and an ice cream stand as bought side rooms and checks that their parts are
 * wired to each other. The fixture registers the templates and starts the scene; `Bought` then
 * saves the purchase, adds the slot and runs frames until the room can be inspected. The tests
 * look up components below the slot and compare their references, and use `LocalZ` to check that
 * spawners lie out by the road.
 */
#include <gtest/gtest.h>

#include "content/cast/CastTemplates.h"
#include "content/progression/RoomSlots.h"
#include "content/progression/SideRoomTemplates.h"
#include "content/props/PropCatalog.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/guests/Customer.h"
#include "world/guests/IceCreamController.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/SpawnNPCController.h"
#include "world/guests/SpawnPasserbyCustomer.h"
#include "world/progression/ProgressionFixture.h"
#include "world/rooms/CustomerLoaderPosition.h"
#include "world/rooms/ParkingLoaderDestination.h"

namespace {

// Where the road lies from a side room's middle: 10 m out along its -z.
constexpr float kRoadSideZ = -8;

class SideRoomTemplatesTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Adds a row for the stand to the fixture's table, keeping the rows already there. It is
        // in place before `Start`, as are the templates.
        tables["Data/Other_Room_Unlock.csv"] += "IceCream_1,NPC_5,1,500,6,0,20,2.5,Down\n";
        content::CastTemplates::RegisterAll();
        content::PropCatalog::Register();
        content::RegisterSideRoomTemplates();
        Start(0);
    }
    // A slot for `id` that was bought before the scene started, with its room built.
    engine::GameObject& Bought(const std::string& id, const char* room) {
        // Saved before the slot is added, so the slot finds itself already bought and no purchase
        // has to be played through.
        saves->ObjectInformationLocalData()->SaveObjectInformation({id, 1, false, 0});
        engine::GameObject& slot = content::AddSideRoomSlot(nullptr, {.id = id, .room = room});
        // The room is not expected to be complete right after the call, so the world runs 12
        // frames before the slot is handed back.
        for (int i = 0; i < 12; ++i) world->Frame(kFrame);
        return slot;
    }
    // Along the built room's own z, from its middle.
    static float LocalZ(const engine::GameObject& slot, const engine::GameObject& object) {
        const engine::Transform* room = slot.transform().Find("RoomSpot");
        // Measuring in the room's own space keeps the result independent of how the slot is placed
        // or turned. Without a room it gives 0, which fails the comparisons with `kRoadSideZ`
        // instead of crashing.
        return room ? room->InverseTransformPoint(object.transform().position()).z : 0;
    }
};

TEST_F(SideRoomTemplatesTest, TheBoughtCarParkHasItsBoothLineAndSpawnerWired) {
    engine::GameObject& slot = Bought("Parking_1", content::kParkingTemplate);
    auto* booth = slot.GetComponentInChildren<ParkingLoaderDestination>();
    ASSERT_NE(booth, nullptr);
    EXPECT_TRUE(booth->barrier);
    EXPECT_TRUE(booth->endCarMove);
    EXPECT_TRUE(booth->currencyStackingController);
    EXPECT_TRUE(booth->loaderPosition);
    EXPECT_TRUE(booth->progressController);
    // Asserted rather than expected, because the next lines reach through this reference.
    ASSERT_TRUE(booth->lineupController);
    EXPECT_EQ(booth->lineupController->lstPositionLobby.size(), 5u);
    EXPECT_EQ(booth->progressController->effectTime, 2.0f);  // the row's interactDuration

    auto* spawner = slot.GetComponentInChildren<SpawnNPCController>();
    ASSERT_NE(spawner, nullptr);
    // Booth and spawner must share one line, or cars would queue where the booth does not look.
    EXPECT_EQ(spawner->lineupController.Get(), booth->lineupController.Get());
    EXPECT_EQ(spawner->conditionId, "Parking_1");
    EXPECT_LT(LocalZ(slot, spawner->gameObject()), kRoadSideZ);
    // An empty pool would let the loop below pass without checking a single car.
    ASSERT_FALSE(spawner->customerPool.empty());
    for (const engine::Blueprint* car : spawner->customerPool) {
        // The pool holds blueprints, so each is instantiated to see the components and the tag its
        // object really gets.
        engine::GameObject* made = world->Instantiate(*car);
        EXPECT_NE(made->GetComponent<Customer>(), nullptr) << car->name;
        EXPECT_NE(made->GetComponent<engine::NavMeshAgent>(), nullptr) << car->name;
        EXPECT_TRUE(made->CompareTag("Car")) << car->name;
    }
}

TEST_F(SideRoomTemplatesTest, TheBoughtStandHasItsCounterServerLineAndPassersBy) {
    engine::GameObject& slot = Bought("IceCream_1", content::kIceCreamTemplate);
    auto* stand = slot.GetComponentInChildren<IceCreamController>();
    auto* counter = slot.GetComponentInChildren<CustomerLoaderPosition>();
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(counter, nullptr);
    // Compares the objects themselves: the place where the stand expects its customer must be the
    // counter's own loading spot, not another one nearby.
    EXPECT_EQ(stand->customerPosition.Get(), counter->loaderPosition.Get());
    EXPECT_TRUE(stand->currencyStackingController);
    EXPECT_TRUE(counter->staffPosition);
    EXPECT_TRUE(counter->progressController);
    EXPECT_NE(counter->iceCreamObj, nullptr);
    ASSERT_TRUE(stand->lineupController);
    // The guest at the head of the line waits outside the counter's zone.
    const engine::Vec3 head = stand->lineupController->lstPositionLobby[0]->transform().position();
    // Index 0 is the head of the line. It must be more than 1.2 from the loading spot, so a guest
    // who is only waiting does not already stand in the counter's zone.
    EXPECT_GT(glm::length(head - counter->loaderPosition->transform().position()), 1.2f);

    auto* spawner = slot.GetComponentInChildren<SpawnPasserbyCustomer>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->lineupController.Get(), stand->lineupController.Get());
    EXPECT_FALSE(spawner->customerPool.empty());
    ASSERT_TRUE(spawner->exitPoint);
    // Passers-by must both appear and leave out by the road, so the spawner and its exit point are
    // held to the same limit.
    EXPECT_LT(LocalZ(slot, spawner->gameObject()), kRoadSideZ);
    EXPECT_LT(LocalZ(slot, *spawner->exitPoint), kRoadSideZ);
}

}  // namespace
