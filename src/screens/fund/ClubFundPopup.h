#pragma once
// The fund dialog: every "Club_Fund" row in table order, each with its level badge and
// its three reward cells, and one divider before the first row the player's level has not
// reached. Rebuilt each time it shows; a level reached while it is open shows at the next
// showing. Opened through PopupUI by its class.
#include <any>
#include <vector>

#include "core/ui/BasePopup.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ClubFundPopup : public UI::Presenter::Base::BasePopup {
  public:
    const engine::Blueprint* sunvaleFundItem = nullptr;  // a SunvaleFundItem row
    const engine::Blueprint* lockObj = nullptr;          // the divider
    engine::Ref<engine::GameObject> container;           // the rows are made under it
    std::vector<engine::Ref<engine::GameObject>> lstItemClaim;

    void InitializePopup(const std::any& data) override;
};
