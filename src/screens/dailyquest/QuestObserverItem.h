#pragma once
// One daily quest's listener: it hears the quest's topic and counts every event into the
// day's record. Made by DailyQuestSystem, as a child of the system's object, for each
// quest of the day; destroyed with the day. `isCompleted` turns true only once an event
// is counted, so after a restart a finished quest reads not completed until its topic
// fires again.
#include <string>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"

class QuestObserverItem : public engine::Component {
  public:
    std::string questId;     // the quest's row id in "Daily_Quest"
    std::string observerId;  // the topic it counts
    bool isCompleted = false;

    bool IsCompleted() const { return isCompleted; }
    const std::string& QuestId() const { return questId; }

    // Keeps both ids and starts listening to `observeId`.
    virtual void Setup(const std::string& questID, const std::string& observeId);
    // Adds the payload's integer (1 per event) to the quest and re-reads its completion.
    virtual void UpdateQuest(const Observer::Payload& data);
    void OnDestroy() override;

  protected:
    // The integer a sender boxed, also when it came as text; 0 for anything else.
    static int PayloadValue(const Observer::Payload& data);

  private:
    bool subscribed = false;
};
