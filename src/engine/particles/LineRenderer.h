#pragma once
// Draws a ribbon through a list of points: a laser, a flame jet, a path hint. It faces the
// camera (or lies in its transform's x-y plane), narrows and fades along its length by a
// curve and a gradient, and maps its material's texture along it, shifted by the
// material's textureOffset and scaled by its textureScale, so scrolling the offset each
// frame makes the texture flow. The ParticleService hands it to the renderer as a
// WorldBatch while something draws.
//
//   auto* beam = object->AddComponent<LineRenderer>();
//   beam->SetPositions({start, end});
//   beam->widthMultiplier = 0.3f;
//   beam->material = laserMaterial;                          // its own, since it scrolls
//   laserMaterial->textureOffset.x -= Time::deltaTime() * 8;  // each frame
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/particles/Gradient.h"
#include "engine/render/DrawLists.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class LineTextureMode : uint8_t {
    Stretch,  // the texture's width spans the whole line
    Tile,     // once per world unit of length
};

enum class LineAlignment : uint8_t {
    View,        // turned to face the camera
    TransformZ,  // flat in the transform's x-y plane
};

class LineRenderer : public Component {
  public:
    bool useWorldSpace = true;  // false: positions are in the transform's local space
    bool loop = false;          // joins the last point back to the first
    float widthMultiplier = 1;  // world units
    AnimationCurve widthCurve;  // over 0..1 of the length, times the multiplier; empty means 1
    Gradient colorGradient;     // over 0..1 of the length, times the material colour
    MaterialPtr material;       // null draws white, alpha blended
    LineTextureMode textureMode = LineTextureMode::Stretch;
    LineAlignment alignment = LineAlignment::View;
    int numCornerVertices = 0;  // extra vertices rounding each bend
    int numCapVertices = 0;     // extra vertices rounding each end

    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vec3>& positions() const { return positions_; }

    // Appends the ribbon, facing `camera` (or the -z axis when there is none).
    void BuildBatch(const Camera* camera, WorldBatch& batch) const;

    void OnEnable() override;

  private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
