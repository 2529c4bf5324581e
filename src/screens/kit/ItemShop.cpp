/*
 * Connects a tap on the buy button to a stored callback. Data and callback are read at the moment
 * of the tap, so Start and Init may run in either order, and a tap before Init does nothing.
 */
#include "screens/kit/ItemShop.h"

#include "engine/assets/Resources.h"

void ItemShop::Start() {
    if (btnBuy) btnBuy->SetUpEvent([this] { OnClickBuy(); }, false);
}

void ItemShop::Init(const std::any& data, std::function<void(const std::any&)> callBack) {
    dataFill = data;
    onClickCallBack = std::move(callBack);
}

void ItemShop::OnClickBuy() {
    if (onClickCallBack) onClickCallBack(dataFill);
}

void ItemShop::OnSetTitle(const std::string& value) {
    if (txtTitle) txtTitle->text = value;
}

void ItemShop::OnSetIcon(const std::string& value) {
    if (!icon) return;
    // A sprite that fails to load leaves the current picture in place.
    if (auto sprite = engine::Resources::Load<engine::Sprite>(kIconFolder + value)) icon->sprite = sprite;
}

void ItemShop::DelayClick() {
    StartRoutine(DelayButtonCLick());
}

engine::Routine ItemShop::DelayButtonCLick() {
    if (btnBuy) btnBuy->SetEnabled(false);
    co_await engine::Seconds(kClickPauseSeconds);
    if (btnBuy) btnBuy->SetEnabled(true);
}
