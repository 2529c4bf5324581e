#pragma once
// The level-up dialog's template, registered under "Assets/Popup/PlayerLevelUpPopup.blueprint":
// a big star with the new level, the tokens and cash granted, a row of badges for what the
// level brings (ride, decor, space, club, skin), the double-reward offer ("DoubleGems",
// "DoubleAd") and "NoThanks", which closes it.
namespace content {

void RegisterLevelUpPopup();

}  // namespace content
