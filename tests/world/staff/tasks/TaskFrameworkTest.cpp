/*
 * These tests run the staff task framework with its real managers, rooms and workers, and replace
 * only the walking with a recorder. A room or shelf is turned dirty or put in need of filling,
 * simulated time passes until a manager offers its tasks, and the recorder shows which worker was
 * handed what. The tests then complete tasks by hand and watch how workers and rooms respond. The
 * last two work on single spots instead, from a collider stepping in, through the ring's running
 * time, to the completed task.
 */
#include <gtest/gtest.h>

#include "../../WorldFixture.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SunvaleQuestKey.h"
#include "engine/physics/BoxCollider.h"
#include "world/rooms/ObjectiveLoaderProgressController.h"
#include "world/staff/tasks/CleanLoaderDestination.h"
#include "world/staff/tasks/FillObjectiveDestination.h"
#include "world/staff/tasks/NPCWorker.h"
#include "world/staff/tasks/ZKRoomController.h"

namespace {

// Stands in for a worker's walking: records the tasks it is handed, as the clean and fill
// actions would walk to them.
class RecordingAction : public engine::Component, public IWorkerActionEvents {
  public:
    // AddWorker overwrites this before the worker is switched on, so a fill worker finds a fill
    // action from its first frame.
    NPCTaskType type = NPCTaskType::Clean;
    // Kept in the order handed out and never cleared, so the tests check the running total as well
    // as the newest entry. The same task can appear twice.
    std::vector<INPCTask*> started;
    NPCTaskType GetTaskType() const override { return type; }
    // Nothing is completed here, so a started task stays open until the test itself calls
    // Completed.
    void ActionStart(INPCTask& task) override { started.push_back(&task); }
};

class TaskFrameworkTest : public WorldFixture {
  protected:
    // Both managers exist before a test adds rooms or workers, and both run in every test,
    // including those that need only one kind of task.
    void SetUp() override {
        WorldFixture::SetUp();
        world->CreateGameObject("CleanTasks")->AddComponent<CleanObjectiveTaskManager>();
        world->CreateGameObject("FillTasks")->AddComponent<FillObjectiveTaskManager>();
    }

    // A room with `count` clean tasks, dirty unless `available`.
    ZKRoomController& AddRoom(RoomIDEnum id, int count) {
        engine::GameObject* root = world->CreateGameObject("Room");
        // The root stays inactive while it is filled, so the id, the bed and the task list are all
        // set by the time the room is switched on.
        root->SetActive(false);
        auto* room = root->AddComponent<ZKRoomController>();
        room->id = id;
        room->sleepTask = world->CreateGameObject("Bed", &root->transform())->AddComponent<ZKNPCSleepTask>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* spot = world->CreateGameObject("Mess", &root->transform());
            // The spots lie one metre apart along x: a count of 3 puts them at 0, 1 and 2.
            spot->transform().SetPosition({static_cast<float>(i), 0, 0});
            room->cleanTasks.emplace_back(spot->AddComponent<NPCCleanTask>());
        }
        root->SetActive(true);
        // The room gets one frame to start up before it is told to turn dirty.
        Frames(1);
        room->ChangeRoomToDirty();
        return *room;
    }

    // Worker is the component type under test and kind is what its action claims to handle. The
    // two are separate parameters, so a fill worker has to be given NPCTaskType::Fill explicitly.
    template <typename Worker>
    std::pair<Worker*, RecordingAction*> AddWorker(std::vector<RoomIDEnum> rooms,
                                                   NPCTaskType kind = NPCTaskType::Clean) {
        engine::GameObject* root = world->CreateGameObject("Worker");
        // The assigned rooms and the action's type are filled in while the worker is off, so it
        // never runs a frame with an empty room list.
        root->SetActive(false);
        auto* worker = root->AddComponent<Worker>();
        worker->assignedRooms = std::move(rooms);
        auto* action = world->CreateGameObject("Action", &root->transform())->AddComponent<RecordingAction>();
        action->type = kind;
        root->SetActive(true);
        Frames(1);
        return {worker, action};
    }
    // The extra 0.1 s carries the clock past the first offer instead of stopping right on it.
    void FirstOffer() { Seconds(TaskObjectiveManager::kFirstOfferSeconds + 0.1); }
};

