#pragma once
// The scene "Meta": the HUD with the main-screen buttons over a lawn, the popup layer and
// the welcome-back opener, for playing the ability, token offer, settings, world map, name
// and offline dialogs by touch before the inn exists around them. Test buttons along the
// bottom: "AddTokens" (+10 tokens), "AddGems" (+5 gems), "OfferArea3" (the third area gets its
// progress record, which shows the world map button), "NextStep" (passes the current
// tutorial step), "RoomChoice" (Room_2 reaches level 2 and the room choice closes, as
// the step that reveals the ability button needs), "SkipTutorial" (finishes the tutorial).
// A readout shows the player's walking speed, bag size and reach, which abilities raise.
namespace content {

inline constexpr const char* kMetaShowcaseScene = "Meta";
void RegisterMetaShowcaseScene();

}  // namespace content
