/*
 * Shows the day's experience from the saved daily quest record and pays out the chest. Start makes
 * the pips, and from then on each claim message runs ChangeDailyQuest, which rereads the record
 * for the text, the chest button and the pips. CanOpenChest decides both whether the button reacts
 * and whether ClaimReward pays.
 */
#include "screens/dailyquest/DailyQuestExpPresenter.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/Utils.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "world/money/MoneyManager.h"

namespace {

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

}  // namespace

void DailyQuestExp::SetFilled(bool filled) {
    if (fillImage) fillImage->SetActive(filled);
}

void DailyQuestExpPresenter::Start() {
    Observer::Instance().AddObserver(ObserverKey::CLAIM_DAILY_QUEST,
                                     Observer::Bind(this, &DailyQuestExpPresenter::ChangeDailyQuest));
    // The pips have to exist before the first refresh below, which fills them.
    MakePips();
    started = true;
    ChangeDailyQuest({});
    if (claimButton) claimButton->SetUpEvent([this] { ClaimReward(); }, true);
}

void DailyQuestExpPresenter::OnDestroy() {
    // A dialog destroyed before its Start never subscribed.
    if (!started) return;
    Observer::Instance().RemoveObserver(ObserverKey::CLAIM_DAILY_QUEST,
                                        Observer::Bind(this, &DailyQuestExpPresenter::ChangeDailyQuest));
}

void DailyQuestExpPresenter::MakePips() {
    if (!expBlueprint || !container) return;
    for (int i = 0; i < maxExp; ++i) {
        engine::GameObject* pip =
            engine::World::Current()->Instantiate(*expBlueprint, &container->transform());
        if (!pip) continue;
        pip->SetActive(true);
        if (auto* exp = pip->GetComponent<DailyQuestExp>()) expList.emplace_back(exp);
    }
}

// `maxExp` is both the experience needed and the key under which the reward is recorded, so
// ClaimReward must store the same number. With a maxExp of 5, an experience of 4 keeps the chest
// shut, and 5 opens it unless reward 5 is already recorded.
bool DailyQuestExpPresenter::CanOpenChest() const {
    GameDataController* saves = Saves();
    if (!saves || !saves->DailyQuestLocalData()) return false;
    const SunvaleDailyQuestLocalData& record = *saves->DailyQuestLocalData();
    return record.GetDailyExp() >= maxExp && !record.CheckReceiveReward(maxExp);
}

void DailyQuestExpPresenter::ChangeDailyQuest(const Observer::Payload& /*data*/) {
    GameDataController* saves = Saves();
    if (!saves || !saves->DailyQuestLocalData()) return;
    if (expText)
        expText->text =
            std::to_string(saves->DailyQuestLocalData()->GetDailyExp()) + "/" + std::to_string(maxExp);
    if (claimButton) claimButton->InteractionButton(CanOpenChest());
    CheckFillExp();
}

// Pip i is filled while i is below the experience: with 2, pips 0 and 1 are filled and the rest
// are empty. Experience beyond the number of pips just fills them all.
void DailyQuestExpPresenter::CheckFillExp() {
    GameDataController* saves = Saves();
    if (!saves || !saves->DailyQuestLocalData()) return;
    const int exp = saves->DailyQuestLocalData()->GetDailyExp();
    // Pips also empty again, for the dialog that was pooled across a new day's draw.
    for (size_t i = 0; i < expList.size(); ++i)
        if (expList[i]) expList[i]->SetFilled(static_cast<int>(i) < exp);
}

void DailyQuestExpPresenter::ClaimReward() {
    GameDataController* saves = Saves();
    // Checked again at the tap, since the button's state dates from the last refresh.
    if (!saves || !CanOpenChest()) return;
    saves->GemLocalData()->AddCurrency(kChestGems);
    // Only the visual part depends on the manager and the button; the gems are already added.
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::Instance(); money && claimButton) {
        const engine::Vec2 at = Utils::GetScreenPoint(claimButton->gameObject());
        money->CreateGem(kChestGems, {at.x, at.y, 0});
    }
    if (claimButton) claimButton->InteractionButton(false);
    // This record is what makes CanOpenChest refuse from now on; without it the next refresh would
    // enable the button again.
    saves->DailyQuestLocalData()->AddReceiveReward(maxExp);
}
