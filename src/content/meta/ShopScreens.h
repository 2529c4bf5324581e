#pragma once
// The shop's template, "Assets/Popup/ShopPopup.blueprint": a dialog "Shop" whose list
// ("ShopList") scrolls through the daily offers (cards "OfferCash", "OfferGem",
// "OfferToken", each with its take button "TakeCash", "TakeGem", "TakeToken", the takes
// left, and a countdown once none is left) and the cash packs (rows with their gem price
// buttons "BuyCash1" to "BuyCash4"). Its close button is "Close".
namespace content {

void RegisterShopTemplates();

}  // namespace content
