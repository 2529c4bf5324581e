#pragma once
// The reception. From kFirstWatchSeconds after start it looks every second for a free,
// unbroken guest room; whenever somebody serves (the player standing in the
// `receptionist` zone, or the hired receptionist "NPC_2" for good) and a lineup's head
// guest stands at its slot, that lineup's check-in spot starts a check-in. When no room is
// free it shows `noRoomText`.
#include <any>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/ObjectiveLoaderPosition.h"

class NPCLineupController;
class ReceptionistLoaderDestination;
class RoomController;

class FrontDeskController : public engine::Component {
  public:
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr const char* kReceptionistId = "NPC_2";
    static constexpr float kFirstWatchSeconds = 8;  // scaled
    static constexpr float kWatchSeconds = 1;       // scaled
    static constexpr float kSignDelayRealSeconds = 0.95f;
    static constexpr float kPassStepSeconds = 0.2f;  // scaled, between two lineups
    static constexpr float kVibrateDelayRealSeconds = 1;

    engine::Ref<ObjectiveLoaderPosition> receptionist;
    std::vector<engine::Ref<ReceptionistLoaderDestination>> customerLoaderPositions;  // one per lineup
    std::vector<engine::Ref<NPCLineupController>> lineupControllers;
    std::vector<engine::Ref<RoomController>> roomControllers;  // in the order they announced themselves
    engine::Ref<::CurrencyStackingController> currencyStackingController;
    engine::Ref<engine::GameObject> noRoomText;
    bool hasReception = false;
    bool hasNPCReception = false;
    bool isLoading = false;
    bool hasRoom = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    ::CurrencyStackingController* CurrencyStackingController() const {
        return currencyStackingController.Get();
    }
    // The first listed room without a guest that is available and unbroken, or null.
    RoomController* CheckHasRoom() const;
    // Starts one check-in pass over the lineups, unless one is running.
    void LoaderCustomer();

  private:
    void ReceptionistWork(engine::Collider& other);
    void ReceptionistNoWork(engine::Collider& other);
    void AddRoom(const std::any& payload);
    void HireReceptionist();
    void OnUnlockPosition(const std::any& payload);
    engine::Routine WatchRooms();
    engine::Routine CheckInPass();
    bool signPending_ = false;
};
