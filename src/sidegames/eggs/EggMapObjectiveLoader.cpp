/*
 * Start finds the area's id and hides a spot whose area is already in the save. The player's
 * collider alone drives the ring through OnLoader and ResetLoader, and a full ring ends in
 * EndObjectiveLoader, which starts a customer egg and records the area.
 */
#include "sidegames/eggs/EggMapObjectiveLoader.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "sidegames/eggs/EggGachaManager.h"

namespace {

LocalData::CustomerGachaLocalData* Record() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    return saves ? saves->CustomerGachaLocalData() : nullptr;
}

}  // namespace

void EggMapObjectiveLoader::Start() {
    TimingObjectiveDestination::Start();
    if (progressController) progressController->effectTime = kRingSeconds;
    if (areaId.empty()) {
        // The walk goes upward and stops at the first match, so with "AREA_2" inside "AREA_1" the
        // id is "AREA_2". With no match it stays empty.
        for (engine::Transform* up = transform().parent(); up; up = up->parent()) {
            if (up->gameObject().name().starts_with(kAreaPrefix)) {
                areaId = up->gameObject().name();
                break;
            }
        }
    }
    // This check needs the id, so it must follow the search above.
    LocalData::CustomerGachaLocalData* record = Record();
    if (record && record->CheckExistAreaUnlocked(areaId)) gameObject().SetActive(false);
}

void EggMapObjectiveLoader::OnLoader(engine::Collider& other) {
    if (other.gameObject().CompareTag(kPlayerTag)) TimingObjectiveDestination::OnLoader(other);
}

void EggMapObjectiveLoader::ResetLoader(engine::Collider& other) {
    // Other colliders are ignored, so they cannot reset the player's progress by leaving.
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    TimingObjectiveDestination::ResetLoader(other);
    if (progressController) progressController->Initialize(1, 0, 0);
}

void EggMapObjectiveLoader::EndObjectiveLoader() {
    TimingObjectiveDestination::EndObjectiveLoader();
    if (auto* eggs = SingletonSceneScript<EggGachaManager>::TryInstance())
        eggs->StartGacha(EggGachaType::CustomerEgg, [](const engine::Blueprint*) {});
    if (LocalData::CustomerGachaLocalData* record = Record()) record->AddAreaUnlocked(areaId);
}
