#pragma once
// The cards of the ability dialog, one per row of the ability table: the step it needs
// ("LV.n"), its bonus, its description, its ability level and its icon, and a fill that
// becomes full when the step has been bought. Big cards also show a background, a power-up
// picture and a lock that turns into a tick; small cards (income and walking speed) swap
// their icon and colour their level once bought.
//
// Sprites: "UI/AbilityIcon/<id>_1" (the icon), "<id>_2" (a small card's bought icon),
// "<id>_<abilityLevel>" (a big card's icon, when it exists), "bg_<id>", "icon_<id>", "tick".
#include <memory>
#include <string>

#include "core/data/ProgressionReaders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AbilityItemController : public engine::Component {
  public:
    static constexpr const char* kIconFolder = "UI/AbilityIcon/";
    static constexpr float kFillSeconds = 0.5f;  // game time

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> levelUnlockText;
    engine::Ref<engine::Text> amountBonusText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> abilityLevelText;
    engine::Ref<engine::Image> fillImage;
    std::shared_ptr<PlayerAbilityConfig> config;

    // "+n" for the bag (a count), "+n%" for every other ability.
    static std::string BonusText(const PlayerAbilityConfig& row);

    // Fills the card from the row of ability step `level`.
    virtual void Setup(int level);
    // Shows the card as bought.
    virtual void UnlockedPassive();
    // Fills the bar over kFillSeconds, then shows the card as bought.
    virtual void FillAbilityConfig();
    int GetLevel() const { return config ? config->levelCondition : 0; }

  protected:
    static engine::SpritePtr Sprite(const std::string& name);

  private:
    engine::Tween fillTween;
};

class BigAbilityController : public AbilityItemController {
  public:
    engine::Ref<engine::Image> _lockImage;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _powerupImage;

    void Setup(int level) override;
    void UnlockedPassive() override;
    void FillAbilityConfig() override { AbilityItemController::FillAbilityConfig(); }
};

class SmallAbilityController : public AbilityItemController {
  public:
    engine::Ref<engine::GameObject> lockObj;

    void Setup(int level) override { AbilityItemController::Setup(level); }
    void UnlockedPassive() override;
    void FillAbilityConfig() override { AbilityItemController::FillAbilityConfig(); }
};
