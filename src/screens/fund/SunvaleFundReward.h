#pragma once
// The fund's reward cells: one row of "Club_Fund" has a free, a pro and an elite cell.
// A cell is locked while the player's level is below its row's (lock background and icon
// shown, no button), claimable once the level is reached, and claimed after its grant
// (marker shown, no button). Each cell keeps its own flag in the fund record, under the
// row's level as its step.
//
// The free cell of level 1 leads tutorial step TapToClaimFundReward: while that step is
// current the cell points the hand at its claim button (0.6 s of real time after it is
// set up) and its claim passes the step.
#include <memory>

#include "core/data/ProgressionReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "screens/fund/RewardItem.h"

class SunvaleFundReward : public RewardItem {
  public:
    engine::Ref<engine::GameObject> lockBackgroundObj;
    engine::Ref<engine::GameObject> lockIconObj;
    engine::Ref<engine::GameObject> claimedObj;
    std::shared_ptr<SunvaleFundConfig> config;

    // Shows the row's cell: locked, claimable or claimed, then its reward.
    void SetUp(std::shared_ptr<SunvaleFundConfig> row);
    virtual bool GetClaimedState() const { return false; }
    // The player's level has reached the row's.
    virtual bool GetShowClaimButton() const;
    virtual void SetupState() {}
    void ClaimedState() override;

  protected:
    // Sets this cell's flag in the fund record.
    virtual void SaveClaimed() {}
    int Step() const { return config ? config->levelCondition : 0; }
};

class FreeFundRewardItem : public SunvaleFundReward {
  public:
    static constexpr float kHintDelaySeconds = 0.6f;  // real time
    bool GetClaimedState() const override;
    void SetupState() override;
    void ClaimedState() override;

  protected:
    void SaveClaimed() override;

  private:
    void ShowTutorialHint();
};

class ProFundRewardItem : public SunvaleFundReward {
  public:
    bool GetClaimedState() const override;
    void SetupState() override;

  protected:
    void SaveClaimed() override;
};

class EliteFundRewardItem : public SunvaleFundReward {
  public:
    bool GetClaimedState() const override;
    void SetupState() override;

  protected:
    void SaveClaimed() override;
};
