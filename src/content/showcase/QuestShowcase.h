#pragma once
// A test scene for the daily quests, the fund and the shop, over the HUD's counters.
// "DailyQuests", "Fund" and "Shop" open their dialogs as the HUD's buttons will. Test
// buttons stand in for what the inn would do: "CountEvent" sends one event on the topic
// of the first quest of the day that is not complete yet (as the inn's sender of that
// topic would), "FinishQuest" sends at once as many as that quest still needs (the quest
// keeper's trial hook), "LevelUp" gives the experience to reach the next player level, "AddGems"
// grants 50 gems, and "Step12" / "Step16" move the tutorial to the fund's claim step or
// the daily quest step (the quest button then shows the step's hand and mask, after the
// day's first draw). The first run starts with the tutorial finished and 40 gems.
// Start it with `--scene Quests`.
namespace content {

inline constexpr const char* kQuestShowcaseScene = "Quests";
void RegisterQuestShowcaseScene();

}  // namespace content
