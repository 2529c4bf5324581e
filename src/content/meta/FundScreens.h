#pragma once
// The fund's templates:
// - "Assets/Popup/ClubFundPopup.blueprint": a dialog "Inn Fund" with the column heads
//   (Level, Free, Pro, Elite) over the scrolling list of rows ("FundList"); its close
//   button is "Close".
// - "Fund/Row": one row: the level badge, then the cells "Free", "Pro" and "Elite", each
//   with its reward icon and amount, a claim button ("FreeClaim", "ProClaim",
//   "EliteClaim"), a lock cover with its lock icon, and a claimed check.
// - "Fund/Divider": the strip placed before the first row not reached yet.
// - The reward icons "UI/RewardIcon/Cash", "UI/RewardIcon/Gem", "UI/RewardIcon/Token".
namespace content {

void RegisterFundTemplates();

}  // namespace content
