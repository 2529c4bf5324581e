/*
 * Builds a guest room in a test world and checks what its decorator shows: the interior for the
 * saved level and variant, the mess of a dirty room and the wreck of a broken one. Each test
 * writes the saved level under "Room_1" before it builds the room, then changes the choice or the
 * broken flag and looks at the same room again.
 */
#include <gtest/gtest.h>

#include "content/props/GuestRoom.h"
#include "content/props/InteriorLook.h"
#include "content/props/PropCatalog.h"
#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "world/WorldFixture.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomDecorator.h"
#include "world/rooms/TableController.h"

namespace {

class RoomDecoratorTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::PropCatalog::Register();
    }
    // A room below its progress object, as room positions hold them.
    RoomController* Room() {
        // The id on this parent is the key that the tests save progress and room types under, so
        // the two must match.
        engine::GameObject* position = world->CreateGameObject("Room_1");
        position->AddComponent<ObjectInformationController>()->id = "Room_1";
        engine::GameObject* room = world->CreateGameObject("GuestRoom", &position->transform());
        content::BuildGuestRoom(*room, {});
        Frames(2);
        return room->GetComponent<RoomController>();
    }
    ObjectInformationLocalData& Progress() { return *saves->ObjectInformationLocalData(); }
};

TEST_F(RoomDecoratorTest, ARoomPutsBackItsSavedVariantForItsLevel) {
    Progress().ChangedObjectLevel("Room_1", 3, 0);
    saves->RoomTypeLocalData()->AddRoomType("Room_1", ItemUpgradeRoomType::Normal02);
    RoomController* room = Room();
    RoomDecorator* decorator = room->RoomDecorator();
    ASSERT_NE(decorator->roomCurrent.Get(), nullptr);
    // The saved variant reaches InteriorLooks::Of as a number: Normal02 is looked up as 1 here,
    // and SpecialAds as 2 after the upgrade.
    EXPECT_EQ(decorator->roomCurrent->name(), "Interior_" + content::InteriorLooks::Of(3, 1).id);
    // Upgrading shows and saves the new choice.
    decorator->OnUplevel(ItemUpgradeRoomType::SpecialAds, 3);
    EXPECT_EQ(decorator->roomCurrent->name(), "Interior_" + content::InteriorLooks::Of(3, 2).id);
    EXPECT_EQ(saves->RoomTypeLocalData()->GetRoomTypeData("Room_1")->GetType(),
              ItemUpgradeRoomType::SpecialAds);
    // The new look's mess is what a dirty room shows.
    decorator->OnDirtyTable();
    // The search is asked for inactive pieces too, so activeSelf decides what counts as showing.
    int dirty = 0;
    for (auto* piece : decorator->roomCurrent->GetComponentsInChildren<TrashController>(true))
        dirty += piece->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(dirty, 4);
}

TEST_F(RoomDecoratorTest, ABrokenRoomShowsItsWreckAndIsOfferedToNobody) {
    Progress().ChangedObjectLevel("Room_1", 1, 0);
    RoomController* room = Room();
    EXPECT_TRUE(room->IsAvailableRoom());
    Seconds(2.5);  // the decorator follows the broken flag from 2 s after start
    Progress().ChangeBrokenState("Room_1", true);
    Seconds(0.6);
    EXPECT_TRUE(room->RoomDecorator()->roomBroken->activeSelf());
    EXPECT_FALSE(room->IsAvailableRoom());
    // Repairing has to undo both effects on the same room: the wreck goes and the room is on offer
    // again.
    Progress().ChangeBrokenState("Room_1", false);
    Seconds(0.6);
    EXPECT_FALSE(room->RoomDecorator()->roomBroken->activeSelf());
    EXPECT_TRUE(room->IsAvailableRoom());
}

}  // namespace
