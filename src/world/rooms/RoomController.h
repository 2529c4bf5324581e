#pragma once
// A guest room. It cycles available -> reserved (a check-in has started) -> occupied (the
// guest walks to the bed, sleeps and tips) -> dirty (the guest has gone; the mess and the
// clean spots show) -> available again once every clean spot is done, when the desk is
// asked to check in the next guest.
//
// Nothing in the room ends a stay by itself: ChangeToDirtyRoom is the whole end, and the
// room's template decides when to call it (RoomStayTimer).
#include <any>
#include <vector>

#include "core/save/ObjectInformationLocalData.h"
#include "core/ui/ZKParticleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/CleanType.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomActiveEffect.h"
#include "world/rooms/RoomDecorator.h"

class CleanObjectiveDestination;
class Customer;
class RoomAttendant;
class SleepObjectiveDestination;
class TimingObjectiveDestination;

class RoomController : public Room {
  public:
    static constexpr float kLeaveDelayRealSeconds = 0.6f;
    static constexpr float kMessDelayRealSeconds = 1;
    static constexpr float kDeskRetryRealSeconds = 0.1f;
    static constexpr float kCleanCheckRealSeconds = 0.1f;

    engine::Ref<SleepObjectiveDestination> sleepPosition;
    engine::Ref<TimingObjectiveDestination> specialPosition;
    std::vector<engine::Ref<CleanObjectiveDestination>> cleanDestinations;
    engine::Ref<::CurrencyStackingController> currencyStackingController;
    engine::Ref<engine::GameObject> roomSign;
    engine::Ref<::RoomActiveEffect> roomActiveEffect;
    engine::Ref<::RoomDecorator> roomDecorator;
    engine::Ref<ZKParticleController> roomCleanedEffect;
    engine::Ref<engine::AudioSource> roomCleanedSound;
    engine::Ref<ZKParticleController> brokenRoomEffect;
    std::vector<engine::Ref<ZKParticleController>> unlockParticles, upgradeParticles;
    ObjectInformationSaveData objectInformation;  // level and broken flag, taken before the first frame
    bool isAvailableRoom = true;
    std::vector<engine::Ref<::Customer>> customer;
    engine::Ref<RoomAttendant> roomAttendant;  // the attendant that claimed the room, if any

    static constexpr float kBattleResultRealSeconds = 2;

    void Start() override;
    void OnDestroy() override;

    SleepObjectiveDestination* SleepPosition() const { return sleepPosition.Get(); }
    ::CurrencyStackingController* CurrencyStackingController() const {
        return currencyStackingController.Get();
    }
    ::RoomDecorator* RoomDecorator();
    ::RoomActiveEffect* RoomActiveEffect();
    const std::vector<engine::Ref<::Customer>>& Customer() const { return customer; }
    void Customer(std::vector<engine::Ref<::Customer>> guests);
    // Free for a check-in: available and not broken.
    bool IsAvailableRoom() const;
    // The room's level, read from the progress record of the object above it (1 when none).
    int RoomLevel() const;
    // The bed spot's zone, which a checked-in guest walks to.
    engine::GameObject* GetSleepPosition() const;

    virtual void CustomerMoveOut();
    virtual void ChangeToAvailableRoom(bool forceMoveOut);
    virtual void ChangeToDirtyRoom();
    virtual bool CheckRoomDirty() const;
    void OnClean(CleanType type);
    void CheckRoomState();
    // Shows or hides the clean spots this level uses (a level-1 room skips the last one).
    void ChangeCleanDestinationStatus(bool show);
    size_t UsedCleanSpots() const;
    void PlayEffects(const std::vector<engine::Ref<ZKParticleController>>& effects);
    // Forgets spots that have gone, then adds `spot` (hidden) when it is new.
    void InitCleanDestination(CleanObjectiveDestination* spot);
    // Shows every clean spot, the last one too, and hands the room to its attendant.
    void ChangeStateToDirtyRoom();
    // The end of a battle fought for this room's request (payload: bool, true for a win):
    // a win frees the room and pays the request, a loss breaks the room.
    void BattleResult(const std::any& payload);

  private:
    ObjectInformationSaveData ReadInformation() const;
    // The room's attendant, when it is at work, takes up the room's shown clean spots.
    void HandToAttendant();
};
