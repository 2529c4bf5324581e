/*
 * Turns the day's stored quests into live listeners and replaces the whole set when the date
 * changes. Start schedules a delayed first build and a repeating check; the check does nothing
 * until that build has set isInitial. From then on a check either triggers a new draw or refreshes
 * the remaining time. The stored record decides which quests exist, and questItems holds the
 * listeners made for them.
 */
#include "screens/dailyquest/DailyQuestSystem.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

SunvaleDailyQuestLocalData* Record() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->DailyQuestLocalData() : nullptr;
}

// The stored draw lies on an earlier calendar day than today.
bool DrawIsFromEarlierDay(const SunvaleDailyQuestLocalData& record) {
    return Utils::CheckingNewDay(DateTime{record.GetTime()});
}

}  // namespace

void DailyQuestSystem::Awake() {
    engine::World::Current()->DontDestroyOnLoad(gameObject());
}

void DailyQuestSystem::Start() {
    endDate = Utils::EndOfDay(DateTime::Now());
    DelayedCall(kFirstBuildSeconds, [this] { FirstBuild(); });
    InvokeRepeating([this] { UpdateTime(); }, kCheckIntervalSeconds, kCheckIntervalSeconds);
}

void DailyQuestSystem::FirstBuild() {
    // A draw from an earlier day gets no listeners here, since the next check replaces it anyway.
    if (SunvaleDailyQuestLocalData* record = Record(); record && !DrawIsFromEarlierDay(*record))
        for (const QuestElement& element : record->GetDailyQuestElements()) CreateQuest(element);
    isInitial = true;
}

void DailyQuestSystem::UpdateTime() {
    if (!isInitial || isOnReset) return;
    SunvaleDailyQuestLocalData* record = Record();
    if (!record) return;
    if (DrawIsFromEarlierDay(*record)) {
        NewDailyQuest(true);
        return;
    }
    // With endDate at 23:59:59.999, a check at 22:30:00 leaves 1:29:59.999.
    offsetTime = endDate - DateTime::Now();
}

void DailyQuestSystem::NewDailyQuest(bool isNewDay) {
    SunvaleDailyQuestLocalData* record = Record();
    if (!record) return;
    // UpdateTime returns early while this is set, so no check can start a second draw in the
    // middle of this one.
    isOnReset = true;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children()))
        engine::Destroy(&child->gameObject());
    questItems.clear();
    // The record must be redrawn before the loop below, which builds listeners from its new
    // elements.
    record->ResetDailyQuest(isNewDay);
    for (const QuestElement& element : record->GetDailyQuestElements()) CreateQuest(element);
    endDate = Utils::EndOfDay(DateTime::Now());
    isOnReset = false;
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (saves && saves->MonsterLocalData()) saves->MonsterLocalData()->ResetBossLevel();
}

bool DailyQuestSystem::CheckHasCompletedQuest() const {
    const SunvaleDailyQuestLocalData* record = Record();
    if (!record) return false;
    // The claim state comes from the record, because the listener only knows that the target was
    // reached.
    for (const engine::Ref<QuestObserverItem>& item : questItems)
        if (item && item->IsCompleted() && !record->IsClaimedQuest(item->QuestId())) return true;
    return false;
}

void DailyQuestSystem::CreateQuest(const QuestElement& questElement) {
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::Instance();
    if (!config || !config->DailyQuestReader()) return;
    const auto row = config->DailyQuestReader()->GetQuest(questElement.questId);
    if (!row) return;
    QuestObserverItem* item = nullptr;
    if (questBlueprint) {
        engine::GameObject* copy = engine::World::Current()->Instantiate(*questBlueprint, &transform());
        item = copy ? copy->GetComponent<QuestObserverItem>() : nullptr;
    } else {
        item = engine::World::Current()
                   ->CreateGameObject("Quest_" + row->id, &transform())
                   ->AddComponent<QuestObserverItem>();
    }
    if (!item) {
        engine::log::Error("The quest listener template has no QuestObserverItem");
        return;
    }
    questItems.emplace_back(item);
    // The row's id names the quest in the record, while its questId is the topic the listener
    // subscribes to.
    item->Setup(row->id, row->questId);
}

void DailyQuestSystem::TestDailyQuest(const std::string& questId, int questCondition) {
    Observer::Instance().Notify(questId, questCondition);
}
