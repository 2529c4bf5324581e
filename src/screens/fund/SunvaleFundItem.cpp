/*
 * Fills one fund row: a level badge and three reward cells that share the same config object.
 * SetUpItem hands the row to whichever parts are set, and the badge compares the row's level with
 * the player's saved one.
 */
#include "screens/fund/SunvaleFundItem.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void SunvaleFundLevelItem::SetUp(const SunvaleFundConfig& config) {
    if (levelConditionText) levelConditionText->text = std::to_string(config.levelCondition);
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    const int level =
        saves && saves->PlayerLevelLocalData() ? saves->PlayerLevelLocalData()->GetCurrentLevel() : 0;
    // The reached sprites are put on here but not taken off, so the badge must still have its
    // starting look, as on the rows ClubFundPopup newly makes.
    if (level < config.levelCondition) return;
    if (levelImage && unlockLevelSprite) levelImage->sprite = unlockLevelSprite;
    for (const engine::Ref<engine::Image>& decoration : {levelImageDecorate, levelImageDecorate2})
        if (decoration && unlockLevelDecorateSprite) decoration->sprite = unlockLevelDecorateSprite;
}

void SunvaleFundItem::SetUpItem(std::shared_ptr<SunvaleFundConfig> row) {
    config = std::move(row);
    if (!config) return;
    if (levelCondition) levelCondition->SetUp(*config);
    if (freeFundRewardItem) freeFundRewardItem->SetUp(config);
    if (proFundRewardItem) proFundRewardItem->SetUp(config);
    if (eliteFundRewardItem) eliteFundRewardItem->SetUp(config);
}
