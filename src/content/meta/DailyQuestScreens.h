#pragma once
// The daily quests' templates:
// - "Assets/Popup/DailyQuestPopup.blueprint": a dialog "Daily Quests" with, from the top,
//   the day's experience strip ("ExpText", five pips, the chest button "Chest" worth 3
//   gems), the countdown ("RefreshTime"), and the scrolling list of quest rows
//   ("QuestList"). Its close button is "Close".
// - "DailyQuest/QuestRow": one row: description, a bar with "value/target", the token
//   reward badge, the one-pip badge, and the buttons "Claim" and "Go" or the "Done" marker.
// - "DailyQuest/ExpPip": a pip; "DailyQuest/QuestListener": a quest's listener.
//
// BuildDailyQuestSystem puts the quests' keeper ("DailyQuestSystem") at the scene's root.
namespace engine {
class Scene;
}  // namespace engine

class DailyQuestSystem;

namespace content {

void RegisterDailyQuestTemplates();
DailyQuestSystem* BuildDailyQuestSystem(engine::Scene& scene);

}  // namespace content
