/*
 * Builds four animator controllers out of clip book rows, each inside a function-local static, so
 * the first call does the work and later calls hand back the same pointer. The character, egg and
 * car controllers get one state per row. The ride controller instead gets one state per
 * ObjectState name and spreads two clips over them. Changing a controller that these functions
 * return changes it for every holder.
 */
#include "content/cast/CastControllers.h"

#include "content/cast/ClipBook.h"
#include "content/cast/Rig.h"
#include "core/data/EnumNames.h"
#include "world/states/ObjectState.h"

namespace content {
namespace {

// An unknown name falls back to the first row instead of failing, so the span must hold at least
// one row.
const ClipRow& RowNamed(std::span<const ClipRow> rows, std::string_view name) {
    for (const ClipRow& row : rows)
        if (row.name == name) return row;
    return rows.front();
}

// Looks for the words anywhere in the name, with case: "IdleMoto" contains none of them and counts
// as standing still.
bool IsMoving(std::string_view state) {
    for (std::string_view word : {"Move", "Walk", "Run"})
        if (state.find(word) != std::string_view::npos) return true;
    return false;
}

}  // namespace

const engine::AnimatorControllerPtr& CastControllers::Character() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Character");
        made->AddFloat(std::string(kAttackSpeedParameter), 1);
        for (const ClipRow& row : ClipBook::CharacterRows()) {
            engine::AnimatorState& state = made->AddState(std::string(row.name), ClipMaker::Build(row));
            // Other states leave their speed parameter unset, so a change to it touches the attack
            // alone.
            if (row.name == "Attack") state.speedParameter = std::string(kAttackSpeedParameter);
        }
        made->layer(0).defaultState = "Idle";
        engine::AnimatorLayer& face =
            made->AddLayer(std::string(kFaceLayer), 1, engine::AnimatorLayerBlending::Additive);
        // The mask must name the eye joint by its rig path, or the additive blink would reach
        // other joints.
        face.mask = {Rig::Path(Joint::Eyes)};
        face.AddState(std::string(ClipBook::BlinkRow().name), ClipMaker::Build(ClipBook::BlinkRow(), false));
        return made;
    }();
    return controller;
}

const engine::AnimatorControllerPtr& CastControllers::Egg() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Egg");
        for (const ClipRow& row : ClipBook::EggRows())
            made->AddState(std::string(row.name), ClipMaker::Build(row, false));
        // The rows must be added before this point, and one must be "Move": the lookup below is
        // used directly as an index.
        made->layer(0).defaultState = "Idle";
        // A single tap must still hatch the egg: the wobble runs out into the burst.
        made->layer(0)
            .states[static_cast<size_t>(made->layer(0).FindState("Move"))]
            .AddTransition("Jump")
            .ExitTime(1)
            .Duration(0.05f);
        return made;
    }();
    return controller;
}

const engine::AnimatorControllerPtr& CastControllers::Ride() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Ride");
        // Both clips are built once and shared by the states, so a new ObjectState needs no ride
        // clip of its own.
        const auto idle = ClipMaker::Build(RowNamed(ClipBook::VehicleRows(), "Idle"), false);
        const auto drive = ClipMaker::Build(RowNamed(ClipBook::VehicleRows(), "Move"), false);
        for (const auto& [value, name] : EnumNames<ObjectState>::values) {
            made->AddState(name, IsMoving(name) ? drive : idle);
        }
        made->layer(0).defaultState = "Idle";
        return made;
    }();
    return controller;
}

const engine::AnimatorControllerPtr& CastControllers::Car() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Car");
        for (const ClipRow& row : ClipBook::VehicleRows())
            made->AddState(std::string(row.name), ClipMaker::Build(row, false));
        made->layer(0).defaultState = "Idle";
        return made;
    }();
    return controller;
}

}  // namespace content
