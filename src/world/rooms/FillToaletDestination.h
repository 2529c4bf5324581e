#pragma once
// A stall's refill spot. Cleaning staff (tag "Cleaning Staff") and the player ("Manager")
// carrying supplies are served: when the ring is full the top item of the backpack goes
// into the stall, its door opens, and a moment later the stall is usable again and
// CHANGE_STATE_SLOT is sent with this spot's object (a staff member heading here drops
// that errand). One refill takes exactly one item; an empty backpack is not served.
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"

class ToaletStateController;

class FillToaletDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kStaffTag = "Cleaning Staff";
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr float kUsableDelayRealSeconds = 0.1f;
    static constexpr int kVibrateMilliseconds = 50;  // the player's buzz on stepping in
    static constexpr int kVibrateAmplitude = 50;

    engine::Ref<ToaletStateController> toaletStateController;  // on the parent, found on first use
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vec3 loaderPos{};  // the zone's world position, taken before the first frame

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

    ToaletStateController* Stall();
};