TEST_F(TaskFrameworkTest, OnlyAnIdleWorkerOfTheRoomTakesItsListAndWalksItTaskByTask) {
    ZKRoomController& first = AddRoom(RoomIDEnum::Room_1, 3);
    ZKRoomController& second = AddRoom(RoomIDEnum::Room_2, 1);
    // No room with the id Room_3 is created, so this worker must stay idle although two dirty
    // rooms are waiting.
    auto [stranger, strangerAction] = AddWorker<NPCCleaner>({RoomIDEnum::Room_3});
    auto [cleaner, action] = AddWorker<NPCCleaner>({RoomIDEnum::Room_1, RoomIDEnum::Room_2});
    FirstOffer();
    EXPECT_TRUE(strangerAction->started.empty()) << "a room not assigned is never offered";
    EXPECT_FALSE(stranger->CheckHasTask());
    ASSERT_EQ(action->started.size(), 1u);
    EXPECT_EQ(action->started[0], first.cleanTasks[0].Get());

    // Three more offer periods pass while Room_2 is still dirty. A worker that accepted offers
    // while busy would have a second entry by now.
    Seconds(TaskObjectiveManager::kOfferEverySeconds * 3);
    EXPECT_EQ(action->started.size(), 1u) << "a busy worker ignores the other room's offers";

    // No time passes between completing a task and the next check, so the worker must be handed
    // its next task within the Completed call.
    first.cleanTasks[0]->Completed();
    ASSERT_EQ(action->started.size(), 2u);
    EXPECT_EQ(action->started[1], first.cleanTasks[1].Get());
    // The worker is on task 1 when task 2 is finished. It is handed task 1 again, which makes the
    // record 0, 1, 1.
    first.cleanTasks[2]->Completed();  // done by someone else meanwhile
    ASSERT_EQ(action->started.size(), 3u);
    EXPECT_EQ(action->started[2], first.cleanTasks[1].Get()) << "it keeps to the first open task";
    first.cleanTasks[1]->Completed();
    EXPECT_EQ(action->started.size(), 3u);
    EXPECT_FALSE(cleaner->CheckHasTask()) << "a finished list leaves the worker idle";

    // The next room comes with the next periodic offer, not at the moment the list ends, so one
    // full period has to pass.
    Seconds(TaskObjectiveManager::kOfferEverySeconds + 0.05);
    ASSERT_EQ(action->started.size(), 4u);
    EXPECT_EQ(action->started[3], second.cleanTasks[0].Get()) << "idle again, it takes the next room";
}

TEST_F(TaskFrameworkTest, ARoomIsAvailableASecondAfterAnyOfItsCleanTasksIsDone) {
    ZKRoomController& room = AddRoom(RoomIDEnum::Room_1, 3);
    EXPECT_FALSE(room.IsAvailable());
    EXPECT_FALSE(room.sleepTask->gameObject().activeSelf()) << "no bed while the room is dirty";
    // This waits longer than the whole check time with no task done, to show that the countdown
    // starts with a completed task and not with the change to dirty.
    Seconds(ZKRoomController::kCheckCleanSeconds + 0.5);
    EXPECT_FALSE(room.IsAvailable()) << "turning dirty alone does not make it ready";
    room.cleanTasks[1]->Completed();
    // The wait is split around the deadline: 0.2 s before it the bed is still hidden, and the
    // further 0.3 s ends 0.1 s after it.
    Seconds(ZKRoomController::kCheckCleanSeconds - 0.2);
    EXPECT_FALSE(room.sleepTask->gameObject().activeSelf());
    EXPECT_FALSE(room.cleanTasks[0]->CheckCompleted());
    Seconds(0.3);
    EXPECT_TRUE(room.IsAvailable());
    EXPECT_TRUE(room.sleepTask->gameObject().activeSelf());
    for (const auto& task : room.cleanTasks)
        EXPECT_TRUE(task->CheckCompleted()) << "the other messes go with it";
}

TEST_F(TaskFrameworkTest, FillTasksGoToTheFillActionOfAFillWorker) {
    engine::GameObject* root = world->CreateGameObject("Shelf");
    root->SetActive(false);
    auto* shelf = root->AddComponent<ZKActionRoomController>();
    shelf->id = RoomIDEnum::Storage_1;
    shelf->fillTasks.emplace_back(
        world->CreateGameObject("Place", &root->transform())->AddComponent<NPCFillTask>());
    root->SetActive(true);
    Frames(1);
    shelf->ChangeRoomToFill();
    auto [loader, action] = AddWorker<NPCFillLoad>({RoomIDEnum::Storage_1}, NPCTaskType::Fill);
    // This cleaner is assigned to the same room on purpose. Its empty record then shows that the
    // kind of task kept it out, not the room.
    auto [cleaner, cleanAction] = AddWorker<NPCCleaner>({RoomIDEnum::Storage_1});
    FirstOffer();
    EXPECT_EQ(shelf->fillTasks[0]->GetTaskType(), NPCTaskType::Fill);
    ASSERT_EQ(action->started.size(), 1u);
    EXPECT_TRUE(cleanAction->started.empty()) << "the clean manager does not hand out fill tasks";
}

