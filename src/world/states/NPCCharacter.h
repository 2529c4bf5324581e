#pragma once
// A character placed in the scene or made from a template: guests, VIPs, staff, zombies
// and the intro helicopter. When it wakes (placed, instantiated, or first taken from a
// pool) it initialises itself in its Idle state, plays its unlock particles and, when
// the template says so, has the highlight camera show it.
#include <vector>

#include "core/ui/ZKParticleController.h"
#include "engine/scene/Ref.h"
#include "world/states/Characters.h"

class NPCCharacter : public Characters {
  public:
    std::vector<engine::Ref<ZKParticleController>> unlockParticles;   // played on creation
    std::vector<engine::Ref<ZKParticleController>> upgradeParticles;  // for the template; not played here
    bool isHighlight = false;

    void Awake() override;

    // The base Init, then the machine initialised with the Idle state (logged when the
    // character has none), the unlock particles played in order, then HighlightNPC.
    void Init(const std::any& data) override;
    // With `isHighlight`, asks the highlight camera to show this NPC for its default time
    // and reset by itself; otherwise nothing.
    void HighlightNPC();
    // Plays every effect of the list in order; missing ones are skipped with a warning.
    void PlayEffects(const std::vector<engine::Ref<ZKParticleController>>& effects);
};
