#pragma once
// The pay pad of a room slot, shared by guest rooms and side rooms. At start it takes the
// saved level, rebuilds the room when it is unlocked and announces the slot on
// UNLOCK_POSITION; its first purchase builds the room from `roomBuild` (hiding the slot's
// construction zone). Every paid step is saved together with the wallet, so a partial
// payment survives a restart or a killed game and is where the next fill starts.
//
// Scene data: `id`, `timerBuild`, `txtLevel`, `positionBuildRoom`, `roomBuild`, and a
// ConstructionObject below the slot.
#include <any>

#include "engine/scene/Blueprint.h"
#include "world/progression/ConstructionObject.h"
#include "world/progression/UnlockInfo.h"
#include "world/progression/UnlockObject.h"

class RoomPosition : public UnlockObject {
  public:
    static constexpr const char* kFirstRoomId = "Room_1";
    static constexpr float kRebuildDelaySeconds = 0.02f;  // real time
    static constexpr float kLevelNoticeSeconds = 2;       // real time
    static constexpr float kTourFieldOfView = 40;
    static constexpr float kHighlightCheckSeconds = 0.3f;  // real time, after the pad is enabled

    engine::Ref<ConstructionObject> constructionZone;
    const engine::Blueprint* roomBuild = nullptr;
    int maxLevelRoom = 3;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> positionBuildRoom;
    engine::Ref<engine::GameObject> roomAssign;

    // Found among the children on first use.
    ConstructionObject* ConstructionZone();

    void Start() override;
    // A pad marked `isHighlight` tours the camera to itself when it is shown.
    void OnEnable() override;
    bool UpdateCurrency(int value) override;
    void OnFillCompleted(bool hasEffect) override;

    virtual void LoadSaveData();
    virtual void OnInitRoomHandler(const std::any& payload);
    // Saves what is paid (nothing, after a completion) and the level; no notice.
    virtual void ChangeSaveData();
    virtual void OnUnlockRoomCompleted(bool completed);
    // The level caption and the remaining price.
    virtual void ChangeRoomInfo();
    // Builds the room from its template under the position; null without a template.
    virtual engine::GameObject* OnCreateRoom();
    // Shows the construction zone again and takes the built room away.
    void RemoveRoom();

  protected:
    // Grants the first-unlock stars.
    void CreateExp();
    // The room completion common to every room: build on a first unlock, raise the level
    // (unless `keepLevel`), announce and save.
    void CompleteRoom(bool hasEffect, bool keepLevel);
    static void AnnounceUnlock(const std::string& id, int level);
    static int SavedLevelOf(const std::string& id);
    static void Tour(engine::GameObject* target, float fieldOfView);
};