TEST_F(TaskFrameworkTest, APlayerCleansInTheSpotsTimeLessItsBonusHoweverOftenItStepsIn) {
    saves->PlayerAbilitiesLocalData()->UnlockPassive(30);
    // With a bonus of 0 the expected time would be the plain 2 s, and the test would pass even if
    // the bonus were ignored.
    ASSERT_GT(saves->GetPlayerCleanSpeed(), 0) << "the bonus must count for the test to mean anything";
    engine::GameObject* root = world->CreateGameObject("Mess");
    root->SetActive(false);
    auto* spot = root->AddComponent<CleanLoaderDestination>();
    spot->cleanSeconds = 2;
    spot->tags = {CleanLoaderDestination::kPlayerTag};
    auto* ring = world->CreateGameObject("Ring", &root->transform())
                     ->AddComponent<ObjectiveLoaderProgressController>();
    spot->progressController = ring;
    auto* task = root->AddComponent<NPCCleanTask>();
    root->SetActive(true);
    Frames(1);
    engine::GameObject* reach = world->CreateGameObject("Reach");
    reach->SetTag(CleanLoaderDestination::kPlayerTag);
    auto* collider = reach->AddComponent<engine::BoxCollider>();

    // Worked out from the original 2 s and held at the minimum. If the speed were 0.5, the result
    // would be 1.5 s, provided the minimum is no higher.
    const float expected =
        std::max(2 - saves->GetPlayerCleanSpeed(), CleanLoaderDestination::kMinimumSeconds);
    // Stepping in three times catches a bonus taken off an already shortened time. With a speed of
    // 0.5 that would give 2, 1.5, 1 and then 0.5 s instead of a steady 1.5 s.
    for (int entry = 0; entry < 3; ++entry) {
        spot->OnLoader(*collider);
        spot->ResetLoader(*collider);
    }
    EXPECT_FLOAT_EQ(ring->effectTime, expected);
    Seconds(expected + 0.2);
    EXPECT_TRUE(task->CheckCompleted()) << "a started clean runs on after the player steps off";
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(TaskFrameworkTest, AFullFillRingCountsARefillAndCompletesItsTaskATenthOfASecondLater) {
    int refills = 0;
    std::vector<const engine::GameObject*> slots;
    const auto countRefill = Observer::Bind(this, [&refills](const Observer::Payload&) { ++refills; });
    const auto keepSlot = Observer::Bind(this, [&slots](const Observer::Payload& payload) {
        // The pointer form of any_cast gives null for a payload of another type, so such notices
        // are skipped instead of throwing.
        if (const auto* slot = std::any_cast<engine::GameObject*>(&payload)) slots.push_back(*slot);
    });
    Observer::Instance().AddObserver(SunvaleQuestKey::Q_9, countRefill);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_STATE_SLOT, keepSlot);
    engine::GameObject* root = world->CreateGameObject("Place");
    root->SetActive(false);
    auto* spot = root->AddComponent<FillObjectiveDestination>();
    spot->tags = {"Cleaning Staff"};
    auto* ring = world->CreateGameObject("Ring", &root->transform())
                     ->AddComponent<ObjectiveLoaderProgressController>();
    spot->progressController = ring;
    auto* task = root->AddComponent<NPCFillTask>();
    root->SetActive(true);
    Frames(1);
    // Set after the first frame so that the ring runs for exactly 1 s here.
    ring->effectTime = 1;
    engine::GameObject* loader = world->CreateGameObject("Loader");
    loader->SetTag("Cleaning Staff");
    spot->OnLoader(*loader->AddComponent<engine::BoxCollider>());
    // The ring is full at 1 s and the task completes at about 1.1 s. This check falls at 1.05 s,
    // between the two, and the next one at 1.15 s, after both.
    Seconds(1.05);
    EXPECT_EQ(refills, 1);
    EXPECT_FALSE(task->CheckCompleted()) << "the spot settles for a tenth of a second first";
    Seconds(0.1);
    EXPECT_TRUE(task->CheckCompleted());
    ASSERT_EQ(slots.size(), 1u);
    // The slot notice carries the spot's own root object, not the ring or the loader that filled
    // it.
    EXPECT_EQ(slots[0], root);
    Observer::Instance().RemoveObserver(SunvaleQuestKey::Q_9, countRefill);
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_STATE_SLOT, keepSlot);
}

}  // namespace
