/*
 * Switches rooms between their two conditions by opening and closing task objects. In a guest
 * room, a completed clean task starts a delayed check, and that check may close the remaining ones
 * through ChangeRoomState.
 */
#include "world/staff/tasks/ZKRoomController.h"

#include <algorithm>

void ZKRoomController::Start() {
    if (ZKNPCSleepTask* bed = sleepTask.Get()) bed->SetupTask(id);
    for (const auto& task : cleanTasks) {
        if (!task) continue;
        // SetupTask comes first so that a manager's listener precedes the room's, and workers hear
        // of a change before the room reacts.
        task->SetupTask(id);
        task->AddUpdateStateAction([this](INPCTask& changed) { UpdateCleanTaskState(changed); });
    }
}

void ZKRoomController::UpdateCleanTaskState(INPCTask& task) {
    if (!task.CheckCompleted()) return;  // the room turning dirty opens them all
    // Each completion schedules its own check. With three messes and one done, the check closes
    // the other two, which schedule two more checks; these change nothing if the room stays clean.
    // A room dirtied again within the second has every task open, so the check does nothing.
    DelayedCall(kCheckCleanSeconds, [this] { CheckCleanTasks(); });
}

void ZKRoomController::CheckCleanTasks() {
    // One finished mess makes the whole room ready again; the others are cleared with it.
    const bool anyDone =
        std::any_of(cleanTasks.begin(), cleanTasks.end(),
                    [](const engine::Ref<NPCCleanTask>& task) { return task && task->CheckCompleted(); });
    if (anyDone) ChangeRoomState(true);
}

void ZKRoomController::ChangeRoomState(bool isAvailable) {
    if (ZKNPCSleepTask* bed = sleepTask.Get()) bed->ChangeState(isAvailable);
    for (const auto& task : cleanTasks)
        if (task) task->ChangeState(!isAvailable);
}

bool ZKRoomController::IsAvailable() const {
    if (const ZKNPCSleepTask* bed = sleepTask.Get()) return !bed->CheckCompleted();
    // A room with neither bed nor clean tasks counts as available.
    return std::none_of(cleanTasks.begin(), cleanTasks.end(), [](const engine::Ref<NPCCleanTask>& task) {
        return task && !task->CheckCompleted();
    });
}

void ZKActionRoomController::Start() {
    for (const auto& task : fillTasks)
        if (task) task->SetupTask(id);
}

void ZKActionRoomController::ChangeRoomState(bool isAvailable) {
    for (const auto& task : fillTasks)
        if (task) task->ChangeState(!isAvailable);
}
