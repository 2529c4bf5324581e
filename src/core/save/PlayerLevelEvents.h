#pragma once
// What a player level-up sets off beyond the record: the level-up dialog and the
// level-up events of the analytics services.
class PlayerLevelEvents {
  public:
    static void OnLevelUp(int newLevel);
};
