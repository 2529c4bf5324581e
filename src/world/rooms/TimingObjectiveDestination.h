#pragma once
// A service spot: a character of an accepted kind stands in the trigger zone while the
// ring fills; when it is full the end operation does the service. The base end pops the
// served NPC's current mission (so it walks on), empties the ring, runs the end action
// and hides the spot until its owner shows it again.
//
// Only the collider that started the ring stops it by leaving (the ring then rewinds to
// empty); another accepted collider entering meanwhile takes over and refills from where
// the ring stands.
#include <functional>
#include <string>
#include <vector>

#include "core/data/RoomDirectionType.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/ObjectiveLoaderProgressController.h"

class TimingObjectiveDestination : public engine::Component {
  public:
    engine::Ref<ObjectiveLoaderProgressController> progressController;  // the ring
    engine::Ref<ObjectiveLoaderPosition> loaderPosition;                // the zone
    engine::Ref<engine::Collider> npc;                                  // the collider served
    RoomDirectionType type = RoomDirectionType::Left;                   // which way the spot faces
    std::vector<std::string> tags;  // accepted scene tags; empty accepts everyone
    std::function<void()> endLoaderAction;

    // Binds the zone to OnLoader/ResetLoader and the ring to EndObjectiveLoader, and
    // empties the ring. Subclasses call it first, then set their ring time.
    void Start() override;
    virtual void OnLoader(engine::Collider& other);
    virtual void ResetLoader(engine::Collider& other);
    virtual void EndObjectiveLoader();

    ObjectiveLoaderPosition* LoaderPosition() const { return loaderPosition.Get(); }
    ObjectiveLoaderProgressController* ProgressController() const { return progressController.Get(); }
    // What staff walk to: the zone, or the spot itself without one.
    engine::Transform& GetObjectiveLoaderTransform() const;
    void SetEndLoaderAction(std::function<void()> action) { endLoaderAction = std::move(action); }
    bool CheckTags(const engine::Collider& other) const;

  protected:
    // Shows the ring and fills it to full over its effect time.
    void FillRing();
    void EmptyRing();
};
