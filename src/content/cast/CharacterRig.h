#pragma once
// Puts a built model into the scene as the rig's tree of objects: one child object per
// joint, named like it, resting where the layout says, drawing its mesh piece. Every
// character template is made this way, so clips and code find the same paths everywhere.
#include "content/cast/CharacterModel.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace content {

// The object below Back where the player's carried stack goes; bodies carry it empty.
inline constexpr std::string_view kBackpackPlaceholder = "Backpack";

class CharacterRig {
  public:
    // Builds Model/Look/... under `root` with the animation stack: the facade that game code
    // talks to on `root`, and on Model the driver that turns state names into animator
    // states and an animator playing `controller`.
    static void Build(engine::GameObject& root, const CharacterModel& model,
                      const engine::AnimatorControllerPtr& controller);
    // Only the look (Pose and below, Zs, Heart) under `look`, which becomes the Look joint:
    // the lying-model variants that replace a guest's look.
    static void BuildLook(engine::GameObject& look, const CharacterModel& model);
    // The facade on `root`, the driver and an animator with `controller` on `model`; the
    // animator keeps real time for stages that run while the game is slowed.
    static void Animate(engine::GameObject& root, engine::GameObject& model,
                        const engine::AnimatorControllerPtr& controller, bool realTime = false);
    // The one material every painted mesh is drawn with; vertex colours carry the paint.
    static const engine::MaterialPtr& Painted();
};

}  // namespace content
