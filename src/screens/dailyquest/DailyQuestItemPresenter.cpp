/*
 * Shows one daily quest and handles its claim. Setup binds the row to a quest, subscribes to
 * progress and draws it; later messages reach UpdateQuest, which rereads the saved element before
 * it updates text, buttons and bar. A claim adds the reward, marks the quest complete in the
 * record, rereads it, and then slides the row away and moves it to the end of its list.
 */
#include "screens/dailyquest/DailyQuestItemPresenter.h"

#include <stdexcept>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "engine/assets/Localization.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/money/MoneyManager.h"

namespace {

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

// Null when either the save controller or its daily quest record is missing, so callers test one
// pointer.
SunvaleDailyQuestLocalData* Record() {
    GameDataController* saves = Saves();
    return saves ? saves->DailyQuestLocalData() : nullptr;
}

void Show(const engine::Ref<UIButton>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void DailyQuestItemPresenter::Start() {
    if (claimButton) claimButton->SetUpEvent([this] { OnClickClaimButton(); }, true);
    if (goButton) goButton->SetUpEvent([this] { GoQuestGuide(); }, true);
}

void DailyQuestItemPresenter::OnDestroy() {
    if (!subscribed) return;
    Observer::Instance().RemoveObserver(ObserverKey::ADD_DAILY_QUEST,
                                        Observer::Bind(this, &DailyQuestItemPresenter::UpdateQuest));
    subscribed = false;
}

// Throws when the quest has no config row, after destroying its own object, so the caller must be
// ready to catch and must not use the row afterwards.
void DailyQuestItemPresenter::Setup(const QuestElement& element) {
    questElement = element;
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::Instance();
    questConfig = config && config->DailyQuestReader() ? config->DailyQuestReader()->GetQuest(element.questId)
                                                       : nullptr;
    // This exit comes before the subscription, so OnDestroy has nothing to remove for a failed
    // row.
    if (!questConfig) {
        engine::Destroy(&gameObject());
        throw std::runtime_error("No daily quest row " + element.questId);
    }
    Observer::Instance().AddObserver(ObserverKey::ADD_DAILY_QUEST,
                                     Observer::Bind(this, &DailyQuestItemPresenter::UpdateQuest));
    subscribed = true;
    if (descriptionText)
        descriptionText->text =
            engine::Localization::Format(questConfig->questId, questConfig->questCondition);
    if (expText) expText->text = "1";  // every quest is worth one pip
    if (tokenRewardText) tokenRewardText->text = std::to_string(questConfig->rewardAmount);
    if (levelProgressController)
        levelProgressController->Initialize(static_cast<float>(questConfig->questCondition), 0,
                                            static_cast<float>(questElement.value));
    // UpdateQuest rereads the saved element first, so ChangeQuestState judges the claim by the
    // record and not by the element passed in.
    UpdateQuest({});
    ChangeQuestState();
}

// `questElement` is a copy, so changes in the record only show after this. Without a matching id
// the old copy stays.
void DailyQuestItemPresenter::RefreshElement() {
    const SunvaleDailyQuestLocalData* record = Record();
    if (!record) return;
    for (const QuestElement& element : record->GetDailyQuestElements())
        if (element.questId == questElement.questId) questElement = element;
}

void DailyQuestItemPresenter::UpdateQuest(const Observer::Payload& data) {
    // A payload naming another quest is ignored; one without a string, like the empty one from
    // Setup, counts for every row.
    if (const std::string* id = std::any_cast<std::string>(&data); id && *id != questElement.questId) return;
    if (!questConfig) return;
    RefreshElement();
    const int target = questConfig->questCondition;
    if (currentObjectiveText)
        currentObjectiveText->text = std::to_string(questElement.value) + "/" + std::to_string(target);
    // With a target of 5, a value of 3 shows the go button and 5 the claim button. A claimed row
    // is skipped, or progress would bring back the buttons that CheckQuestStatus hid.
    if (!questElement.isClaim) {
        Show(claimButton, questElement.value >= target);
        Show(goButton, questElement.value < target);
    }
    if (levelProgressController)
        levelProgressController->SetProgress(static_cast<float>(questElement.value), true);
}

void DailyQuestItemPresenter::CheckQuestStatus() {
    if (!questConfig) return;
    if (questElement.isClaim) {
        Show(claimButton, false);
        Show(goButton, false);
        return;
    }
    Show(claimButton, questElement.value >= questConfig->questCondition);
    Show(goButton, questElement.value < questConfig->questCondition);
}

void DailyQuestItemPresenter::ChangeQuestState() {
    if (completedObj) completedObj->SetActive(questElement.isClaim);
    // The text's parent is hidden, so whatever else sits under it goes with the amount.
    if (questElement.isClaim && tokenRewardText && tokenRewardText->transform().parent())
        tokenRewardText->transform().parent()->gameObject().SetActive(false);
    CheckQuestStatus();
    // Claimed rows sink to the end of the list after a delay, also when a row is set up already
    // claimed.
    if (questElement.isClaim) DelayedCall(kMoveLastSeconds, [this] { transform().SetAsLastSibling(); });
}

void DailyQuestItemPresenter::OnClickClaimButton() {
    GameDataController* saves = Saves();
    SunvaleDailyQuestLocalData* record = Record();
    if (!saves || !record || !questConfig) return;
    // The copy may be older than the record, and the check below must see a claim already made.
    RefreshElement();
    // The button only shows while the quest is complete; a late second tap claims nothing.
    if (questElement.isClaim || questElement.value < questConfig->questCondition) return;
    saves->AbilityCoinLocalData()->AddCurrency(questConfig->rewardAmount);
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::Instance(); money && claimButton) {
        const engine::Vec2 at = Utils::GetScreenPoint(claimButton->gameObject());
        money->CreateToken(questConfig->rewardAmount, {at.x, at.y, 0});
    }
    record->CompleteQuest(questElement);
    // Fetches the claim mark that CompleteQuest put in the record; with the old copy
    // ChangeQuestState would still treat the row as unclaimed.
    RefreshElement();
    ChangeQuestState();
    // Taken before the slide, because its x is needed to bring the row back.
    const engine::Vec3 start = transform().position();
    engine::Tweens::Move(transform(), {offsetEffectX, start.y, start.z}, kSlideSeconds)
        .OnComplete([this, start] {
            transform().SetAsLastSibling();
            // Only x is restored, as the row's height may have changed with its place in the list.
            // A row that started at (300, 800, 0) and is now at height 200 ends at (300, 200, 0);
            // putting back the whole start would return it to its old height.
            const engine::Vec3 now = transform().position();
            transform().SetPosition({start.x, now.y, now.z});
        });
    FireBaseAnalytics::LogEventParams(EventAnalytics::COMPLETED_DAILYQUEST + questConfig->id,
                                      {{"id", questConfig->id}});
}
