/*
 * Covers two consumers of observer topics: the milestone system, which stores the latest count for
 * each objective, and the passive upgrade panel, which advances a bar as passives are unlocked.
 * Messages go through the global observer exactly as a sender would post them, with payloads that
 * may be a number, a string or empty. Since that observer outlives each test's world, the tests
 * also check that listeners leave their topics when they are destroyed or set up again.
 */
#include <gtest/gtest.h>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/ui/LevelProgressController.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "screens/milestones/MilestoneObserverItem.h"
#include "screens/milestones/MilestoneSystem.h"
#include "screens/milestones/PassiveSpecialPresenter.h"
#include "screens/milestones/QuestObjectiveKey.h"

namespace {

using engine::GameObject;

class MilestonesTest : public ::testing::Test {
  protected:
    // The world member is built before this body runs, and both are done before a derived
    // fixture's constructor starts, so PassivePanelTest can create objects in its own constructor.
    MilestonesTest() { world.AddService<engine::TweenService>(); }
    void Frame() { world.Frame(1.0 / 60); }
    static void Send(const std::string& topic, const Observer::Payload& payload) {
        Observer::Instance().Notify(topic, payload);
    }
    engine::World world;
};

TEST_F(MilestonesTest, EachObjectiveKeepsItsLatestCount) {
    engine::Blueprint listener{"MilestoneListener",
                               [](GameObject& root) { root.AddComponent<MilestoneObserverItem>(); }};
    auto* system = world.CreateGameObject("Milestones")->AddComponent<MilestoneSystem>();
    // Assigned before the first frame, as the listener is expected to exist once that frame has
    // run. The system keeps a pointer to the local blueprint, so the blueprint has to stay alive
    // while the system uses it.
    system->milestoneBlueprint = &listener;
    Frame();
    EXPECT_EQ(system->allMission.size(), 34u);
    EXPECT_EQ(system->allMission.front(), "LOGIN_QUEST");
    EXPECT_EQ(system->allMission.back(), "Craft_Times");
    EXPECT_EQ(system->GetMissionObjective("Collect_Wood"), 0);
    EXPECT_EQ(system->transform().childCount(), 1u) << "the listener is made from its template";

    Send("Collect_Wood", 7);
    EXPECT_EQ(system->GetMissionObjective("Collect_Wood"), 7);
    Send("Collect_Wood", 3);
    EXPECT_EQ(system->GetMissionObjective("Collect_Wood"), 3) << "replaced, not added";
    // A count may also come as text: "12" is read as 12, while "lots" leaves the stored 12 alone.
    Send("Collect_Gold", std::string("12"));
    EXPECT_EQ(system->GetMissionObjective("Collect_Gold"), 12);
    Send("Collect_Gold", std::string("lots"));
    EXPECT_EQ(system->GetMissionObjective("Collect_Gold"), 12) << "a count that is no number changes nothing";
    // An unknown objective reads 0, the same as a known one that has had no message yet, so
    // callers can't tell the two apart by this value.
    EXPECT_EQ(system->GetMissionObjective("NoSuchObjective"), 0);

    // Destroying the system must also take its listener off every topic; one left behind would be
    // called by a later Notify on a dead object.
    world.DestroyImmediate(&system->gameObject());
    for (std::string_view key : QuestObjectiveKey::kAll)
        EXPECT_EQ(Observer::Instance().CountObservers(std::string(key)), 0u);
}

TEST_F(MilestonesTest, AListenerReadsCountsAndLeavesItsTopicWhenDestroyed) {
    auto* item = world.CreateGameObject("Listener")->AddComponent<MilestoneObserverItem>();
    item->Setup("MS_1", "Open_Chest");
    EXPECT_EQ(item->MilestoneId(), "MS_1");
    EXPECT_EQ(Observer::Instance().CountObservers("Open_Chest"), 1u);
    EXPECT_EQ(item->UpdateQuest(4), 4);
    // Text that is no number counts as a single step, unlike in the system above, where it changes
    // nothing.
    EXPECT_EQ(item->UpdateQuest(std::string("x")), 1);
    // A second Setup moves the listener: it leaves Open_Chest before it counts for Collect_Gold,
    // so a reused item doesn't hear two topics.
    item->Setup("MS_2", "Collect_Gold");
    EXPECT_EQ(Observer::Instance().CountObservers("Open_Chest"), 0u);
    world.DestroyImmediate(&item->gameObject());
    EXPECT_EQ(Observer::Instance().CountObservers("Collect_Gold"), 0u);
}

class PassivePanelTest : public MilestonesTest {
  protected:
    PassivePanelTest() {
        itemTemplate = {"PassiveItem", [](GameObject& root) { root.AddComponent<PassiveItemPresenter>(); }};
        GameObject* panel = world.CreateGameObject("Passive");
        // Kept inactive while its fields are wired, so the presenter first becomes active with its
        // blueprint, container and bar in place.
        panel->SetActive(false);
        presenter = panel->AddComponent<PassiveSpecialPresenter>();
        presenter->passiveItemBlueprint = &itemTemplate;
        GameObject* container = world.CreateGameObject("Items", &panel->transform());
        container->SetActive(false);
        presenter->passiveContainer = container;
        GameObject* barObject = world.CreateGameObject("Bar", &panel->transform());
        barObject->AddComponent<engine::Image>();
        bar = barObject->AddComponent<Base::UI::LevelProgressController>();
        bar->progressType = Base::UI::ProgressType::LOADING;
        presenter->levelProgressController = bar;
        panel->SetActive(true);
        Frame();
        bar->Initialize(10, 0, 0);
        std::vector<PassiveUpgradeConfigData> levels;
        // Levels 3 to 6 give four items, and they are also the range in which an unlock moves the
        // bar.
        for (int level = 3; level <= 6; ++level)
            levels.push_back({level, "Speed", 0.1f * level, level, 100 * level});
        presenter->Setup({1, "Speed", 0.5f, 3, 0}, levels);
    }
    // A member rather than a local, because the presenter holds its address after the constructor
    // has returned.
    engine::Blueprint itemTemplate;
    PassiveSpecialPresenter* presenter = nullptr;
    Base::UI::LevelProgressController* bar = nullptr;
};

TEST_F(PassivePanelTest, OneItemPerLevelMadeOnce) {
    ASSERT_EQ(presenter->passiveItemPresenters.size(), 4u);
    EXPECT_TRUE(presenter->passiveContainer->activeSelf());
    // Items follow the order of the configs, so index 2 is level 3 + 2 = 5.
    EXPECT_EQ(presenter->passiveItemPresenters[2]->config.level, 5);
    // A refresh must reuse the items; making them again would leave eight children.
    presenter->UpdatePassive();
    EXPECT_EQ(presenter->passiveContainer->transform().childCount(), 4u);
}

TEST_F(PassivePanelTest, OnlyUnlocksWithinTheLevelsAdvanceTheBar) {
    struct Case {
        Observer::Payload level;
        float after;
    };
    // The cases run in sequence on one bar, so each figure is a running total. 2 and 7 lie outside
    // 3 to 6 and add nothing; 3, 6 and 5 add one each, whatever their order or size; the text "4"
    // and the empty payload are ignored although 4 is in range.
    const Case cases[] = {{2, 0}, {7, 0}, {3, 1}, {6, 2}, {std::string("4"), 2}, {{}, 2}, {5, 3}};
    for (const Case& c : cases) {
        Send(ObserverKey::UNLOCK_PASSIVE, c.level);
        EXPECT_FLOAT_EQ(bar->CurrentValue(), c.after);
    }
}

TEST_F(PassivePanelTest, TheUpgradeControlMovesBesideTheItemTapped) {
    GameObject* control = world.CreateGameObject("UpgradeControl");
    control->SetActive(false);
    // The control starts at the world's root and hidden; the tap has to show it, hang it under
    // this item and place it at the fixed offset from its new parent.
    PassiveItemPresenter* item = presenter->passiveItemPresenters[1].Get();
    item->upgradePopup = control;
    item->OnClickShowUpgradeButton();
    EXPECT_TRUE(control->activeSelf());
    EXPECT_EQ(control->transform().parent(), &item->transform());
    EXPECT_EQ(control->transform().localPosition(), PassiveItemPresenter::kUpgradePopupOffset);
}

}  // namespace
