/*
 * Adds each event's value to the saved quest objective and calls completedQuest once the record
 * reports completion.
 */
#include "sidegames/puzzle/CollectionQuestObserverItem.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void CollectionQuestObserverItem::Setup(const std::string& questID, const std::string& observeId,
                                        std::function<void()> completed) {
    QuestObserverItem::Setup(questID, observeId);
    completedQuest = std::move(completed);
}

void CollectionQuestObserverItem::Stop() {
    // The flag makes UpdateQuest ignore an event that still arrives, and calling OnDestroy by hand
    // runs the inherited cleanup now.
    stopped_ = true;
    completedQuest = nullptr;
    OnDestroy();
}

void CollectionQuestObserverItem::UpdateQuest(const Observer::Payload& data) {
    if (stopped_) return;
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves) return;
    CollectionLocalData& record = *saves->CollectionLocalData();
    // Added before the test, so the event that reaches the target also completes the quest.
    record.AddQuestObjective(PayloadValue(data));
    if (record.IsCompletedQuest() && completedQuest) completedQuest();
}
