/*
 * Rebuilds the dialog's rows from the day's record at each setup, letting a presenter fill each
 * row, and copies the countdown from DailyQuestSystem into the text in every late update.
 */
#include "screens/dailyquest/DailyQuestPopup.h"

#include <exception>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "screens/dailyquest/DailyQuestItemPresenter.h"
#include "screens/dailyquest/DailyQuestSystem.h"

void DailyQuestPopup::InitializePopup(const std::any& /*data*/) {
    if (expPresenter) expPresenter->ChangeDailyQuest({});
    if (!questContainer || !questItemBlueprint) return;
    // Walks a copy of the child list, so destroying a row cannot disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(questContainer->transform().children()))
        engine::Destroy(&child->gameObject());
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->DailyQuestLocalData()) return;
    for (const QuestElement& element : saves->DailyQuestLocalData()->GetDailyQuestElements()) {
        // Setup throws for a quest without a table row; catching it inside the loop loses that row
        // only, and the remaining quests still appear.
        try {
            engine::GameObject* row =
                engine::World::Current()->Instantiate(*questItemBlueprint, &questContainer->transform());
            if (!row) continue;
            if (auto* presenter = row->GetComponent<DailyQuestItemPresenter>()) presenter->Setup(element);
            row->SetActive(true);
        } catch (const std::exception& error) {
            engine::log::Error("Daily quest row failed: {}", error.what());
        }
    }
}

void DailyQuestPopup::LateUpdate() {
    if (!refreshTimeText) return;
    // Without a running system the text shows a zero time span.
    DailyQuestSystem* system = SingletonSceneScript<DailyQuestSystem>::TryInstance();
    refreshTimeText->text = Utils::GetTime(system ? system->OffsetTime() : TimeSpan{});
}
