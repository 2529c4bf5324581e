#pragma once
// The bubble of a locked battle: it asks for level - 1 monster coins ("x3" for level 4)
// and shows only while the player holds fewer. The content term is not used.
#include "screens/levelup/PlayerLevelConditionPopup.h"

class MonsterBattleConditionPopup : public PlayerLevelConditionPopup {
  public:
    void SetContent(int level, const std::string& content) override;
};
