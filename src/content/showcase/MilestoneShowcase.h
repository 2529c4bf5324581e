#pragma once
// The milestones' test scene ("Milestones"): the milestone card over the count that the
// milestone system keeps for the wood collected, and the passive-upgrade panel, whose bar
// advances for the unlocks that fall within its levels and whose items show the upgrade
// control beside them.
namespace content {

inline constexpr const char* kMilestoneShowcaseScene = "Milestones";
void RegisterMilestoneShowcaseScene();

}  // namespace content
