#pragma once
// A room's special-request spot. It shows while the room's guest waits with a request;
// when the player's body steps on it the camera looks at the guest and a monster battle
// opens, and the guest walks out 2 s later. A won battle pays the request's cash and
// frees the room (the room calls GetReward); the spot then tidies itself away.
#include <memory>

#include "core/bus/Observer.h"
#include "core/data/FeatureReaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/SpecialRequestEnum.h"
#include "world/rooms/TimingObjectiveDestination.h"

class RoomController;

class SpecialObjectiveDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr float kRingSeconds = 0.3f;
    static constexpr float kHighlightSeconds = 2;
    static constexpr float kHighlightFieldOfView = 20;
    static constexpr float kGuestLeavesRealSeconds = 2;
    static constexpr float kTidyRealSeconds = 2.5f;
    static constexpr int kRewardIcons = 6;
    static constexpr const char* kRewardQuest = "Q_14";

    SpecialRequestEnum currentSpecialRequest = SpecialRequestEnum::SP_1;
    std::shared_ptr<SpecialRequestConfig> config;
    engine::Ref<engine::GameObject> cameraNode;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override {}

    // Pays the request's cash with the fly-to-counter effect and counts the quest.
    void GetReward();
    // The room was freed by force after a win: the pause before the next request starts.
    void Reset();

  private:
    void BattleResult(const Observer::Payload& payload);
    void Finish();
    RoomController* Room() const;
};
