#pragma once
// The listener of the running puzzle quest: it counts its topic into the collection
// record and, once the target is reached, tells the collection system.
#include <functional>
#include <string>

#include "screens/dailyquest/QuestObserverItem.h"

class CollectionQuestObserverItem : public QuestObserverItem {
  public:
    std::function<void()> completedQuest;

    using QuestObserverItem::Setup;
    void Setup(const std::string& questID, const std::string& observeId, std::function<void()> completed);
    void UpdateQuest(const Observer::Payload& data) override;
    // Stops hearing the topic at once, ahead of the end-of-frame destruction, so that a
    // listener being replaced never counts an event of the next quest.
    void Stop();

  private:
    bool stopped_ = false;
};
