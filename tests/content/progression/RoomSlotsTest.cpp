/*
 * Checks that a room slot shows what the save says: a construction site at level 0, otherwise the
 * interior for the saved level and look. Each row writes its records first, adds the slot, runs
 * some frames and then looks at which children are active.
 */
#include <gtest/gtest.h>

#include "content/progression/RoomSlots.h"
#include "content/props/InteriorLook.h"
#include "content/props/PropCatalog.h"
#include "world/progression/ProgressionFixture.h"
#include "world/rooms/RoomDecorator.h"

namespace {

class RoomSlotsTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        content::PropCatalog::Register();
        content::RegisterRoomSlotTemplates();
    }
    // Returns the first active interior directly under a decorator, or null if there is none.
    // Inactive interiors are skipped, so one that is merely hidden does not count as shown.
    engine::GameObject* ShownInterior(engine::GameObject& slot) {
        for (auto* decorator : slot.GetComponentsInChildren<RoomDecorator>())
            for (engine::Transform* child : decorator->transform().children())
                if (child->gameObject().activeSelf() && child->gameObject().name().starts_with("Interior_"))
                    return &child->gameObject();
        return nullptr;
    }
};

TEST_F(RoomSlotsTest, ASlotRebuildsItsRoomInTheLookSavedForItsLevel) {
    struct Row {
        int level;
        const char* saved;  // the chosen look, if any
        std::string interior;
        bool construction;
    };
    // The second argument of `Of` is the look's index: 0 when nothing is saved, 1 for `Normal02`
    // and 2 for `SpecialAds`.
    const Row rows[] = {
        {0, nullptr, "", true},
        {1, nullptr, "Interior_" + content::InteriorLooks::Of(1, 0).id, false},
        {2, "Normal02", "Interior_" + content::InteriorLooks::Of(2, 1).id, false},
        {3, "SpecialAds", "Interior_" + content::InteriorLooks::Of(3, 2).id, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Start(0);
        saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_2", row.level, false, 0});
        // `saved` only decides whether a look is stored; its type follows from the level, so
        // another row with a look must fit this choice.
        if (row.saved)
            saves->RoomTypeLocalData()->AddRoomType(
                "Room_2", row.level == 2 ? ItemUpgradeRoomType::Normal02 : ItemUpgradeRoomType::SpecialAds);
        engine::GameObject* rooms = world->CreateGameObject("Rooms");
        engine::GameObject& slot = content::AddRoomSlot(rooms, {.id = "Room_2", .position = {0, 0, 0}});
        Frames(0.2);
        engine::GameObject* interior = ShownInterior(slot);
        if (row.interior.empty()) {
            EXPECT_EQ(interior, nullptr) << "nothing is built on a locked slot";
        } else {
            ASSERT_NE(interior, nullptr);
            EXPECT_EQ(interior->name(), row.interior);
        }
        // The construction site must exist in every row, and only its active flag may differ.
        engine::Transform* construction = slot.transform().Find("RoomSpot/Construction");
        ASSERT_NE(construction, nullptr);
        EXPECT_EQ(construction->gameObject().activeSelf(), row.construction);
    }
}

}  // namespace
