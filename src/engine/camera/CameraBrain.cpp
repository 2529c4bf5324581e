/*
 * Picks the live virtual camera that should be shown and writes its pose to this object's
 * transform and its field of view to the Camera beside it. When the choice changes, UpdateBrain
 * looks up a blend and on later frames mixes from the old view to the new one. The last pose
 * written is kept, so an interrupted blend can go on from what was on screen.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

CameraState Mix(const CameraState& a, const CameraState& b, float weight) {
    return {glm::mix(a.position, b.position, weight), glm::slerp(a.rotation, b.rotation, weight),
            glm::mix(a.fieldOfView, b.fieldOfView, weight)};
}

// An empty pattern matches even a missing camera; a named one needs a camera with exactly that
// name.
bool Matches(const std::string& pattern, const VirtualCamera* camera) {
    return pattern.empty() || (camera && camera->name() == pattern);
}

}  // namespace

float CameraBlend::Weight() const {
    // A blend without duration counts as complete, which avoids dividing by zero.
    const float t = duration > 0 ? elapsed / duration : 1.0f;
    switch (style) {
        case BlendStyle::Cut:
            return 1;
        case BlendStyle::EaseInOut:
            return EaseValue(Ease::InOutSine, t);
        case BlendStyle::EaseIn:
            return EaseValue(Ease::InSine, t);
        case BlendStyle::EaseOut:
            return EaseValue(Ease::OutSine, t);
        case BlendStyle::Linear:
            return EaseValue(Ease::Linear, t);
    }
    return 1;
}

void CameraBrain::OnEnable() {
    CameraService::Require().Enlist(*this);
}

void CameraBrain::OnDisable() {
    // The world or its service may already be gone when the brain is disabled, and then there is
    // nothing to leave.
    if (World::Current())
        if (auto* service = World::Current()->GetService<CameraService>()) service->Dismiss(*this);
}

CameraBlendDefinition CameraBrain::BlendFor(const VirtualCamera* from, const VirtualCamera& to) const {
    // The most specific rule wins wherever it stands in the list: first both names given, then
    // only the from name, then rules open to any from camera. Within a pass, list order decides.
    for (int pass = 0; pass < 3; ++pass)
        for (const CustomBlend& custom : customBlends) {
            const bool exactFrom = !custom.from.empty(), exactTo = !custom.to.empty();
            const bool wanted = pass == 0   ? exactFrom && exactTo
                                : pass == 1 ? exactFrom && !exactTo
                                            : !exactFrom;
            if (wanted && Matches(custom.from, from) && Matches(custom.to, &to)) return custom.blend;
        }
    return defaultBlend;
}

void CameraBrain::UpdateBrain(uint64_t frame) {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();

    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : CameraService::Require().LiveCameras()) {
        // The frame stamp keeps a camera that was already updated this frame from advancing twice.
        if (camera->updatedFrame() != frame) camera->UpdateCamera(dt, frame);
        // On equal priority, the camera activated later wins.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    if (!best) return;

    if (best != active_.Get()) {
        VirtualCamera* previous = active_.Get();
        const CameraBlendDefinition definition = BlendFor(previous, *best);
        // The first pose has nothing to blend from, so it is a cut whatever the definition says.
        if (!hasOutput_ || definition.style == BlendStyle::Cut || definition.seconds <= 0) {
            blending_ = false;
        } else {
            // From the camera shown before while it lives and no blend is half done; else from the last pose.
            const bool fromCamera = previous && !blending_;
            // Switching in mid-blend freezes output_ as the start, so the view does not jump to
            // either camera's own pose. Elapsed starts at 0 and first advances on the next update.
            blend_ = {fromCamera ? Ref<VirtualCamera>(previous) : Ref<VirtualCamera>(),
                      best,
                      output_,
                      definition.style,
                      definition.seconds,
                      0};
            blending_ = true;
        }
        active_ = best;
    } else if (blending_) {
        blend_.elapsed += dt;
    }

    CameraState state = best->State();
    if (blending_) {
        // The start pose follows the old camera while it can still be reached; after that, the
        // last pose copied stays in use.
        if (VirtualCamera* from = blend_.from.Get()) blend_.fromState = from->State();
        // A linear 2 s blend at 0.5 s has weight 0.25; once the duration is reached, the new
        // camera's state is used unmixed.
        if (blend_.elapsed >= blend_.duration)
            blending_ = false;
        else
            state = Mix(blend_.fromState, state, blend_.Weight());
    }
    output_ = state;
    hasOutput_ = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>()) camera->fieldOfView = state.fieldOfView;
}

}  // namespace engine
