/*
 * Lets a check-in load begin only when a desk is set, has room and no load is running, then
 * reports every finished load to the bus as one quest step.
 */
#include "world/guests/ZombieReceptionistLoaderDestination.h"

#include "core/bus/Observer.h"
#include "world/guests/FrontDeskController.h"

void ZombieReceptionistLoaderDestination::StartLoader() {
    const FrontDeskController* desk = frontDeskController.Get();
    if (!desk || isLoading || !desk->CheckHasRoom()) return;
    if (engine::AudioSource* sound = startLoaderAudio.Get()) sound->Play();
    ReceptionistLoaderDestination::StartLoader();
}

void ZombieReceptionistLoaderDestination::EndObjectiveLoader() {
    // The base ends the load first, so observers hear of it afterwards.
    ReceptionistLoaderDestination::EndObjectiveLoader();
    Observer::Instance().Notify(kCheckInQuest, 1);
}
