/*
 * InitializePopup turns the missing count into an offer and keeps it in `tokenNeed` and `gemNeed`,
 * which the text shows and the click handler later charges and grants. OfferFor holds the
 * arithmetic and depends on nothing but its arguments.
 */
#include "screens/offline/TokenOfferPopup.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/GameObject.h"
#include "screens/hud/RewardFactory.h"

TokenOfferPopup::Offer TokenOfferPopup::OfferFor(int missing, int packAmount, int packGemCost) {
    const int pack = std::max(packAmount, 1);
    const int need = std::max(missing, 0);
    // A remainder adds one more pack: 7 missing with packs of 5 at 20 gems makes 2 packs, so 10
    // tokens for 40 gems. Nothing missing gives an empty offer.
    const int packs = need / pack + (need % pack > 0 ? 1 : 0);
    return {packs * pack, packs * std::max(packGemCost, 0)};
}

void TokenOfferPopup::InitializePopup(const std::any& data) {
    const int* missing = std::any_cast<int>(&data);
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    const std::shared_ptr<TokenOfferConfig> config =
        tables ? tables->TokenOfferConfig()->GetDefaultConfig() : nullptr;
    const Offer offer =
        OfferFor(missing ? *missing : 0, config ? config->amount : 1, config ? config->gemCost : 0);
    tokenNeed = offer.tokens;
    gemNeed = offer.gems;
    if (tokenNeedText) tokenNeedText->text = std::to_string(tokenNeed);
    if (!gemButton) return;
    // Copied so the affordability check carries its own price and needs no access to the popup.
    const int price = gemNeed;
    gemButton->Setup(
        price, [this] { OnClickGemHandle(); },
        [price] {
            auto* save = SingletonSceneScript<GameDataController>::Instance();
            return save && save->GemLocalData()->CheckCurrency(static_cast<float>(price));
        });
}

void TokenOfferPopup::OnClickGemHandle() {
    auto* save = SingletonSceneScript<GameDataController>::Instance();
    // The balance is tested again at the click; too few gems leave the dialog open and nothing
    // charged.
    if (!save || !save->GemLocalData()->CheckCurrency(static_cast<float>(gemNeed))) return;
    HidePopup(nullptr, false);
    save->GemLocalData()->AddCurrencyAndNotify(-gemNeed);
    std::unique_ptr<IReward> tokens = RewardFactory::GetReward(RewardType::Token);
    tokens->Reward(tokenNeed);
    const engine::Vec3 from = gemButton ? gemButton->transform().position() : engine::Vec3(0);
    // Only the flying icons are capped at 4; the full token count was granted above.
    tokens->ShowEffect(std::min(tokenNeed, kRewardIconCap), from);
}
