// The daily quest, fund and shop templates as the game loads them, checked against the
// shipped tables and texts: every part the code reaches is wired, every quest topic has
// its text with the target in it, and every fund cell has an icon and a whole amount.
#include <gtest/gtest.h>

#include <string>

#include "content/meta/DailyQuestScreens.h"
#include "content/meta/FundScreens.h"
#include "content/meta/ShopScreens.h"
#include "core/CoreFixture.h"
#include "core/data/RewardType.h"
#include "core/data/Utils.h"
#include "core/ui/PopupUI.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "screens/dailyquest/DailyQuestItemPresenter.h"
#include "screens/dailyquest/DailyQuestPopup.h"
#include "screens/fund/ClubFundPopup.h"
#include "screens/fund/SunvaleFundItem.h"
#include "screens/shop/ShopPopup.h"

namespace {

// Tests on this fixture build a template through its blueprint and then look at the component's
// public fields, without opening the dialog or clicking anything.
class MetaScreensTest : public CoreFixture {
  protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The table source, asset folder and language are all set before Launch, and the result of
        // loading is checked right after it.
        DataLoader::Runtime::SetTableSource(nullptr);  // the asset folder, as the game reads it
        engine::Assets::SetBuildRoot(SUNVALE_ASSET_DIR);
        engine::Localization::SetLanguage(engine::Localization::kDefaultLanguage);
        Launch();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so no
        // test works on tables that failed to load.
        ASSERT_FALSE(DataConfigLoader::LoadFailed()) << DataConfigLoader::LoadError();
        content::RegisterDailyQuestTemplates();
        content::RegisterFundTemplates();
        content::RegisterShopTemplates();
    }
    void TearDown() override {
        // The build root is static state, so it is reset here before the base fixture takes down
        // the rest.
        engine::Assets::SetBuildRoot({});
        CoreFixture::TearDown();
    }
    // Gives null in three cases: no blueprint at the path, no object made from it, or no T on the
    // object's root. Children are not searched, so the component has to sit on the root itself.
    template <typename T>
    T* Build(const std::string& path) {
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
        if (!blueprint) return nullptr;
        engine::GameObject* made = world->Instantiate(*blueprint);
        return made ? made->GetComponent<T>() : nullptr;
    }
    // Turns ShopPopup into the popup folder followed by /ShopPopup.blueprint. Row templates such
    // as Fund/Row are loaded by their bare path instead.
    static std::string PopupPath(const char* name) {
        return std::string(UI::Presenter::Base::PopupUI::kPopupFolder) + "/" + name + ".blueprint";
    }
};

TEST_F(MetaScreensTest, EveryQuestTopicHasItsTextWithTheTarget) {
    const auto& quests = *config->DailyQuestReader();
    // An empty table would let the loop below pass without checking anything; the fund rows get
    // the same guard.
    ASSERT_FALSE(quests.dailyQuestDatas.empty());
    for (const auto& [id, quest] : quests.dailyQuestDatas) {
        ASSERT_TRUE(engine::Localization::HasTerm(quest->questId)) << id << " counts " << quest->questId;
        const std::string text = engine::Localization::Format(quest->questId, quest->questCondition);
        // A quest with a target of 20 must have 20 somewhere in its finished text, so a text that
        // leaves the number out fails.
        EXPECT_NE(text.find(std::to_string(quest->questCondition)), std::string::npos) << id << ": " << text;
        EXPECT_EQ(text.find("Q_"), std::string::npos) << id << ": " << text;
    }
}

TEST_F(MetaScreensTest, EveryFundCellHasACurrencyAnIconAndAWholeAmount) {
    const auto rows = config->SunvaleFundConfigReader()->GetAllFundConfig();
    ASSERT_FALSE(rows.empty());
    // Each level gives three pairs of id and amount, for the free, pro and elite tracks, and all
    // three go through the same checks.
    for (const auto& row : rows)
        for (const auto& [id, amount] :
             {std::pair{row->freeRewardId, row->freeReward}, std::pair{row->proRewardId, row->proReward},
              std::pair{row->eliteRewardId, row->eliteReward}}) {
            // The id does two jobs: it must convert to a RewardType, and further down it is also
            // the name of the icon inside the icon folder. Renaming a reward therefore touches the
            // enum, the table and the sprite.
            EXPECT_TRUE(Utils::ConvertToEnum<RewardType>(id).has_value()) << "level " << row->levelCondition;
            // Checks the amount after conversion, so one that comes out as zero fails even if the
            // table cell is filled.
            EXPECT_GT(RewardItem::WholeAmount(amount), 0)
                << "level " << row->levelCondition << ": " << amount;
            EXPECT_NE(engine::Resources::Load<engine::Sprite>(RewardItem::kIconFolder + id), nullptr) << id;
        }
}

