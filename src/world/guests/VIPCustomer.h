#pragma once
// The VIP guest, brought by the VIP booster. It lands by jet pack where its pick-up stands,
// waits there until the player pays for it, then walks to the VIP room throwing bills,
// lies in the VIP bed throwing more, and flies away by jet pack when its stay is over.
// It is tagged "VIP": only a VIP bed lays it down.
#include "core/ui/ZKParticleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/Customer.h"
#include "world/guests/CustomerStateController.h"

class VIPCustomer : public Customer {
  public:
    static constexpr const char* kTag = "VIP";
    static constexpr float kFlightHeight = 50;  // of the model, above the VIP, in the air
    static constexpr float kHighlightFieldOfView = 50;
    static constexpr float kCameraBackRealSeconds = 1;  // after landing
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kFlyAwaySeconds = 5;
    static constexpr int kLandingVibrateMs = 100;
    static constexpr int kLandingVibrateAmplitude = 50;

    engine::Ref<engine::GameObject> vipModel;  // the model that flies
    engine::Ref<ZKParticleController> jetParticles;
    engine::Ref<ZKParticleController> heroLandingParticles;
    engine::Ref<engine::AudioSource> landingSound;

    // The camera looks at the VIP as it comes down.
    void Start() override;
    // Comes down from the sky over `duration` scaled seconds.
    void ShowVIP(float duration);
    // Walks to its room; the booster's countdown stops there.
    void NextMission() override;
    // Flies away by jet pack and is removed once out of sight.
    void MoveOut() override;
    bool IsLeaving() const { return leaving_; }

  private:
    bool leaving_ = false;
    bool shownByTour_ = false;  // the camera came to the VIP as a stop of a tour
};

// The VIP's character: a guest's, with the VIP's own walking state.
class VIPCustomerStateController : public CustomerStateController {};
