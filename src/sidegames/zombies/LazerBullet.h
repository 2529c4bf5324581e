#pragma once
// A laser beam from this object along its forward axis: a line from its start effect to
// its end effect, the texture flowing along it, and whatever zombie it touches dies.
#include "engine/base/Math.h"
#include "engine/particles/LineRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class LazerBullet : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parentGun;
    const engine::Blueprint* lazerStartBlueprint = nullptr;
    const engine::Blueprint* lazerEndBlueprint = nullptr;
    const engine::Blueprint* lazerLineBlueprint = nullptr;
    engine::Ref<engine::GameObject> beamStart;
    engine::Ref<engine::GameObject> beamEnd;
    engine::Ref<engine::GameObject> beam;
    engine::Ref<engine::LineRenderer> line;
    float distance = 100;          // metres of the first look ahead, and of a beam that misses
    float beamEndOffset = 1;       // metres the end effect stands short of what it hits
    float textureScrollSpeed = 8;  // texture widths a second
    float textureLengthScale = 3;  // metres of beam per texture width

    void Awake() override;
    void Update() override;
    // Draws the beam from `start` along `dir` to the first solid thing in the way, with no
    // limit, and kills the zombie it belongs to.
    void ShootBeamInDir(const engine::Vec3& start, const engine::Vec3& dir);
};
