/*
 * Fills its label once, in Start, through the same CashValue as the cash dialog, so equal income
 * gives the same figure in both.
 */
#include "player/boosters/BoosterMoneyValuePresenter.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "player/boosters/PopupBoosterAds.h"

void BoosterMoneyValuePresenter::Start() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    const int value = PopupBoosterAds::CashValue(multiplier, saves ? saves->TotalIncome() : 0);
    if (valueText) valueText->text = "+" + std::to_string(value);
}
