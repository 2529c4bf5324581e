/*
 * Counts events on one topic into the day's record, from subscription in Setup to removal in
 * OnDestroy, and caches whether the quest has reached its target.
 */
#include "screens/dailyquest/QuestObserverItem.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"

void QuestObserverItem::Setup(const std::string& questID, const std::string& observeId) {
    questId = questID;
    observerId = observeId;
    Observer::Instance().AddObserver(observerId, Observer::Bind(this, &QuestObserverItem::UpdateQuest));
    subscribed = true;
}

void QuestObserverItem::UpdateQuest(const Observer::Payload& data) {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->DailyQuestLocalData()) return;
    SunvaleDailyQuestLocalData& record = *saves->DailyQuestLocalData();
    record.AddObjectiveToQuest(questId, PayloadValue(data));
    // Read after the add, so the event that reaches the target already sets the flag.
    isCompleted = record.IsCompleteQuest(questId);
}

void QuestObserverItem::OnDestroy() {
    if (!subscribed) return;
    // The binding is rebuilt from the same object and method as in Setup, and observerId must not
    // have changed since.
    Observer::Instance().RemoveObserver(observerId, Observer::Bind(this, &QuestObserverItem::UpdateQuest));
    subscribed = false;
}

int QuestObserverItem::PayloadValue(const Observer::Payload& data) {
    if (const int* value = std::any_cast<int>(&data)) return *value;
    if (const long long* value = std::any_cast<long long>(&data)) return static_cast<int>(*value);
    if (const std::string* text = std::any_cast<std::string>(&data)) {
        bool ok = false;
        // Text is parsed as a float and cut toward zero, so "2.7" counts as 2; text that fails to
        // parse counts as 0.
        const float parsed = Utils::ParseFloat(*text, &ok);
        return ok ? static_cast<int>(parsed) : 0;
    }
    return 0;
}
