#pragma once
// The templates of the meta dialogs, registered under "Assets/Popup/<Class>.blueprint":
// - PlayerAbilityPopup: the next step and the tokens against its price at the top, a
//   scrolling list of ability cards, "Upgrade" and "Skins" along the bottom, a close button.
//   Cards come from "UI/AbilityCards/Small" and "UI/AbilityCards/Big".
// - TokenOfferPopup: the tokens on offer and a gem button ("BuyTokens").
// - OfflineEarningPopup: the cash earned away, "DoubleGems" (3 gems), "DoubleAd" and
//   "Collect" (which closes it and pays).
// - SettingPopup: the music and sound switches ("MusicOn"/"MusicOff", "SoundOn"/"SoundOff"),
//   the inn's name field ("NameField"), "RateUs" and a close button.
// - WorldMapPopup: a tile per area of the inn, locked ones marked, and "YourInn".
// Also the sprites under "UI/AbilityIcon/" and the offline dialog's picture, drawn from the
// theme's icons. Every dialog's close button is named "Close".
namespace content {

void RegisterMetaPopups();

}  // namespace content
