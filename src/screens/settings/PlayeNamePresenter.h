#pragma once
// Shows the inn's name (the player-level record's name) on its text, and again whenever it
// changes. The name is the player's own typing, so it is shown as plain text, never read
// as markup, and shrinks to fit its sign.
#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class PlayeNamePresenter : public engine::Component {
  public:
    engine::Ref<engine::Text> nameText;

    void Start() override;
    void OnDestroy() override;
    void ChangePlayerName(const Observer::Payload& payload);

  private:
    bool subscribed = false;
};
