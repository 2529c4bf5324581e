#pragma once
// The sun's shadow map: a depth texture seen from the sun through a box fitted each frame
// around what one camera sees, so its texels go where they show. The box is snapped to
// whole texels and its size to steps, so shadows do not crawl as the camera pans.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes the depth texture `size` texels square; 0 frees it. False when it cannot.
    bool Prepare(int size);
    int size() const { return size_; }
    uint32_t framebuffer() const { return framebuffer_; }
    uint32_t texture() const { return texture_; }

    // Fits the sun's box to the part of `receivers` that `camera` sees up to `distance`,
    // deep enough toward the sun to take in `casters`. False when nothing is in view.
    bool Fit(const Camera& camera, float distance, const Vec3& lightDirection, const Bounds& receivers,
             const Bounds& casters);
    // World to the sun's clip space, for drawing the casters.
    const Mat4& lightViewProjection() const { return lightViewProjection_; }
    // World to shadow-map texture coordinates and depth, each in 0..1.
    Mat4 textureMatrix() const;
    // World units covered by one texel, for the receivers' depth bias.
    float texelWorldSize() const { return texelWorldSize_; }

  private:
    void Destroy();

    int size_ = 0;
    uint32_t framebuffer_ = 0, texture_ = 0;
    Mat4 lightViewProjection_{1};
    float texelWorldSize_ = 0;
};

}  // namespace engine
