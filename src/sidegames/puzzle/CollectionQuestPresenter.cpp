/*
 * Fills the quest panel from the saved record's current quest row and starts its attention
 * animation. UpdateQuest is the entry point and finishes by calling HighlightQuest, which builds
 * the looping sequence once and restarts it afterwards.
 */
#include "sidegames/puzzle/CollectionQuestPresenter.h"

#include <fmt/format.h>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/FeatureReaders.h"
#include "core/save/GameDataController.h"
#include "core/ui/LevelProgressController.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void CollectionQuestPresenter::UpdateQuest() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    CollectionLocalData* record = saves ? saves->CollectionLocalData() : nullptr;
    auto row = record ? record->GetCurrentQuestConfig() : nullptr;
    if (!row) {
        engine::log::Error("Cannot get current collection quest");
        return;
    }
    config = row;
    if (progressController)
        progressController->Initialize(static_cast<float>(row->questCondition), 0,
                                       static_cast<float>(record->GetQuestObjective()));
    if (questDescription) {
        // The translated text is itself the format string, with questCondition as its argument. A
        // malformed placeholder in a translation throws format_error, and the raw text is then
        // shown.
        const std::string term = engine::Localization::Translate(row->questId);
        try {
            questDescription->text = fmt::format(fmt::runtime(term), row->questCondition);
        } catch (const fmt::format_error&) {
            questDescription->text = term;
        }
    }
    if (rewardAmount) rewardAmount->text = fmt::format("{}", row->rewardAmount);
    HighlightQuest();
}

void CollectionQuestPresenter::HighlightQuest() {
    // A punch cut off midway leaves the scale away from 1, so it is reset before the sequence
    // starts over.
    transform().SetLocalScale(engine::Vec3(1));
    if (sequence.IsActive()) {
        sequence.Restart();
        return;
    }
    engine::Sequence made = engine::Tweens::NewSequence(*this);
    // One round lasts 5 s, a 3 s wait and a 2 s punch, and repeats without end.
    made.AppendInterval(kHighlightDelay)
        .Append(engine::Tweens::PunchScale(transform(), {0.1f, 0.1f, 0}, kHighlightSeconds, 2, 1));
    sequence = made.SetLoops(-1, engine::LoopType::Restart).SetUpdate(true).SetAutoKill(false);
}
