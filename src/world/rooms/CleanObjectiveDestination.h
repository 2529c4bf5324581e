#pragma once
// A patch of mess in a dirty room. The player (collider tagged "PlayerClean") or a room
// attendant stands on it until its ring fills, in the cleaner's configured cleaning
// time (the player's less its cleaning bonus). A started clean always finishes, also
// when the cleaner steps off; then the mess of its type is tidied and the room checks
// whether any mess is left.
#include "core/ui/ZKParticleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "world/rooms/CleanType.h"
#include "world/rooms/TimingObjectiveDestination.h"

class CleanObjectiveDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "PlayerClean";
    static constexpr const char* kAttendantTag = "Room Attendant";
    static constexpr float kDefaultCleanSeconds = 1.5f;  // when no configuration row is found
    static constexpr float kMinimumCleanSeconds = 0.2f;
    static constexpr int kVibrateMilliseconds = 30;
    static constexpr int kVibrateAmplitude = 30;
    static constexpr float kVibrateEverySeconds = 0.15f;

    CleanType typeClean = CleanType::FirstPos;
    engine::Ref<ZKParticleController> particleController;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> startCleanAudioSource;
    engine::Vec3 lookAtPos{0};

    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

  private:
    bool servedByAttendant_ = false;
    bool servingPlayer_ = false;
};
