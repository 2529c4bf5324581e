#pragma once
// Keeps the day's quest listeners and the day itself. It survives scene loads. One second
// (real time) after it starts it builds a listener for every stored quest of today; then,
// every 0.5 s of game time, it looks whether the local calendar date has moved past the
// stored draw's date and, when it has, draws a new day (new quests, experience and chest
// cleared, booster trials cleared, boss level reset). Between checks it keeps the time
// left until 23:59:59.999 of the day of the last start or draw, which the quest dialog
// counts down.
//
// Listeners are copies of `questBlueprint` (a plain object with a QuestObserverItem when
// it is unset), made under this object; a new draw destroys them all first.
#include <string>
#include <vector>

#include "core/data/DateTime.h"
#include "core/save/CollectionRecords.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/dailyquest/QuestObserverItem.h"

class DailyQuestSystem : public engine::Component {
  public:
    static constexpr float kFirstBuildSeconds = 1;        // real time after start
    static constexpr float kCheckIntervalSeconds = 0.5f;  // game time

    const engine::Blueprint* questBlueprint = nullptr;
    std::vector<engine::Ref<QuestObserverItem>> questItems;
    bool isInitial = false;
    bool isOnReset = false;
    DateTime endDate;
    TimeSpan offsetTime;

    void Awake() override;
    void Start() override;

    // Draws a new set of quests and rebuilds the listeners. `isNewDay` false keeps the
    // day's booster trials (the tutorial's first draw).
    void NewDailyQuest(bool isNewDay);
    // Some listener has counted its quest to the target and the quest is not claimed yet.
    bool CheckHasCompletedQuest() const;
    // A listener for the element's quest; nothing when its row is gone from the table.
    void CreateQuest(const QuestElement& questElement);
    // The periodic check.
    void UpdateTime();
    // The time left in the day as of the last check; zero before the first.
    TimeSpan OffsetTime() const { return offsetTime; }
    // Sends `questCondition` events' worth on a topic at once, for trying the quests out.
    void TestDailyQuest(const std::string& questId, int questCondition);

  private:
    void FirstBuild();
};