TEST_F(MetaScreensTest, TheDialogsAndTheirRowsHaveEveryPartWired) {
    auto* quests = Build<DailyQuestPopup>(PopupPath("DailyQuestPopup"));
    ASSERT_NE(quests, nullptr);
    // The parts are joined into one condition, so a failure says that something is unwired but not
    // which part.
    EXPECT_TRUE(quests->closeButton && quests->questContainer && quests->questItemBlueprint &&
                quests->refreshTimeText && quests->expPresenter);
    const DailyQuestExpPresenter& exp = *quests->expPresenter;
    EXPECT_TRUE(exp.expText && exp.container && exp.expBlueprint && exp.claimButton);
    EXPECT_EQ(exp.maxExp, 5);
    auto* row = Build<DailyQuestItemPresenter>("DailyQuest/QuestRow");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->expText && row->descriptionText && row->currentObjectiveText && row->tokenRewardText &&
                row->claimButton && row->goButton && row->completedObj && row->levelProgressController);
    auto* pip = Build<DailyQuestExp>("DailyQuest/ExpPip");
    ASSERT_NE(pip, nullptr);
    EXPECT_TRUE(pip->fillImage);

    auto* fund = Build<ClubFundPopup>(PopupPath("ClubFundPopup"));
    ASSERT_NE(fund, nullptr);
    EXPECT_TRUE(fund->closeButton && fund->container && fund->sunvaleFundItem && fund->lockObj);
    auto* fundRow = Build<SunvaleFundItem>("Fund/Row");
    ASSERT_NE(fundRow, nullptr);
    // Fatal, unlike the checks around it, because the following lines reach through all four of
    // these references.
    ASSERT_TRUE(fundRow->levelCondition && fundRow->freeFundRewardItem && fundRow->proFundRewardItem &&
                fundRow->eliteFundRewardItem);
    EXPECT_TRUE(fundRow->levelCondition->levelImage && fundRow->levelCondition->levelConditionText &&
                fundRow->levelCondition->unlockLevelSprite &&
                fundRow->levelCondition->unlockLevelDecorateSprite);
    // The casts give the three cells one common pointer type, which a braced list in a range-based
    // for needs in order to deduce its element type. One check then covers all tracks.
    for (const SunvaleFundReward* cell :
         {static_cast<SunvaleFundReward*>(fundRow->freeFundRewardItem.Get()),
          static_cast<SunvaleFundReward*>(fundRow->proFundRewardItem.Get()),
          static_cast<SunvaleFundReward*>(fundRow->eliteFundRewardItem.Get())})
        EXPECT_TRUE(cell->rewardIcon && cell->rewardText && cell->rewardButton && cell->lockBackgroundObj &&
                    cell->lockIconObj && cell->claimedObj);

    auto* shop = Build<ShopPopup>(PopupPath("ShopPopup"));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->closeButton && shop->rectContentPack && shop->shopDailyOffersController);
    // Keeps the loop over the packs from passing on an empty list.
    EXPECT_FALSE(shop->shopCash.empty());
    // The pack itself comes first in the condition: && stops at the first false, so an unset entry
    // fails the check and is never reached through. Besides its parts, a pack needs a positive
    // amount and both of its ids filled in.
    for (const auto& pack : shop->shopCash)
        EXPECT_TRUE(pack && pack->buyButton && pack->bonusText && pack->currencyText &&
                    pack->currencyAmount > 0 && !pack->id.empty() && !pack->idAdjust.empty());
    ASSERT_EQ(shop->shopDailyOffersController->shopDailyOffersItems.size(), 3u);
    // The same order matters here one level deeper: timeToRewardDaily is tested before its own
    // text and condition are read.
    for (const auto& offer : shop->shopDailyOffersController->shopDailyOffersItems)
        EXPECT_TRUE(offer && offer->btnClick && offer->txtAmountReward && offer->txtAmountAds &&
                    offer->timeToRewardDaily && offer->timeToRewardDaily->txtTime &&
                    offer->timeToRewardDaily->timeCondition && offer->rewardDetail && offer->freeNoAds &&
                    offer->freeWatchAds && offer->iconReward);
}

}  // namespace
