#pragma once
// Sells the ability tokens an ability upgrade lacks, for gems: the missing count is rounded
// up to whole packs of the token shop's first row and priced per pack. The gem button pays
// when the player can afford it and sends the player to the shop when not.
#include <any>

#include "core/ui/BasePopup.h"
#include "core/ui/GemButton.h"
#include "engine/ui/Text.h"

class TokenOfferPopup : public UI::Presenter::Base::BasePopup {
  public:
    static constexpr int kRewardIconCap = 4;

    engine::Ref<engine::Text> tokenNeedText;
    engine::Ref<GemButton> gemButton;
    int tokenNeed = 0;
    int gemNeed = 0;

    struct Offer {
        int tokens = 0;
        int gems = 0;
    };
    // Whole packs covering `missing` tokens; a pack size below 1 counts as 1.
    static Offer OfferFor(int missing, int packAmount, int packGemCost);

    // `data` is the boxed int of missing tokens.
    void InitializePopup(const std::any& data) override;
    void OnClickGemHandle();
};
