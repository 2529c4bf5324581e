#pragma once
// What a player level-up sets off beyond the record: the level-up dialog and the
// level-up events of the analytics services.
//
// Every level reached is owed its reward until a level-up dialog takes it. The dialog
// shows some time after the level rises (behind other dialogs), and the level may rise
// again meanwhile; one dialog then takes every owed level, so each level's reward is
// granted once. A new dialog is asked for only when none is already waiting in the queue.
#include <vector>

class PlayerLevelEvents {
  public:
    static constexpr const char* kPopupClass = "PlayerLevelUpPopup";

    static void OnLevelUp(int newLevel);
    // The levels reached whose reward has not been granted yet, oldest first; they are no
    // longer owed afterwards.
    static std::vector<int> TakeOwedLevels();
    static const std::vector<int>& OwedLevels();
};
