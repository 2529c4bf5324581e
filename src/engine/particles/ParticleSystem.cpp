/*
 * Ties a ParticleSimulation to a scene object and turns its particles into quads. Control calls
 * fan out to this system or to those found below its object, and each runs with its own pose and
 * the world's drawing random source. Step passes the current transform into the simulation;
 * BuildBatch later reads the result without changing it. Positions are brought into world space
 * only at that point, so local particles follow the transform as it stands when drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Needs a current world, and so do the calls that use it: Play, Restart, Emit and Step.
Random& DrawRandom() {
    return World::Current()->drawRandom();
}

Color32 ToColor32(const Color& c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

template <typename F>
void ForSystems(ParticleSystem& self, bool withChildren, F&& action) {
    if (!withChildren) {
        action(self);
        return;
    }
    for (ParticleSystem* system : self.gameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

}  // namespace

EmitterPose ParticleSystem::pose() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

float ParticleSystem::FrameDeltaTime() const {
    return simulation.main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void ParticleSystem::OnEnable() {
    ParticleService::Require();
    // A system that is still playing or paused when enabled again carries on instead of starting
    // over. Children are left out because each system runs its own OnEnable.
    if (simulation.main.playOnAwake && simulation.isStopped()) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.simulation.Play(s.pose(), DrawRandom()); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    const bool clear = behavior == ParticleStopBehavior::StopEmittingAndClear;
    ForSystems(*this, withChildren, [clear](ParticleSystem& s) { s.simulation.Stop(clear); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.simulation.Pause(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) { s.simulation.Clear(); });
}

void ParticleSystem::Restart(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& s) {
        // Clearing first makes the system fully stopped, so Play takes its fresh path with new
        // arrival numbering and prewarming. Without it, Play would return early on a system that
        // is already emitting.
        s.simulation.Stop(true);
        s.simulation.Play(s.pose(), DrawRandom());
    });
}

void ParticleSystem::Emit(int count) {
    simulation.Emit(count, pose(), DrawRandom());
}

void ParticleSystem::Step(float seconds) {
    simulation.Simulate(seconds, pose(), DrawRandom());
}

void ParticleSystem::BuildBatch(const Camera* camera, WorldBatch& batch) const {
    const auto& particles = simulation.particles();
    if (particles.empty()) return;
    batch.texture = renderer.texture;
    batch.shading = renderer.shading;
    batch.layer = gameObject().layer();

    const EmitterPose here = pose();
    // Without a camera the quads use the world's axes, and the eye sits far down -z so stretched
    // quads still have a point to turn towards.
    Vec3 right = kVec3Right, up = kVec3Up, eye{0, 0, -1e6f};
    if (camera) {
        const Transform& view = camera->transform();
        right = view.right();
        up = view.up();
        eye = view.position();
    }
    const bool local = simulation.main.simulationSpace == ParticleSpace::Local;
    const TextureSheetModule& sheet = simulation.textureSheet;
    const int tilesX = sheet.enabled ? std::max(sheet.tilesX, 1) : 1;
    const int tilesY = sheet.enabled ? std::max(sheet.tilesY, 1) : 1;

    batch.vertices.reserve(batch.vertices.size() + particles.size() * 4);
    batch.indices.reserve(batch.indices.size() + particles.size() * 6);
    for (const Particle& p : particles) {
        const Vec3 center = simulation.WorldPosition(p, here);
        const float half = p.size * 0.5f;
        Vec3 corners[4];
        if (renderer.renderMode == ParticleRenderMode::StretchedBillboard) {
            // This is the stored velocity, so movement added by the velocity-over-lifetime curves
            // does not stretch or turn the quad.
            const Vec3 velocity = local ? here.rotation * p.velocity : p.velocity;
            const float speed = glm::length(velocity);
            Vec3 side = right;
            Vec3 axis = up;
            if (speed > 1e-5f) {
                axis = velocity / speed;
                const Vec3 across = glm::cross(axis, eye - center);
                // Looking straight along the motion makes the cross product vanish, and
                // normalising it would divide by zero; the camera's right is kept instead.
                if (glm::dot(across, across) > 1e-10f) side = glm::normalize(across);
            }
            // The particle sits at the head and the quad trails behind it. Size 0.5, length scale
            // 2, speed 3 and velocity scale 0.1 give a length of 1.3.
            const float length = p.size * renderer.lengthScale + speed * renderer.velocityScale;
            const Vec3 tail = center - axis * length;
            corners[0] = tail - side * half;
            corners[1] = tail + side * half;
            corners[2] = center + side * half;
            corners[3] = center - side * half;
        } else {
            const bool flat = renderer.renderMode == ParticleRenderMode::HorizontalBillboard;
            const Vec3 baseRight = flat ? kVec3Right : right;
            const Vec3 baseUp = flat ? kVec3Forward : up;
            const float radians = glm::radians(p.rotation);
            const float c = std::cos(radians), s = std::sin(radians);
            // Turns both axes within the quad's plane by the particle's rotation, which stretched
            // quads ignore.
            const Vec3 r = (baseRight * c + baseUp * s) * half;
            const Vec3 u = (baseUp * c - baseRight * s) * half;
            corners[0] = center - r - u;
            corners[1] = center + r - u;
            corners[2] = center + r + u;
            corners[3] = center - r + u;
        }
        // Tiles are read left to right, top row first; texture rows count from the bottom.
        const int frame = simulation.FrameOf(p);
        // On a sheet of 4 by 2 tiles, frame 5 is column 1 of row 1: u runs from 0.25 to 0.5 and v
        // from 0 to 0.5. With the sheet off there is one tile, the whole texture.
        const float u0 = static_cast<float>(frame % tilesX) / tilesX, u1 = u0 + 1.0f / tilesX;
        const int row = frame / tilesX;
        const float v1 = 1.0f - static_cast<float>(row) / tilesY, v0 = v1 - 1.0f / tilesY;
        const Color32 color = ToColor32({p.color.r * renderer.tint.r, p.color.g * renderer.tint.g,
                                         p.color.b * renderer.tint.b, p.color.a * renderer.tint.a});
        // Indices count from the vertices already in the batch, so quads can be appended to
        // earlier ones. The corners go round the quad, and its two triangles share the diagonal
        // from corner 0 to corner 2.
        const uint32_t first = static_cast<uint32_t>(batch.vertices.size());
        batch.vertices.push_back({corners[0], {u0, v0}, color});
        batch.vertices.push_back({corners[1], {u1, v0}, color});
        batch.vertices.push_back({corners[2], {u1, v1}, color});
        batch.vertices.push_back({corners[3], {u0, v1}, color});
        for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + index);
    }
}

}  // namespace engine
