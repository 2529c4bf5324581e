#pragma once
// One row of the fund dialog: the level badge and the free, pro and elite cells of one
// "Club_Fund" row. The badge shows the row's level, in the reached look once the player's
// level is at least the row's.
#include <memory>

#include "core/data/ProgressionReaders.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/fund/SunvaleFundReward.h"

class SunvaleFundLevelItem : public engine::Component {
  public:
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> levelImageDecorate;
    engine::Ref<engine::Image> levelImageDecorate2;
    engine::Ref<engine::Text> levelConditionText;
    engine::SpritePtr unlockLevelSprite;
    engine::SpritePtr unlockLevelDecorateSprite;

    void SetUp(const SunvaleFundConfig& config);
};

class SunvaleFundItem : public engine::Component {
  public:
    engine::Ref<SunvaleFundLevelItem> levelCondition;
    engine::Ref<FreeFundRewardItem> freeFundRewardItem;
    engine::Ref<ProFundRewardItem> proFundRewardItem;
    engine::Ref<EliteFundRewardItem> eliteFundRewardItem;
    std::shared_ptr<SunvaleFundConfig> config;

    void SetUpItem(std::shared_ptr<SunvaleFundConfig> row);
};
