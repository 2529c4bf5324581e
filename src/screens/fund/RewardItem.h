#pragma once
// A claimable reward cell: an icon, an amount and a claim button. A claim asks the reward
// factory for the cell's currency and grants the cell's amount; only a grant that worked
// marks the cell claimed and flies the icons (3 of them) from the cell's icon. A cell
// without a usable amount (not a whole number, or below 0) or of an unknown currency
// grants nothing, takes nothing and stays as it was.
//
// Icons are sprites at "UI/RewardIcon/" + the icon path, or + the reward id when the path
// is empty; a missing sprite leaves the icon empty.
#include <string>

#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RewardItem : public engine::Component {
  public:
    static constexpr const char* kIconFolder = "UI/RewardIcon/";
    static constexpr int kEffectIcons = 3;

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<UIButton> rewardButton;
    std::string rewardId;
    int rewardAmount = 0;

    // Binds the claim button to ClaimReward.
    void Start() override;
    void SetUpReward(const std::string& id, int amount) { SetUpReward(id, amount, ""); }
    // Keeps the reward; the amount text hides for an amount below 0.
    virtual void SetUpReward(const std::string& id, int amount, const std::string& iconPath);
    // Grants the reward; true when it was granted.
    virtual bool ClaimReward();
    // The claimed look: no claim button.
    virtual void ClaimedState();

    // The whole number a reward text holds, or -1 when it holds none.
    static int WholeAmount(const std::string& text);
};
