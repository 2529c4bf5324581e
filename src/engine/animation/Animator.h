#pragma once
// Plays an AnimatorController on the transforms below its object. Each frame, in the
// animation phase (after tweens, before late update), the AnimationService advances the
// layers, takes transitions, blends the layers' poses, writes them to the bound transforms
// and then raises the events that playback passed, once per pass, to the components on
// this object that implement IAnimationEventReceiver.
//
// Poses start from the rest pose: the values the bound transforms had when the animator
// first bound them, so a part that one clip moves and another does not returns to rest.
//
//   auto* animator = body->AddComponent<Animator>();
//   animator->SetController(monsterController);
//   animator->CrossFade("Attack", 0.05f);
//   animator->SetFloat("attackSpeed", 1.5f);
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode : uint8_t {
    Scaled,    // game time: stands still at a time scale of 0
    Unscaled,  // real time: popups, the egg stage
};

// A snapshot of a layer; `name` points into the controller and lives as long as it does.
struct AnimatorStateInfo {
    std::string_view name;     // empty when the layer plays nothing
    float length = 0;          // seconds of the state's clip at speed 1
    float normalizedTime = 0;  // grows past 1: the whole part counts completed passes
    float speed = 0;           // the state's rate now, parameters and animator speed included
    bool loop = false;
};

class Animator : public Component {
  public:
    Animator();
    ~Animator() override;

    // Multiplies every state's rate; negative values count as 0.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

    // Takes a controller, keeping what fits: parameters with the same name and type keep
    // their values, and a layer whose state name exists in the new controller's layer of
    // the same index keeps playing it at the same normalised time; other layers start their
    // default state. Transforms only the old controller moved go back to rest. Null stops
    // animating and puts every bound transform back to rest.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    // Jumps to a state at once. A layer of -1 means the first layer that has the state.
    // A missing state is a logged error and changes nothing; the result says whether it played.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Blends from what the layer shows now to the state over `seconds`. Asking for the state
    // that is already playing leaves a looping state alone (so repeated requests for a walk
    // don't stutter it) and replays a non-looping one (so an attack or a jump plays again).
    bool CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
    bool HasState(std::string_view state, int layer = -1) const;

    // The state a layer plays or is blending into; empty when none.
    const std::string& GetCurrentStateName(int layer = 0) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The state a layer is blending away from (empty when not blending or when the blend
    // started from a frozen pose).
    AnimatorStateInfo GetPreviousStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float normalizedTime(int layer = 0) const { return GetCurrentStateInfo(layer).normalizedTime; }

    // Parameters. Unknown names and wrong types are logged warnings and change nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // A trigger stays set until a transition that reads it is taken, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Finds the animated transforms again, after parts of the model were replaced. A
    // transform seen for the first time gives its current values as its rest pose.
    void Rebind();

    // Advances by `seconds` of this animator's clock (before `speed`), writes the pose and
    // raises events. The service calls it each frame; tools may call it directly.
    void Evaluate(float seconds);
    // The seconds the service advances this animator by in the current frame.
    float FrameDeltaTime() const;

    void OnEnable() override;

  private:
    struct Binding;
    struct FloatBinding;
    struct Pose {
        struct Bone {
            Vec3 position{0};
            Quat rotation{1, 0, 0, 0};
            Vec3 scale{1};
        };
        std::vector<Bone> bones;  // by binding
        std::vector<float> floats;
    };
    struct ResolvedCondition;
    struct ResolvedTransition;
    struct ResolvedState;
    struct LayerRuntime;
    struct PendingEvent;

    void Resolve();
    void BindAll();
    int BindPath(const std::string& path);
    void RestoreRest(size_t index, uint8_t channels);
    void PrepareStateTracks(ResolvedState& state);
    ResolvedTransition ResolveTransition(const AnimatorTransition& transition, int layer) const;
    void EnterDefaultStates();
    int LayerOfState(std::string_view state, int layer) const;
    void StartState(int layer, int state, float normalizedTime);
    void StartFade(int layer, int state, float normalizedTime, float seconds);
    int ParameterIndex(std::string_view name, AnimatorParameterType type, const char* operation) const;

    void AdvanceLayer(int layer, double seconds);
    bool ConditionsHold(const ResolvedTransition& transition) const;
    bool TryTransitions(int layer, const std::vector<ResolvedTransition>& list, int fromState,
                        double fromPrevious, double fromNow);
    void TakeTransition(int layer, const ResolvedTransition& transition);
    float StateRate(int state, int layer) const;
    float StateLength(int layer, int state) const;
    void CollectEvents(int layer, int state, double from, double to, bool includeFrom);
    void SampleState(int layer, int state, double time, Pose& out);
    void SampleLayer(int layer, Pose& out);
    void ComposeAndApply();
    void DispatchEvents();

    AnimatorControllerPtr controller_;
    std::vector<Binding> bindings_;
    std::vector<FloatBinding> floatBindings_;
    std::vector<float> parameters_;
    std::vector<LayerRuntime> layers_;
    std::vector<PendingEvent> pending_;
    Pose rest_;
    std::vector<Pose> scratch_;  // reused each frame: the composed pose, a layer's, a blend's
    bool bound_ = false;
    bool needsRebind_ = false;
};

}  // namespace engine
