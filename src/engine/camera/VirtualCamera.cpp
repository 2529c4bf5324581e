/*
 * Moves a virtual camera towards its targets and computes its noise, then hands out the combined
 * pose. UpdateCamera changes the transform and stores the noise offsets; State adds those offsets
 * to a copy, so reading it repeatedly gives the same pose and causes no drift. Enabling the camera
 * enlists it for an activation number and arms a snap that the next update uses up.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraService.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kDampingResidue = 0.01f;  // the share of a gap left after the damping time

// The share of a gap to close this frame: 99% over `damping` seconds, whatever the frame rate.
float Closing(float damping, float deltaSeconds) {
    if (damping <= 0) return 1;
    // The power makes the steps multiply up to the same result however time is cut. With damping
    // 0.5 and frames of 0.25 s, each closes 1 - 0.01^0.5 = 0.9 of the gap, so two frames leave 0.1
    // * 0.1 = 0.01. A delta of zero closes nothing.
    return 1 - std::pow(kDampingResidue, deltaSeconds / damping);
}

float Hash(uint64_t seed, int channel, int64_t knot) {
    uint64_t z = seed ^ (static_cast<uint64_t>(channel) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(knot) * 0xD1B54A32D192ED03ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift keeps the top 24 bits, which a float holds exactly. They divide to a value from 0
    // to just under 2, so 1 itself is never returned.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1;  // -1 to 1
}

// Value noise: random knots one unit apart, joined by a curve flat at every knot.
float SmoothNoise(uint64_t seed, int channel, double time) {
    const double knot = std::floor(time);
    const float t = static_cast<float>(time - knot);
    // The slope is zero at t = 0 and t = 1, so neighbouring spans join without a kink; t = 0.5
    // gives 0.125 * 4 = 0.5.
    const float fade = t * t * t * (t * (t * 6 - 15) + 10);
    const auto k = static_cast<int64_t>(knot);
    return glm::mix(Hash(seed, channel, k), Hash(seed, channel, k + 1), fade);
}

}  // namespace

void VirtualCamera::Awake() {
    // The drawing random source, so that camera noise never changes the simulation.
    if (World* world = World::Current()) seed_ = world->drawRandom().Next();
}

void VirtualCamera::OnEnable() {
    activation_ = CameraService::Require().Enlist(*this);
    snap_ = true;
}

void VirtualCamera::OnDisable() {
    // Looks the service up without Require, which would throw once the world is gone or add a
    // service just to leave it.
    if (World::Current())
        if (auto* service = World::Current()->GetService<CameraService>()) service->Dismiss(*this);
}

CameraState VirtualCamera::State() const {
    const Transform& t = transform();
    CameraState state{t.position(), t.rotation(), lens.fieldOfView};
    // The offset is turned by the transform's rotation, before noise is added to that rotation, so
    // it runs along the undisturbed camera axes.
    state.position += state.rotation * (noisePosition_ * amplitudeGain);
    state.rotation = state.rotation * QuatFromEuler(noiseRotation_ * amplitudeGain);
    return state;
}

void VirtualCamera::UpdateCamera(float deltaSeconds, uint64_t frame) {
    updatedFrame_ = frame;
    Transform& t = transform();
    if (GameObject* target = follow.Get()) {
        const Vec3 goal = target->transform().position() + followOffset;
        Vec3 position = t.position();
        for (int axis = 0; axis < 3; ++axis) {
            const float share = snap_ ? 1 : Closing(followDamping[axis], deltaSeconds);
            position[axis] += (goal[axis] - position[axis]) * share;
        }
        t.SetPosition(position);
    }
    if (GameObject* target = lookAt.Get()) {
        // Measured from the position after following, so the aim fits where the camera now stands.
        const Vec3 direction = target->transform().position() - t.position();
        // Closer than about a millionth of a unit there is no usable direction, so the rotation is
        // kept.
        if (glm::dot(direction, direction) > 1e-12f) {
            const Quat goal = LookRotation(direction);
            const float share = snap_ ? 1 : Closing(lookAtDamping, deltaSeconds);
            t.SetRotation(glm::slerp(t.rotation(), goal, share));
        }
    }
    // Cleared even when there is no target: one assigned later is approached with damping, not
    // jumped to.
    snap_ = false;

    // Time is accumulated step by step so that a change of frequencyGain alters only the speed
    // from here on; multiplying the total time would make the noise jump.
    noiseTime_ += static_cast<double>(deltaSeconds) * noise.frequency * frequencyGain;
    // Six channels of noise: three of position, three of rotation.
    for (int axis = 0; axis < 3; ++axis) {
        noisePosition_[axis] = noise.positionAmplitude[axis] * SmoothNoise(seed_, axis, noiseTime_);
        noiseRotation_[axis] =
            noise.rotationAmplitudeDegrees[axis] * SmoothNoise(seed_, axis + 3, noiseTime_);
    }
}

Tween VirtualCamera::TweenFieldOfView(float fieldOfView, float seconds) {
    return Tweens::To(
        *this, [this] { return lens.fieldOfView; }, [this](float v) { lens.fieldOfView = v; }, fieldOfView,
        seconds);
}

Tween VirtualCamera::TweenAmplitudeGain(float gain, float seconds) {
    return Tweens::To(
        *this, [this] { return amplitudeGain; }, [this](float v) { amplitudeGain = v; }, gain, seconds);
}

}  // namespace engine
