#pragma once
// The trigger of a locked area's marker: while the player's body stands in it, the scene's
// level bubble floats over the marker with the level the area needs.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class PlayerLevelConditionPopup;

class LockArea : public engine::Component {
  public:
    static constexpr const char* kConditionTerm = "Level Unlock Condition";

    int levelCondition = 1;

    // The scene's bubble, found on first use; null when there is none.
    PlayerLevelConditionPopup* GetPlayerLevelConditionPopup();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Ref<PlayerLevelConditionPopup> playerLevelConditionPopup;
};
