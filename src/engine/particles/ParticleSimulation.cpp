/*
 * Runs one emitter through time: Play arms the cycle clock, Simulate turns elapsed time into new
 * particles and motion, and finished particles drop out. The order inside a step matters:
 * stepSeconds_ is filled for the particles already alive, emission appends new ones with only the
 * time since their birth, UpdateParticles moves each by its own entry, and arrivals are reported
 * last. particles_ and stepSeconds_ match index for index during that work. rateCarry_ and
 * distanceCarry_ keep the fraction of a particle still owed, so slow rates add up across steps.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Guard.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Keeps the cycle loop in Simulate advancing when the duration is set to zero or less.
constexpr float kMinimumCycleSeconds = 0.01f;
constexpr float kPrewarmStepSeconds = 1.0f / 30;
constexpr float kPi = 3.14159265358979f;

// Drawing z evenly and the azimuth evenly spreads directions evenly over the sphere. A minZ of 0
// keeps the half that faces +z. The max guards the square root against a tiny negative from
// rounding.
Vec3 RandomDirection(Random& random, float minZ = -1) {
    const float z = random.Range(minZ, 1.0f);
    const float azimuth = random.Range(0.0f, 2 * kPi);
    const float planar = std::sqrt(std::max(0.0f, 1 - z * z));
    return {planar * std::cos(azimuth), planar * std::sin(azimuth), z};
}

// An axis with zero scale keeps its value undivided, so a flattened emitter gives finite numbers
// instead of infinities.
Vec3 SafeDivide(const Vec3& value, const Vec3& by) {
    Vec3 result = value;
    for (int i = 0; i < 3; ++i) result[i] = by[i] != 0 ? value[i] / by[i] : value[i];
    return result;
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Undoes TransformPoint in reverse order: offset, then rotation, then scale.
Vec3 EmitterPose::InverseTransformPoint(const Vec3& world) const {
    return SafeDivide(glm::inverse(rotation) * (world - position), scale);
}

float ParticleSimulation::CycleSeconds() const {
    return std::max(main.duration, kMinimumCycleSeconds);
}

// ---------------------------------------------------------------- control

void ParticleSimulation::Play(const EmitterPose& pose, Random& random) {
    // Resuming returns before anything is reset, so the cycle clock, the delay and the carries go
    // on from where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) return;
    // A system that was stopped but still has particles counts as playing. It gets a new cycle and
    // delay, but keeps its arrival numbering and is not prewarmed.
    const bool fresh = !playing_;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    distanceCarry_ = 0;
    delayLeft_ = std::max(main.startDelay.Sample(random), 0.0f);
    // The path starts here, so distance emission does not count the way from an older pose.
    previousPose_ = pose;
    if (!fresh) return;
    arrivals_ = 0;
    if (main.prewarm && main.looping) {
        // Prewarming runs a whole cycle at a fixed pose before the first visible step. The delay
        // is dropped, since it would otherwise use up part of that cycle. Speed is set to 1 for
        // the loop because Simulate multiplies by it, and restored after.
        delayLeft_ = 0;
        const float speed = main.simulationSpeed;
        main.simulationSpeed = 1;  // one cycle of the effect's own time
        for (float done = 0; done < CycleSeconds(); done += kPrewarmStepSeconds)
            Simulate(kPrewarmStepSeconds, pose, random);
        main.simulationSpeed = speed;
        cycleTime_ = 0;
    }
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
    // Comes after the clear, so a cleared system is stopped at once. Otherwise playing_ stays true
    // until Simulate sees the last particle go.
    if (particles_.empty()) playing_ = false;
    paused_ = false;
}

void ParticleSimulation::Pause() {
    if (playing_) paused_ = true;
}

// Empties both lists together to keep them matched. The playing state is untouched, so an emitting
// system goes on to make new particles.
void ParticleSimulation::Clear() {
    particles_.clear();
    stepSeconds_.clear();
}

// Leaves playing_ alone: particles emitted on a stopped system still move in Simulate, while
// isStopped() stays true. Outside a step they get no time entry and first move in the next
// Simulate.
void ParticleSimulation::Emit(int count, const EmitterPose& pose, Random& random) {
    for (int i = 0; i < count; ++i)
        if (!EmitOne(pose, 0, random)) break;
}

// ---------------------------------------------------------------- a step

void ParticleSimulation::Simulate(float seconds, const EmitterPose& pose, Random& random) {
    if (paused_) return;
    const float dt = std::max(seconds, 0.0f) * std::max(main.simulationSpeed, 0.0f);
    // An empty step also leaves previousPose_ as it was, so movement made meanwhile is counted in
    // the next step that has time in it.
    if (dt <= 0) return;
    stepping_ = true;
    // Particles alive before the step move for all of it; EmitOne appends a shorter time for each
    // one born during it.
    stepSeconds_.assign(particles_.size(), dt);

    if (isEmitting() && emission.enabled) {
        float offset = 0;  // seconds of this step already spent
        float left = dt;
        // The delay uses up the front of the step. With 0.04 s of delay left and a step of 0.1 s,
        // emission covers the last 0.06 s and offset starts at 0.04.
        const float wait = std::min(delayLeft_, left);
        delayLeft_ -= wait;
        offset += wait;
        left -= wait;
        const float cycle = CycleSeconds();
        while (left > 0 && emitting_) {
            // Cuts the step at cycle ends so that bursts fire in each cycle it touches. With a
            // cycle of 1 s, a clock at 0.9 and a step of 0.3, the windows are 0.9 to 1.0 and then
            // 0 to 0.2.
            const float span = std::min(left, cycle - cycleTime_);
            EmitWindow(cycleTime_, cycleTime_ + span, offset, dt, pose, random);
            cycleTime_ += span;
            offset += span;
            left -= span;
            if (cycleTime_ >= cycle) {
                cycleTime_ = 0;
                if (!main.looping) emitting_ = false;
            }
        }
        if (emission.rateOverDistance > 0 && delayLeft_ <= 0) {
            const float moved = glm::length(pose.position - previousPose_.position);
            // With a carry of 0.5, a move of 1 unit and a rate of 4, the count reaches 4.5: four
            // particles leave at 0.125, 0.375, 0.625 and 0.875 of the path, and 0.5 is carried on.
            const double before = distanceCarry_;
            const double gained = static_cast<double>(moved) * emission.rateOverDistance;
            distanceCarry_ += gained;
            const int count = static_cast<int>(std::floor(distanceCarry_));
            distanceCarry_ -= count;
            for (int k = 1; k <= count; ++k) {
                // The k-th particle leaves where the distance count crosses k along the path,
                // so a fast emitter leaves an even trail.
                const float along = static_cast<float>((k - before) / gained);
                EmitterPose at = pose;
                at.position = glm::mix(previousPose_.position, pose.position, along);
                if (!EmitOne(at, dt * (1 - along), random)) break;
            }
        }
    } else if (isEmitting()) {
        // Emission switched off: the cycle clock still runs, so a non-looping system ends.
        cycleTime_ += dt;
        if (cycleTime_ >= CycleSeconds()) {
            cycleTime_ = 0;
            if (!main.looping) emitting_ = false;
        }
    }

    // Runs after emission, so new particles move in their first step too. previousPose_ changes
    // only afterwards, because emission interpolates from it.
    UpdateParticles(pose);
    previousPose_ = pose;
    // Must be off before the callbacks run: a particle emitted from one belongs to no step and
    // must not add a time entry.
    stepping_ = false;
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    ReportArrivals();
}

// Emits for one stretch of a single cycle, given in cycle time. stepOffset says where that stretch
// begins within the step, which is what places each particle along the emitter's path and gives
// its age at the end of the step.
void ParticleSimulation::EmitWindow(float from, float to, float stepOffset, float stepSeconds,
                                    const EmitterPose& pose, Random& random) {
    auto emitAt = [&](float cycleTime) {
        const float intoStep = stepOffset + (cycleTime - from);
        const float along = stepSeconds > 0 ? std::clamp(intoStep / stepSeconds, 0.0f, 1.0f) : 1.0f;
        EmitterPose at;
        at.position = glm::mix(previousPose_.position, pose.position, along);
        at.rotation = glm::slerp(previousPose_.rotation, pose.rotation, along);
        at.scale = glm::mix(previousPose_.scale, pose.scale, along);
        return EmitOne(at, stepSeconds - intoStep, random);
    };
    // Over time: the k-th particle leaves when the running count crosses k.
    const float rate = emission.rateOverTime;
    if (rate > 0) {
        const double before = rateCarry_;
        rateCarry_ += static_cast<double>(rate) * (to - from);
        // With a carry of 0.7, a rate of 10 and a window of 0.25 s, the count reaches 3.2:
        // particles leave 0.03, 0.13 and 0.23 s into the window and 0.2 is carried on. The carry
        // is reduced before emitting, so particles refused at the maximum are dropped, not owed.
        const int count = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= count;
        for (int k = 1; k <= count; ++k)
            if (!emitAt(from + static_cast<float>((k - before) / rate))) break;
    }
    // Bursts fire once per cycle in [from, to).
    for (const ParticleBurst& burst : emission.bursts) {
        for (int c = 0; c < std::max(burst.cycles, 1); ++c) {
            // Time 0.5, interval 0.2 and 3 cycles give shots at 0.5, 0.7 and 0.9, each with its
            // own probability draw. As the window excludes its end, a shot on a boundary fires in
            // the next window and not twice.
            const float at = burst.time + c * burst.interval;
            if (at < from || at >= to) continue;
            if (burst.probability < 1 && random.Value01() > burst.probability) continue;
            const int count = static_cast<int>(std::lround(burst.count.Sample(random)));
            for (int i = 0; i < count; ++i)
                if (!emitAt(at)) break;
        }
    }
}

// Returns false when the system is full, which tells callers to stop trying. The test comes before
// the random draws, so a refused particle uses none.
bool ParticleSimulation::EmitOne(const EmitterPose& pose, float preAgeSeconds, Random& random) {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return false;
    Vec3 local, direction;
    SampleShape(random, local, direction);
    Particle p;
    const float speed = main.startSpeed.Sample(random);
    // World particles are placed once and no longer follow the emitter; local ones stay in its
    // frame and get the pose when read. The emitter's scale affects the start position but not the
    // stored velocity.
    if (main.simulationSpace == ParticleSpace::World) {
        p.position = pose.TransformPoint(local);
        p.velocity = pose.rotation * direction * speed;
    } else {
        p.position = local;
        p.velocity = direction * speed;
    }
    // Age is divided by lifetime later, so it must stay above zero.
    p.lifetime = std::max(main.startLifetime.Sample(random), 1e-4f);
    p.startSize = p.size = main.startSize.Sample(random);
    p.rotation = main.startRotation.Sample(random);
    p.startColor = p.color = main.startColor.Sample(random);
    if (rotationOverLifetime.enabled) p.angularVelocity = rotationOverLifetime.angularVelocity.Sample(random);
    if (textureSheet.enabled) p.startFrame = textureSheet.startFrame.Sample(random);
    particles_.push_back(p);
    if (stepping_) stepSeconds_.push_back(std::max(preAgeSeconds, 0.0f));
    return true;
}

void ParticleSimulation::SampleShape(Random& random, Vec3& position, Vec3& direction) const {
    position = Vec3(0);
    direction = kVec3Forward;
    if (shape.enabled) {
        const float arc = glm::radians(std::clamp(shape.arc, 0.0f, 360.0f));
        const float thickness = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
        // Uniform over the area of a ring from (1 - thickness) of the radius out to the rim.
        auto discRadius = [&] {
            // Area grows with the square of the radius, hence the square root. A thickness of 0.5
            // gives an inner value of 0.25 and radii from 0.5 to 1 of the full one; a thickness of
            // 0 leaves only the rim.
            const float inner = (1 - thickness) * (1 - thickness);
            return shape.radius * std::sqrt(random.Range(inner, 1.0f));
        };
        switch (shape.type) {
            case ParticleShapeType::Point:
                break;
            case ParticleShapeType::Cone: {
                const float azimuth = random.Range(0.0f, arc);
                const float angle = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f));
                if (shape.radius > 0) {
                    const float r = discRadius();
                    position = {r * std::cos(azimuth), r * std::sin(azimuth), 0};
                    // Particles fan out from the axis: the centre goes straight ahead and the rim
                    // takes the full angle. With an angle of 30 degrees, one starting at half the
                    // radius tilts by 15.
                    const float tilt = angle * (r / shape.radius);
                    direction = {std::sin(tilt) * std::cos(azimuth), std::sin(tilt) * std::sin(azimuth),
                                 std::cos(tilt)};
                } else {
                    // With no base to spread over, an even draw of the cosine fills the cone
                    // evenly instead of crowding its axis.
                    const float tilt = std::acos(random.Range(std::cos(angle), 1.0f));
                    direction = {std::sin(tilt) * std::cos(azimuth), std::sin(tilt) * std::sin(azimuth),
                                 std::cos(tilt)};
                }
                break;
            }
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                direction = RandomDirection(random, shape.type == ParticleShapeType::Sphere ? -1.0f : 0.0f);
                // Volume grows with the cube of the radius, so this is the disc rule with a cube
                // and a cube root: a thickness of 0.5 gives 0.125, and radii from 0.5 up.
                const float inner = std::pow(1 - thickness, 3.0f);
                position = direction * shape.radius * std::cbrt(random.Range(inner, 1.0f));
                break;
            }
            case ParticleShapeType::Box:
                position = {random.Range(-0.5f, 0.5f) * shape.boxSize.x,
                            random.Range(-0.5f, 0.5f) * shape.boxSize.y,
                            random.Range(-0.5f, 0.5f) * shape.boxSize.z};
                break;
            case ParticleShapeType::Circle: {
                const float azimuth = random.Range(0.0f, arc);
                const float r = discRadius();
                direction = {std::cos(azimuth), std::sin(azimuth), 0};
                position = direction * r;
                break;
            }
            case ParticleShapeType::Edge:
                position = {random.Range(-shape.radius, shape.radius), 0, 0};
                break;
        }
        if (shape.randomDirection) direction = RandomDirection(random);
    }
    // Applies even when the shape is off, so its position and rotation still shift and turn a
    // plain point emitter. Scale stretches the start position only, which leaves the direction at
    // unit length.
    const Quat turn = QuatFromEuler(shape.rotation);
    position = shape.position + turn * (position * shape.scale);
    direction = turn * direction;
}

void ParticleSimulation::UpdateParticles(const EmitterPose& pose) {
    const bool local = main.simulationSpace == ParticleSpace::Local;
    // Gravity and the attractor target are given in world terms, so for local simulation both are
    // brought into the emitter's frame before any particle uses them.
    const Quat toSimulation = local ? glm::inverse(pose.rotation) : Quat(1, 0, 0, 0);
    const Vec3 gravity = toSimulation * Vec3(0, -kGravity * main.gravityModifier, 0);
    const Vec3 target = local ? pose.InverseTransformPoint(attractor.target) : attractor.target;
    const float travel = std::max(attractor.travelSeconds, 0.0f);
    auto ease = [](float s) { return s * s; };  // turns gently, arrives fast

    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        const float dt = stepSeconds_[i];
        p.age += dt;
        // With the attractor on, lifetime ends nothing: particles live until they arrive, and the
        // curves hold their end value because life stops at 1.
        if (!attractor.enabled && p.age >= p.lifetime) continue;
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);

        p.velocity += gravity * dt;
        if (limitVelocity.enabled) {
            const float speed = glm::length(p.velocity);
            if (speed > limitVelocity.limit && speed > 0)
                p.velocity *=
                    1 + (limitVelocity.limit / speed - 1) * std::clamp(limitVelocity.dampen, 0.0f, 1.0f);
            // The floor at zero stops a strong drag or long step from reversing the motion.
            if (limitVelocity.drag > 0) p.velocity *= std::max(0.0f, 1 - limitVelocity.drag * dt);
        }
        // The lifetime curves act on this copy. Writing them into p.velocity would make them pile
        // up step after step.
        Vec3 move = p.velocity;
        if (velocityOverLifetime.enabled) {
            if (!velocityOverLifetime.speedModifier.empty())
                move *= velocityOverLifetime.speedModifier.Evaluate(life);
            Vec3 extra = velocityOverLifetime.linear.Evaluate(life);
            if (velocityOverLifetime.space != main.simulationSpace)
                extra = local ? glm::inverse(pose.rotation) * extra : pose.rotation * extra;
            move += extra;
        }
        p.position += move * dt;
        p.rotation += p.angularVelocity * dt;
        p.size = p.startSize;
        if (sizeOverLifetime.enabled && !sizeOverLifetime.size.empty())
            p.size *= sizeOverLifetime.size.Evaluate(life);
        p.color = colorOverLifetime.enabled ? Multiply(p.startColor, colorOverLifetime.color.Evaluate(life))
                                            : p.startColor;

        if (attractor.enabled && p.age >= attractor.delay) {
            // Close the share of the remaining distance that the eased progress asks for, so
            // the particle lands exactly on the target at the end, however the target moved.
            const float before = ease(std::max(p.steer, 0.0f));
            p.steer = travel > 0 ? std::min(1.0f, (p.age - attractor.delay) / travel) : 1.0f;
            const float now = ease(p.steer);
            // Going from 0.5 to 0.75 of the way eases from 0.25 to 0.5625, so the share is 0.3125
            // / 0.75, about 0.417. An unstarted particle has a steer of -1, which counts as 0
            // here.
            const float share = before >= 1 ? 1.0f : (now - before) / (1 - before);
            p.position += (target - p.position) * share;
            if (p.steer >= 1) {
                // Only noted here; calling back inside the loop would let the callback change
                // particles_ while it is being walked.
                arrived_.push_back(target);
                continue;
            }
        }
        // Survivors slide down in order over removed ones. kept never passes i, so no unread
        // particle is overwritten.
        particles_[kept] = p;
        stepSeconds_[kept] = dt;
        ++kept;
    }
    particles_.resize(kept);
    stepSeconds_.resize(kept);
}

void ParticleSimulation::ReportArrivals() {
    if (arrived_.empty()) return;
    std::vector<Vec3> arrived;
    // Taking the list first lets a callback start or step this simulation, which may add new
    // arrivals, without disturbing the loop.
    arrived.swap(arrived_);
    for (size_t i = 0; i < arrived.size(); ++i) {
        ParticleArrival arrival;
        arrival.index = arrivals_++;
        arrival.position = arrived[i];
        // Worked out afresh for each arrival, so particles emitted by an earlier callback count.
        // When the final two land in one step, only the second can be last.
        arrival.isLast = i + 1 == arrived.size() && particles_.empty() && !isEmitting();
        // A copy, since the callback may replace itself.
        std::function<void(const ParticleArrival&)> callback = attractor.onArrival;
        if (callback) SafeCall("Particle arrival", [&] { callback(arrival); });
    }
}

// ---------------------------------------------------------------- reading

Vec3 ParticleSimulation::WorldPosition(const Particle& particle, const EmitterPose& pose) const {
    return main.simulationSpace == ParticleSpace::Local ? pose.TransformPoint(particle.position)
                                                        : particle.position;
}

int ParticleSimulation::FrameOf(const Particle& particle) const {
    if (!textureSheet.enabled) return 0;
    const int frames = std::max(textureSheet.tilesX, 1) * std::max(textureSheet.tilesY, 1);
    const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    const float progress = textureSheet.frameOverTime.empty()
                               ? life
                               : std::clamp(textureSheet.frameOverTime.Evaluate(life), 0.0f, 1.0f);
    // On a 4 by 4 sheet with start frame 2 and one cycle, progress 0.9 gives 16.4, which wraps to
    // frame 0. A negative start wraps from the end: -1 becomes 15.
    const float frame = particle.startFrame + progress * frames * std::max(textureSheet.cycles, 1);
    const int index = static_cast<int>(std::floor(frame)) % frames;
    return index < 0 ? index + frames : index;
}

}  // namespace engine
