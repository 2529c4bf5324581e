/*
 * Looks up an object's saved progress through the save holder; without records the entry still
 * carries the object's id, and a null object gives a default entry.
 */
#include "world/rooms/RoomProgress.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "world/progression/ObjectInformationController.h"

ObjectInformationSaveData ProgressOf(const ObjectInformationController* position) {
    if (!position) return {};
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || !saves->ObjectInformationLocalData()) return {.id = position->id};
    return saves->ObjectInformationLocalData()->GetObjectInformation(position->id);
}
