#pragma once
// The player's supply pick-up. The player (tag "Manager") standing in it gets one copy of
// objectiveObject per ring onto its backpack until the backpack is full; then the pick-up
// stops serving it until it comes back. One character is served at a time.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/rooms/TimingObjectiveDestination.h"

class BackpackController;

class PlayerLoaderDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr int kVibrateMilliseconds = 50;  // a buzz for each item taken
    static constexpr int kVibrateAmplitude = 50;

    const engine::Blueprint* objectiveObject = nullptr;  // the supply item
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> storageLoaderTransform;  // where an item is made; the spot when unset

    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;

  protected:
    // Makes one item and puts it on the backpack; the item's own tween carries it there.
    void GiveItem(BackpackController& backpack);
};
