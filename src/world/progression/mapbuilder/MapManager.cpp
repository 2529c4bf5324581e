/*
 * Instantiates each entry of the map's list under its place and hands the entry's id to the
 * builder on it, which starts that builder's progress. Builders come back later through
 * GetFillCurrencyController for a pooled pad, which they place, price and activate themselves. An
 * entry without a template or a builder is logged and the rest of the map still gets built.
 */
#include "world/progression/mapbuilder/MapManager.h"

#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "world/progression/mapbuilder/FillCurrencyController.h"
#include "world/progression/mapbuilder/MapBuilder.h"

void MapManager::Start() {
    BuildFullMap();
}

void MapManager::BuildFullMap() {
    for (const MapPositionInformation& information : positionInformations) Build(information);
}

engine::GameObject* MapManager::Build(const MapPositionInformation& information) {
    if (!information.room) {
        engine::log::Warn("Map position {} has no template", information.id);
        return nullptr;
    }
    // Without a place of its own the object goes under the manager, at the manager's origin.
    engine::Transform* under =
        information.buildPosition ? &information.buildPosition->transform() : &transform();
    engine::GameObject* built = engine::World::Current()->Instantiate(*information.room, under);
    built->transform().SetLocalPosition({0, 0, 0});
    built->SetActive(true);
    if (auto* builder = built->GetComponent<MapBuilder>())
        builder->SetupBuilderInformation(information.id);
    else
        engine::log::Warn("Map position {} has no builder", information.id);
    return built;
}

engine::GameObject* MapManager::GetFillCurrencyController() {
    ObjectPool* pool = SingletonSceneScript<ObjectPool>::Instance();
    // A null result is a normal answer: the builder then shows no pad.
    if (!pool || !fillCurrencyController) return nullptr;
    return pool->GetObjectNotParent(fillCurrencyController->name, *fillCurrencyController);
}

void MapManager::TestFill() {
    DataConfigLoader* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    auto room = tables ? tables->GetAreaDataConfig()->GetRoomInfo("Room_1") : nullptr;
    engine::GameObject* pad = GetFillCurrencyController();
    // The second step's price is at index 1, so a shorter list is refused. With costs {100, 250}
    // the pad asks for 250.
    if (!room || room->costUpgrade.size() < 2 || !pad) return;
    if (auto* fill = pad->GetComponent<FillCurrencyController>())
        fill->Setup(room->costUpgrade[1], 0, {}, {});
    pad->SetActive(true);
}
