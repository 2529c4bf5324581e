#include "world/guests/ReceptionistLoaderDestination.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "world/guests/Customer.h"
#include "world/guests/FrontDeskController.h"
#include "world/guests/NPCLineupController.h"
#include "world/rooms/RoomController.h"
#include "world/states/NPCCharacter.h"

void ReceptionistLoaderDestination::StartLoader() {
    FrontDeskController* desk = frontDeskController.Get();
    RoomController* room = desk ? desk->CheckHasRoom() : nullptr;
    if (!room || isLoading) return;
    roomController = room;
    room->isAvailableRoom = false;
    FillRing();
    isLoading = true;
}

void ReceptionistLoaderDestination::EndObjectiveLoader() {
    EmptyRing();
    if (ObjectiveLoaderProgressController* ring = progressController.Get())
        ring->gameObject().SetActive(false);
    RoomController* room = roomController.Get();
    NPCLineupController* lineup = lineupController.Get();
    Customer* guest = nullptr;
    if (room && lineup) {
        std::vector<Customer*> sent =
            lineup->MoveToMission({NPCMissionInformation(room->GetSleepPosition(), kRunSpeed)});
        if (!sent.empty()) guest = sent.front();
    }
    if (room && guest) {
        room->Customer({guest});
        if (NPCCharacter* character = guest->CharacterState()) character->ChangeState(ObjectState::Run);
        const int level = room->RoomLevel();
        guest->roomLevel = level;
        DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
        auto row = config && config->RoomLevelConfigReader()
                       ? config->RoomLevelConfigReader()->GetRoomLevelConfig(level)
                       : nullptr;
        FrontDeskController* desk = frontDeskController.Get();
        if (row && desk && desk->CurrencyStackingController())
            desk->CurrencyStackingController()->CreateCash(row->checkinCash, guest->transform().position(),
                                                           kBillValue);
    } else if (room) {
        // Nobody was left to check in: the reservation is given back.
        room->isAvailableRoom = true;
    }
    npc = nullptr;
    isLoading = false;
    roomController = nullptr;
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
}
