#pragma once
// What the drawing tests share: one headless device for the whole run (made on first use,
// destroyed after the last test, so the leak check sees every test), a world with a
// renderer, and small helpers to place a camera, meshes and canvas quads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawLists.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace engine::test {

constexpr int kWidth = 160;
constexpr int kHeight = 240;

// Null when this machine cannot make an EGL device; `error` then says why.
GraphicsDevice* SharedDevice(std::string* error = nullptr);

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One frame; the renderer draws at its end.
    void Frame();
    Color32 Pixel(int x, int y) const;
    Color32 PixelAt(const Vec3& world) const;

    Camera& AddCamera(const Vec3& position, const Vec3& target, Color background = Color::Hex(0x9ED8F0));
    MeshRenderer& AddMesh(MeshPtr mesh, MaterialPtr material, const Vec3& position, int layer = 0);
    static MaterialPtr MakeMaterial(Color color, Shading shading = Shading::Lit);
    Light& AddSun(const Vec3& eulerDegrees);

    GraphicsDevice* device = nullptr;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    TexturePtr frame;  // read after each Frame()
};

// Appends an axis-aligned quad in canvas pixels and returns a command that draws it.
CanvasCommand AddQuad(CanvasBatch& canvas, Vec4 rect, Color32 color);

}  // namespace engine::test
