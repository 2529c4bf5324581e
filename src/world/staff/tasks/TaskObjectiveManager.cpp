/*
 * Keeps a task list per room and a list of workers, and connects the two. A repeating timer offers
 * open rooms to the workers, while the listener added in RegisterTask forwards each task's state
 * change to them.
 */
#include "world/staff/tasks/TaskObjectiveManager.h"

#include <algorithm>

void TaskObjectiveManager::Start() {
    InvokeRepeating([this] { AssignTask(); }, kFirstOfferSeconds, kOfferEverySeconds);
}

void TaskObjectiveManager::AssignTask() {
    const auto rooms = taskDict;  // a worker taking a list may register more tasks
    for (const auto& [room, tasks] : rooms) {
        // One live, open task is enough to offer the room. The list goes out whole, completed
        // entries included.
        const bool open = std::any_of(tasks.begin(), tasks.end(), [](const TaskHandle& handle) {
            const INPCTask* task = handle.Get();
            return task && !task->CheckCompleted();
        });
        if (!open) continue;
        // Iterating a copy keeps the loop valid if a worker registers or unregisters during the
        // call.
        const auto workers = workerList;
        for (INPCWorker* worker : workers) worker->AssignTask(room, tasks);
    }
}

void TaskObjectiveManager::RegisterTask(INPCTask& task) {
    TaskList& tasks = taskDict[task.GetID()];
    const TaskHandle handle(&task);
    // Registering twice must not add a second listener, or each change would reach the workers
    // twice.
    if (std::find(tasks.begin(), tasks.end(), handle) != tasks.end()) return;
    task.AddUpdateStateAction([this](INPCTask& changed) { UpdateTaskState(changed); });
    tasks.push_back(handle);
}

void TaskObjectiveManager::UpdateTaskState(INPCTask& task) {
    const auto workers = workerList;
    for (INPCWorker* worker : workers) worker->UpdateTask(task);
}

void TaskObjectiveManager::RegisterWorker(INPCWorker& worker) {
    if (std::find(workerList.begin(), workerList.end(), &worker) == workerList.end())
        workerList.push_back(&worker);
}

void TaskObjectiveManager::UnregisterWorker(INPCWorker& worker) {
    std::erase(workerList, &worker);
}
