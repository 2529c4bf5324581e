/*
 * Plays one room upgrade from stepping on the pad to taking a look, and checks the popup, time
 * scale, HUD, save and experience on the way. `LookProbe` stands in for the room's visuals and
 * records each look it is asked for, so its last entry tells what the room shows. The order
 * matters: the level is saved and the special look shown before the player chooses, a preview
 * changes only the look, and taking one closes the popup and pays out.
 */
#include <gtest/gtest.h>

#include "content/progression/UpgradeRoomPopup.h"
#include "core/bus/ObserverKey.h"
#include "core/ui/PopupUI.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "screens/hud/GameplayUIController.h"
#include "world/progression/PopupUpgradeRoom.h"
#include "world/progression/ProgressionFixture.h"
#include "world/rooms/IUpLevel.h"
#include "world/rooms/RoomController.h"

namespace {

// Stands in the built room and records which look the room was asked to show.
struct LookProbe : engine::Component, IUpLevel {
    // Keeps every request in order, so `back()` is the look asked for last.
    void OnUplevel(ItemUpgradeRoomType type, int level) override { asked.emplace_back(type, level); }
    std::vector<std::pair<ItemUpgradeRoomType, int>> asked;
};

class UpgradeChoiceTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        content::RegisterUpgradeRoomPopup();
        Start(500);
        engine::GameObject* ui = world->CreateGameObject("PopupUI");
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<UI::Presenter::Base::PopupUI>();
        // Starts at level 1, so the upgrade in the test leads to level 2.
        saves->ObjectInformationLocalData()->SaveObjectInformation({"Room_2", 1, false, 0});
        saves->ObjectInformationLocalData()->SaveObjectInformation({"Storage_1", 1, false, 0});
    }
    void TearDown() override {
        // The time scale is global and the popup changes it. Resetting it here keeps later tests
        // at normal speed even if an assertion ends this one early.
        engine::Time::SetTimeScale(1);
        ProgressionFixture::TearDown();
    }
    // Looks the popup up afresh on each call and is null until one exists, so the test asserts on
    // it before calling `Option`.
    PopupUpgradeRoom* Popup() { return world->FindObjectOfType<PopupUpgradeRoom>(); }
    ItemUpgradeRoom& Option(ItemUpgradeRoomType type) {
        for (const auto& option : Popup()->optionsUpgradeRooms)
            if (option->type == type) return *option;
        // Throwing makes the test fail with a message; there is no option to return a reference
        // to.
        throw std::runtime_error("no such option");
    }
};

TEST_F(UpgradeChoiceTest, AnUpgradeHoldsTheWorldWhileTheLooksArePreviewedAndTaken) {
    MainRoomPosition& pad = AddRoomPad("Room_2");
    // Probe and `RoomController` sit on the object assigned to the pad, so the upgrade reaches
    // both through `roomAssign`.
    auto* probe = world->CreateGameObject("Room")->AddComponent<LookProbe>();
    pad.roomAssign = &probe->gameObject();
    auto* room = probe->gameObject().AddComponent<RoomController>();
    int closes = 0;
    const auto listener = Observer::Bind(this, [&closes](const Observer::Payload& p) {
        // The pointer form of `any_cast` gives null for a payload of another type instead of
        // throwing, and the name keeps other popups out of the count.
        if (const auto* name = std::any_cast<std::string>(&p); name && *name == "PopupUpgradeRoom") ++closes;
    });
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP, listener);
    // Read before the upgrade, so the check at the end measures only what this choice adds.
    const int expBefore = saves->PlayerLevelLocalData()->GetCurrentExp();
    engine::GameObject* hud = world->CreateGameObject("Hud");
    engine::GameObject* hudColumn = world->CreateGameObject("Column", &hud->transform());
    hud->AddComponent<GameplayUIController>()->gameplayUI.emplace_back(hudColumn);

    Frames(0.05);
    // Set after the first frames, so that only the upgrade can make the room available again.
    room->isAvailableRoom = false;  // dirty from its last guest
    pad.OnTriggerEnter(Body());
    // Waits out the delay after stepping on the pad and then the time it takes to fill, with 0.1
    // seconds to spare.
    Frames(UnlockObject::kEnterDelaySeconds + UnlockObject::kFillSeconds + 0.1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), PopupUpgradeRoom::kOpenTimeScale);
    EXPECT_FALSE(hudColumn->activeSelf()) << "the HUD steps aside for the choice";
    EXPECT_TRUE(room->isAvailableRoom) << "the made-over room is ready for the next guest";
    EXPECT_EQ(Record("Room_2").level, 2) << "saved before the choice";
    ASSERT_FALSE(probe->asked.empty());
    EXPECT_EQ(probe->asked.back(), std::make_pair(ItemUpgradeRoomType::SpecialAds, 2))
        << "the special look first";

    // Level 2 reads index 1 of the row: stars 3, ad stars 6, money x 2.
    struct Row {
        ItemUpgradeRoomType type;
        const char* stars;
    };
    // Both normal looks share the plain star value and only the special one gets the higher value,
    // while the money bonus is the same for all three.
    for (const Row row :
         {Row{ItemUpgradeRoomType::Normal01, "+ 3"}, Row{ItemUpgradeRoomType::Normal02, "+ 3"},
          Row{ItemUpgradeRoomType::SpecialAds, "+ 6"}}) {
        EXPECT_EQ(Option(row.type).txtBonusStar->text, row.stars);
        EXPECT_EQ(Option(row.type).txtBonusMoney->text, "x 2");
    }
    Frames(0.2);
    // A preview asks the room for another look at the same level, without closing the popup or
    // announcing that it closed.
    Option(ItemUpgradeRoomType::Normal01).OnShowOverViewRoom();
    EXPECT_EQ(probe->asked.back(), std::make_pair(ItemUpgradeRoomType::Normal01, 2));
    EXPECT_TRUE(Popup()->IsShown()) << "a preview keeps the dialog open";
    EXPECT_EQ(closes, 0);

    Option(ItemUpgradeRoomType::Normal02).OnGetRoom();
    EXPECT_EQ(probe->asked.back(), std::make_pair(ItemUpgradeRoomType::Normal02, 2));
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(hudColumn->activeSelf());
    EXPECT_EQ(closes, 1);
    // `Normal02` pays the plain 3 stars, not the 6 of the special look, and pays them once despite
    // the preview before it.
    EXPECT_EQ(saves->PlayerLevelLocalData()->GetCurrentExp(), expBefore + 3);
    // Runs on after the popup has closed, so that anything its hiding sets off later would show up
    // in the probe.
    Frames(1);
    EXPECT_EQ(probe->asked.back(), std::make_pair(ItemUpgradeRoomType::Normal02, 2))
        << "the hide's own callback carries no look and changes nothing";
    // The listener holds a reference to the local `closes`, while the observer is a shared
    // instance, so it is removed before the test returns.
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP, listener);
}

}  // namespace
