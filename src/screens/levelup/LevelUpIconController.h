#pragma once
// An icon that follows the player's level: sprite 0 of `iconList` from level 2, sprite 1
// from level 3, and the last sprite for every level beyond the list. At level 1, or with
// an empty list, the icon keeps what it shows. It looks before its first frame and each
// time it is enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class LevelUpIconController : public engine::Component {
  public:
    engine::Ref<engine::Image> icon;
    std::vector<engine::SpritePtr> iconList;

    void Start() override;
    void OnEnable() override;
    void ChangeIcon();
};
