#pragma once
// The world map: the inn's areas as the template draws them, and a "your inn" button that
// closes the map. Each area's tile (see `areas`) shows whether that area is open.
#include <any>
#include <string>
#include <vector>

#include "core/ui/BasePopup.h"
#include "core/ui/UIButton.h"
#include "engine/ui/Image.h"

class WorldMapPopup : public UI::Presenter::Base::BasePopup {
  public:
    struct AreaTile {
        std::string id;                            // "AREA_1" ...
        engine::Ref<engine::GameObject> lockMark;  // shown while the area is closed
    };

    engine::Ref<UIButton> yourDirectionButton;
    std::vector<AreaTile> areas;

    void Start() override;
    void InitializePopup(const std::any& data) override;
};
