#pragma once
// One quest row of the daily quest dialog: the quest's description with its target, its
// count as "value/target" with a bar, the token reward, and one of three looks: in
// progress (go button), complete (claim button), claimed (marker shown, reward badge
// hidden, no button, moved to the end of the list).
//
// The row hears ADD_DAILY_QUEST, which the day's record sends after it has counted an
// event, so the row always shows the count that includes the event. Claiming grants the
// quest's tokens, flies them from the claim button, marks the quest claimed (one point of
// daily experience), slides the row off to the right and puts it last.
#include <memory>
#include <string>

#include "core/bus/Observer.h"
#include "core/data/FeatureReaders.h"
#include "core/save/CollectionRecords.h"
#include "core/ui/LevelProgressController.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class DailyQuestItemPresenter : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.5f;     // game time, default ease
    static constexpr float kMoveLastSeconds = 0.3f;  // real time, for a row claimed earlier

    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> currentObjectiveText;
    engine::Ref<engine::Text> tokenRewardText;
    engine::Ref<UIButton> claimButton;
    engine::Ref<UIButton> goButton;
    engine::Ref<engine::GameObject> completedObj;
    engine::Ref<engine::GameObject> onProgressObj;
    engine::Ref<Base::UI::LevelProgressController> levelProgressController;
    float offsetEffectX = 2000;  // world x (screen pixels) the claimed row slides to
    QuestElement questElement;
    std::shared_ptr<SunvaleDailyQuestData> questConfig;

    void Start() override;
    void OnDestroy() override;

    // Shows the element's quest. Throws std::runtime_error, with the row destroyed, when
    // the quest has no row in the table.
    void Setup(const QuestElement& element);
    // Refreshes the count, the bar and the buttons from the day's record.
    void UpdateQuest(const Observer::Payload& data);
    void CheckQuestStatus();
    void ChangeQuestState();
    void OnClickClaimButton();
    // The go button: leads nowhere yet.
    void GoQuestGuide() {}

  private:
    // Reads the element's current progress from the day's record.
    void RefreshElement();
    bool subscribed = false;
};
