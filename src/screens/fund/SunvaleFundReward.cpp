/*
 * Drives the fund's reward cells from two saved records, the player's level and the fund's claim
 * flags. SetUp works out the cell's look and then calls SetupState, where the concrete cell loads
 * its own reward into RewardItem. A tap runs RewardItem::ClaimReward, whose virtual ClaimedState
 * call comes back here to show the marker and save the flag. The free cell also takes part in the
 * tutorial: it schedules a hint and passes the step when claimed.
 */
#include "screens/fund/SunvaleFundReward.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "screens/hud/HudButtonParts.h"
#include "screens/tutorial/TutorialController.h"

namespace {

constexpr engine::Vec3 kHintOffset{80, -50, 0};  // reference pixels from the claim button
constexpr float kHintScale = 1.5f;

GameDataController* Saves() {
    return SingletonSceneScript<GameDataController>::Instance();
}

SunvaleFundLocalData* Fund() {
    GameDataController* saves = Saves();
    return saves ? saves->SunvaleFundLocalData() : nullptr;
}

// Level 0 stands in when there is no level record, so rows with a level above 0 show as locked.
int PlayerLevel() {
    GameDataController* saves = Saves();
    return saves && saves->PlayerLevelLocalData() ? saves->PlayerLevelLocalData()->GetCurrentLevel() : 0;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A pro or elite text that is not a whole number names the reward itself, with no amount.
void SetUpPaidReward(RewardItem& cell, const std::string& id, const std::string& text) {
    // A text of "500" shows the id's icon with the amount 500. A text such as "Chest" becomes the
    // reward id itself with amount -1, so its icon is looked up by that name, the amount text
    // hides, and ClaimReward refuses the cell.
    const int amount = RewardItem::WholeAmount(text);
    if (amount >= 0)
        cell.SetUpReward(id, amount);
    else
        cell.SetUpReward(text, -1);
}

}  // namespace

void SunvaleFundReward::SetUp(std::shared_ptr<SunvaleFundConfig> row) {
    // The row must be stored first: Step() and the claimed and button checks below read it, and
    // without a row Step() is 0.
    config = std::move(row);
    const bool locked = PlayerLevel() < Step();
    SetActive(lockBackgroundObj, locked);
    SetActive(lockIconObj, locked);
    // The marker is cleared before the claimed check because ClaimedState turns it on again for a
    // claimed cell.
    SetActive(claimedObj, false);
    if (GetClaimedState())
        ClaimedState();
    else if (rewardButton)
        rewardButton->gameObject().SetActive(GetShowClaimButton());
    SetupState();
}

bool SunvaleFundReward::GetShowClaimButton() const {
    return config && PlayerLevel() >= config->levelCondition;
}

// Runs after a new grant and also from SetUp for a cell already claimed, so an override must bear
// being repeated; in the second case the flag is simply set again.
void SunvaleFundReward::ClaimedState() {
    RewardItem::ClaimedState();
    SetActive(claimedObj, true);
    SaveClaimed();
}

// ---------------------------------------------------------------- free

bool FreeFundRewardItem::GetClaimedState() const {
    const SunvaleFundLocalData* fund = Fund();
    return fund && fund->GetFreeRewardByLevel(Step());
}

void FreeFundRewardItem::SaveClaimed() {
    if (SunvaleFundLocalData* fund = Fund()) fund->ClaimFreeRewardByLevel(Step());
}

void FreeFundRewardItem::ClaimedState() {
    SunvaleFundReward::ClaimedState();
    // SetUp reaches this too, so showing a free cell that is already claimed also passes the step
    // if it is still current.
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    if (tutorial && tutorial->CheckTutorial(TutorialIndexEnum::TapToClaimFundReward))
        tutorial->PassTutorial(TutorialIndexEnum::TapToClaimFundReward);
}

void FreeFundRewardItem::SetupState() {
    if (config) SetUpReward(config->freeRewardId, WholeAmount(config->freeReward));
    if (Step() != 1) return;
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    if (!tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::TapToClaimFundReward)) return;
    // The wait leaves time for the step to pass or the button to go, so ShowTutorialHint checks
    // the step and the button again.
    DelayedCall(kHintDelaySeconds, [this] { ShowTutorialHint(); });
}

void FreeFundRewardItem::ShowTutorialHint() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    if (!tutorial || !rewardButton || !tutorial->CheckTutorial(TutorialIndexEnum::TapToClaimFundReward))
        return;
    // A hidden button means the cell is locked or claimed, or a parent has been switched off;
    // there is nothing to point at then.
    if (!rewardButton->gameObject().activeInHierarchy()) return;
    auto* face = rewardButton->gameObject().GetComponent<engine::Image>();
    // The mask may outlive this cell: the claim runs only while the cell exists.
    engine::Ref<FreeFundRewardItem> self(this);
    const UiAction claim = [self] {
        if (self) self->ClaimReward();
    };
    // The hand stands beside the button as the mask shows it, whatever the button's pivot.
    engine::Image* unmask = tutorial->ShowMaskUI(face, true, claim, 1);
    // Without a masked copy, the hand is placed from the real button's position instead.
    const engine::Vec3 button =
        unmask ? unmask->transform().position() : rewardButton->transform().position();
    tutorial->ShowTopUITutorial(button + hud::ScreenOffset(kHintOffset), PopupPositionType::None, false,
                                kHintScale, 0);
}

// ---------------------------------------------------------------- pro and elite

bool ProFundRewardItem::GetClaimedState() const {
    const SunvaleFundLocalData* fund = Fund();
    return fund && fund->GetProRewardByLevel(Step());
}

void ProFundRewardItem::SaveClaimed() {
    if (SunvaleFundLocalData* fund = Fund()) fund->ClaimProRewardByLevel(Step());
}

// The pro and elite cells read their amounts through SetUpPaidReward, so a text that is no number
// becomes a reward name; the free cell passes WholeAmount on directly and keeps its id.
void ProFundRewardItem::SetupState() {
    if (config) SetUpPaidReward(*this, config->proRewardId, config->proReward);
}

bool EliteFundRewardItem::GetClaimedState() const {
    const SunvaleFundLocalData* fund = Fund();
    return fund && fund->GetEliteRewardByLevel(Step());
}

void EliteFundRewardItem::SaveClaimed() {
    if (SunvaleFundLocalData* fund = Fund()) fund->ClaimEliteRewardByLevel(Step());
}

void EliteFundRewardItem::SetupState() {
    if (config) SetUpPaidReward(*this, config->eliteRewardId, config->eliteReward);
}
