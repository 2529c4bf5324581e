/*
 * Fills an ability item from the configuration row of a level and shows it as unlocked, either at
 * once when the saved level is high enough or after FillAbilityConfig has run its bar to the end.
 * Both ways finish in UnlockedPassive, to which the big and small items add their own images.
 * Setup has to come first, since the row it loads supplies the ids that sprite names are built
 * from.
 */
#include "player/screens/AbilityItemController.h"

#include <fmt/format.h>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/PlayerAbilityType.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// Without a save controller the level counts as 1, so items whose condition is 1 still show as
// unlocked.
int UnlockedLevel() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    return save ? save->PlayerAbilitiesLocalData()->GetLevelUnlock() : 1;
}

}  // namespace

std::string AbilityItemController::BonusText(const PlayerAbilityConfig& row) {
    // The bag grows by a plain count and the other abilities by a percentage: an amount of 5 reads
    // "+5" here and "+5%" below.
    if (row.id == static_cast<int>(PlayerAbilityType::IncreaseBag))
        return fmt::format("+{}", row.increaseAmount);
    return fmt::format("+{}%", row.increaseAmount);
}

engine::SpritePtr AbilityItemController::Sprite(const std::string& name) {
    return engine::Resources::TryLoad<engine::Sprite>(kIconFolder + name);
}

void AbilityItemController::Setup(int level) {
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    if (!tables) return;
    config = tables->PlayerAbilitiesReader()->GetPlayerAbilityConfig(level);
    // With no row for the level, the texts and images stay as they were; the derived items test
    // config again for the same reason.
    if (!config) return;
    if (levelUnlockText) levelUnlockText->text = fmt::format("LV.{}", config->levelCondition);
    if (amountBonusText) amountBonusText->text = BonusText(*config);
    if (descriptionText) descriptionText->text = engine::Localization::Translate(std::to_string(config->id));
    if (abilityLevelText) abilityLevelText->text = std::to_string(config->abilityLevel);
    if (icon) icon->sprite = Sprite(fmt::format("{}_1", config->id));
    // The bar is emptied before the unlock test, so an item set up again for a locked level does
    // not keep a full bar. With level 5 unlocked, a condition of 5 fills it and a condition of 6
    // leaves it empty.
    if (fillImage) fillImage->fillAmount = 0;
    if (UnlockedLevel() >= config->levelCondition) UnlockedPassive();
}

void AbilityItemController::UnlockedPassive() {
    // A fill still running would pull the bar back below 1 on its next step, so it is stopped
    // first.
    fillTween.Kill();
    if (fillImage) fillImage->fillAmount = 1;
}

void AbilityItemController::FillAbilityConfig() {
    // With no bar to animate there is nothing to wait for, so the item unlocks at once.
    if (!fillImage) {
        UnlockedPassive();
        return;
    }
    engine::Ref<engine::Image> fill = fillImage;
    // The callbacks hold references they can test, not bare pointers, because the image or the
    // item may be destroyed while the tween runs. A lost image reads as 1, the end value.
    engine::Ref<AbilityItemController> self(this);
    fillTween.Kill();
    fillTween = engine::Tweens::To(
                    *this, [fill] { return fill ? fill->fillAmount : 1.0f; },
                    [fill](float value) {
                        if (fill) fill->fillAmount = value;
                    },
                    1.0f, kFillSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        if (self) self->UnlockedPassive();
                    });
}

void BigAbilityController::Setup(int level) {
    // The base loads config and writes the bare level number, which is then replaced: "2" becomes
    // "LV.2". Calling it later would undo the text and icon set here.
    AbilityItemController::Setup(level);
    if (!config) return;
    if (abilityLevelText) abilityLevelText->text = fmt::format("LV.{}", config->abilityLevel);
    if (_backgroundImage) _backgroundImage->sprite = Sprite(fmt::format("bg_{}", config->id));
    if (_powerupImage) _powerupImage->sprite = Sprite(fmt::format("icon_{}", config->id));
    if (icon) {
        engine::SpritePtr levelled = Sprite(fmt::format("{}_{}", config->id, config->abilityLevel));
        // Ability 3 at level 2 looks for "3_2" and falls back to "3_1" when that sprite cannot be
        // loaded.
        icon->sprite = levelled ? levelled : Sprite(fmt::format("{}_1", config->id));
        icon->SetNativeSize();  // the sprites are drawn at the size they show
    }
}

void BigAbilityController::UnlockedPassive() {
    AbilityItemController::UnlockedPassive();
    if (_lockImage) _lockImage->sprite = Sprite("tick");
}

void SmallAbilityController::UnlockedPassive() {
    AbilityItemController::UnlockedPassive();
    // The bar is filled even without a row, but the icon, the level text and the lock stay
    // unchanged.
    if (!config) return;
    if (icon) icon->sprite = Sprite(fmt::format("{}_2", config->id));
    if (abilityLevelText)
        abilityLevelText->text = fmt::format("<color=#c18b00>{}</color>", config->abilityLevel);
    if (lockObj) lockObj->SetActive(false);
}
