/*
 * Adds to the base builder what differs by kind: pad titles, the experience granted for a paid
 * step, and the area's price and self-start. The overrides of ShowFillCurrency call the base
 * first, because that call fetches the pad and sets the presenter they then title. The room kinds
 * do the reverse on completion and grant experience before the base raises the level.
 */
#include "world/progression/mapbuilder/MapBuilders.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "world/money/MoneyManager.h"
#include "world/progression/mapbuilder/FillCurrencyPresenter.h"
#include "world/progression/mapbuilder/MapInformationObjects.h"

void LevelTitledBuilder::ShowFillCurrency(int currencyNeed, int currencyFilled) {
    MapBuilder::ShowFillCurrency(currencyNeed, currencyFilled);
    const int level = std::max(SavedLevel(), 0);
    if (fillCurrencyPresenter)
        fillCurrencyPresenter->SetTitle(level == 0 ? FirstTitle() : UpgradeTitle(level));
}

std::string LevelTitledBuilder::UpgradeTitle(int level) const {
    return fmt::format("Up lv.{}", level + 1);
}

// GetExp looks up the current level, so this must run before the level goes up; afterwards a room
// would be granted the next step's stars.
void LevelTitledBuilder::CreateExp() {
    ObjectInformationController* information = Information();
    const int experience = information ? information->GetExp() : 0;
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    if (holder) holder->PlayerLevelLocalData()->AddExp(experience);
    // The stars fly to the level bar, which counts them in as they land.
    if (experience == 0) return;
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance())
        money->CreateStar(experience, engine::Vec3(0));
}

void RoomBuilder::FillCompleted() {
    CreateExp();
    MapBuilder::FillCompleted();
}

void OtherRoomBuilder::FillCompleted() {
    CreateExp();
    MapBuilder::FillCompleted();
}

void ReceptionNPCBuilder::ShowFillCurrency(int currencyNeed, int currencyFilled) {
    NPCBuilder::ShowFillCurrency(currencyNeed, currencyFilled);
    // Replaces the title the level-based parent has just set, so the pad reads the same at level 0
    // and at later levels.
    if (fillCurrencyPresenter) fillCurrencyPresenter->SetTitle("+ Reception");
}

void AreaBuilder::Start() {
    SetupBuilderInformation(areaID);
}

void AreaBuilder::SetupBuilderInformation(const std::string& id) {
    areaID = id;
    // The first area returns before any listener is added, so it is shown without a record and
    // never asks for a pad.
    if (id == AreaInformationObject::kFirstAreaId) {
        Build(buildObject.Get(), false);  // the first area is always there
        return;
    }
    MapBuilder::SetupBuilderInformation(id);
}

int AreaBuilder::GetCurrencyNeed() {
    DataConfigLoader* tables = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto row = tables ? tables->ExpandAreasReader()->GetExpandAreasConfig(areaID) : nullptr;
    if (!row) engine::log::Warn("Can not find area {}", areaID);
    // An area missing from the table is logged and priced at 0.
    return row ? row->cost : 0;
}

void AreaBuilder::ShowFillCurrency(int currencyNeed, int currencyFilled) {
    MapBuilder::ShowFillCurrency(currencyNeed, currencyFilled);
    if (fillCurrencyPresenter) fillCurrencyPresenter->SetTitle(kTitle);
}
