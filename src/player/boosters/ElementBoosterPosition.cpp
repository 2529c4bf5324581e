/*
 * Keeps one flag per spawn point that says whether its area is open, listening to UNLOCK_AREA from
 * Start until OnDestroy.
 */
#include "player/boosters/ElementBoosterPosition.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

void ElementBoosterPosition::Start() {
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_AREA,
                                     Observer::Bind(this, &ElementBoosterPosition::OnUnlockArea));
    // Picks up an area opened before this point subscribed; the handler ignores its payload, so an
    // empty one will do.
    OnUnlockArea({});
}

void ElementBoosterPosition::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_AREA,
                                        Observer::Bind(this, &ElementBoosterPosition::OnUnlockArea));
}

void ElementBoosterPosition::OnUnlockArea(const Observer::Payload&) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    // Without a save holder the flag keeps its last value.
    if (!holder) return;
    const std::string area = "AREA_" + std::to_string(levelAreaUnlock);
    _isActive = holder->ObjectInformationLocalData()->GetObjectInformation(area).level > 0;
}
