#include "world/progression/ObjectInformationController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

ObjectInformationSaveData ObjectInformationController::GetObjectInformation() const {
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || !saves->ObjectInformationLocalData()) return {.id = id};
    return saves->ObjectInformationLocalData()->GetObjectInformation(id);
}
