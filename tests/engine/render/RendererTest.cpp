/*
 * Draws small scenes through the RenderTest fixture and checks them in two ways: by the colours
 * read back at projected points, and by the renderer's counters for draw calls, instances, merged
 * parts and culling. Tests place objects or submit batches, call Frame, and then look at the image
 * and counters of that frame; several change the scene and call Frame again to see what is
 * rebuilt. Colour checks allow small tolerances, and most use unlit materials on a plain
 * background so that the expected value is known in advance.
 */
#include <functional>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace engine::test {
namespace {

// Integer brightness with weights that add up to 1000. The red 0xCC4444 gives (299 * 204 + 587 *
// 68 + 114 * 68) / 1000 = 108, and black gives 0.
int Luma(Color32 c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}
// Compares red, green and blue and leaves alpha out. The subtractions are done in int, so a darker
// first colour does not wrap around.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
Color32 ToColor32(Color c) {
    // Adding a half rounds to the nearest step where a bare cast would cut downwards. Channels are
    // expected in 0 to 1, and alpha is set to opaque whatever the input holds.
    return {static_cast<uint8_t>(c.r * 255 + 0.5f), static_cast<uint8_t>(c.g * 255 + 0.5f),
            static_cast<uint8_t>(c.b * 255 + 0.5f), 255};
}

// A unit cube on a pale floor, lit from the left by the sun, seen from the front left.
class LitCubeTest : public RenderTest, public ::testing::WithParamInterface<int> {
  protected:
    void Build() {
        AddCamera({-3, 6, -6}, {0, 0, 0});
        AddSun({50, 90, 0});  // travels toward +x and down: the shadow falls to the right
        AddMesh(Primitives::Plane({20, 20}), MakeMaterial(Color::Hex(0xDDDDDD)), {0, 0, 0});
        // The centre at 0.5 sets the unit cube on the floor, with its top at y = 1.
        AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0xCC4444)), {0, 0.5f, 0});
    }
    // With the sun 50 degrees below the horizontal, a cube of height 1 throws a shadow 1 / tan 50,
    // about 0.84, past its side at x = 0.5, so to about 1.34. The point at 0.9 lies within that,
    // and the camera's line to it passes in front of the cube without touching it.
    static constexpr Vec3 kShadowedFloor{0.9f, 0, 0};
    // On the sun's side and a whole unit clear of the cube, so no shadow reaches it.
    static constexpr Vec3 kLitFloor{-1.5f, 0, 0};
};

TEST_P(LitCubeTest, SunLightsTheCubeAndOnlyShadowLevelsDarkenTheFloor) {
    const int level = GetParam();
    // SetUp left the level at 0, so the parameter has to be applied before the frame is drawn.
    QualitySettings::SetLevel(level);
    Build();
    Frame();

    const Color32 top = PixelAt({0, 1, 0});
    const Color32 front = PixelAt({0, 0.5f, -0.5f});
    const Color32 left = PixelAt({-0.5f, 0.5f, 0});
    EXPECT_GT(top.r, top.g + 60) << "the cube keeps its red";
    EXPECT_GT(Luma(top), Luma(front) + 15) << "the top faces the sun, the front does not";
    EXPECT_GT(Luma(left), Luma(front) + 15) << "the left side faces the sun";

    const Color32 lit = PixelAt(kLitFloor);
    const Color32 shadowed = PixelAt(kShadowedFloor);
    EXPECT_GT(lit.r, lit.b) << "sunlight is warm";
    if (level == 0) {
        EXPECT_TRUE(Near(lit, shadowed, 3)) << "level 0 draws no shadows";
        EXPECT_EQ(renderer->stats().shadowDrawCalls, 0);
    } else {
        // Integer form of "below 80 percent": with a lit luma of 200, the shadow must stay under
        // 160.
        EXPECT_LT(Luma(shadowed) * 10, Luma(lit) * 8) << "the shadow darkens the floor";
        // Compares the blue to red ratios by cross-multiplying, which avoids a division. The
        // shadow may be darker in both channels and still pass if blue makes up more of it.
        EXPECT_GT(shadowed.b * lit.r, lit.b * shadowed.r) << "the shadow is cooler than the light";
        EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(QualityLevels, LitCubeTest, ::testing::Values(0, 1, 2));

TEST_F(RenderTest, UnlitColourAndBackgroundReadBackExactly) {
    const Color background = Color::Hex(0x204060);
    AddCamera({0, 0, -5}, {0, 0, 0}, background);
    AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0x3366CC), Shading::Unlit), {0, 0, 0});
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0, -0.5f}), Color32{0x33, 0x66, 0xCC, 255}, 1));
    // The cube covers the middle of the view, so a pixel near the corner shows the bare
    // background.
    EXPECT_TRUE(Near(Pixel(2, 2), ToColor32(background), 1));
}

TEST_F(RenderTest, RenderersSharingMeshAndMaterialAreDrawnInstanced) {
    AddCamera({0, 20, -1}, {0, 0, 0});
    const MeshPtr mesh = Primitives::Box({0.5f, 0.5f, 0.5f});
    const MaterialPtr red = MakeMaterial(Color::Hex(0xCC4444)), blue = MakeMaterial(Color::Hex(0x4444CC));
    // A grid of ten by ten with x and z running from -4.5 to 4.5.
    for (int i = 0; i < 100; ++i) AddMesh(mesh, red, {(i % 10 - 4.5f), 0, (i / 10 - 4.5f)});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().instances, 100);
    // A box has six sides of two triangles, so 100 instances count 1200 although one call draws
    // them.
    EXPECT_EQ(renderer->stats().triangles, 100 * 12);

    // The blue row shares the mesh and differs in material alone, which is enough to need a second
    // call.
    for (int i = 0; i < 10; ++i) AddMesh(mesh, blue, {(i - 4.5f), 0, 5.5f});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "one call per mesh and material";
}

TEST_F(RenderTest, SmallMovingPartsSharingAMaterialAreMergedIntoOneCall) {
    AddCamera({0, 20, -1}, {0, 0, 0}, Color::Hex(0x000000));
    const MaterialPtr red = MakeMaterial(Color::Hex(0xCC4444), Shading::Unlit);
    const MaterialPtr blue = MakeMaterial(Color::Hex(0x4444CC), Shading::Unlit);
    // Limbs of a figure: a different small mesh each, moving, so neither instanced nor static.
    const MeshPtr shapes[] = {Primitives::Box({0.5f, 0.5f, 0.5f}), Primitives::Sphere(0.3f),
                              Primitives::Cylinder(0.3f, 0.5f)};
    std::vector<MeshRenderer*> parts;
    int64_t triangles = 0;
    for (int i = 0; i < 30; ++i) {
        // Six columns and five rows, 1.2 apart. The widest part measures 0.6, so neighbours do not
        // overlap and a pixel at a part's position belongs to that part.
        parts.push_back(&AddMesh(shapes[i % 3], red, {(i % 6 - 2.5f) * 1.2f, 0, (i / 6 - 2) * 1.2f}));
        // Merging must not lose or repeat geometry, so the expected total is summed from the
        // source meshes.
        triangles += static_cast<int64_t>(shapes[i % 3]->triangleCount());
    }
    // A mirrored limb keeps its front faces toward the camera.
    parts[0]->transform().SetLocalScale({-1, 1, 1});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().mergedParts, 30);
    EXPECT_EQ(renderer->stats().instances, 30);
    EXPECT_EQ(renderer->stats().triangles, triangles);
    // Samples the mirrored first part, an ordinary one and the last one, so that both ends of the
    // merged data are covered.
    for (const MeshRenderer* part : {parts[0], parts[1], parts[29]})
        EXPECT_TRUE(Near(PixelAt(part->transform().position()), ToColor32(Color::Hex(0xCC4444))));

    struct Case {
        const char* name;
        std::function<void()> change;
        int drawCalls;
        int mergedParts;
    };
    // The cases build on one another and must stay in this order. Two parts turn blue and make a
    // second call with 30 still merged, then one is destroyed (29) and one hidden (28), and the
    // large mesh adds a third call while the count stays at 28.
    const Case cases[] = {
        {"another material is its own call",
         [&] {
             for (int i = 0; i < 2; ++i) parts[10 + i]->SetMaterial(blue);
         },
         2, 30},
        {"a destroyed part leaves the merge", [&] { world->Destroy(&parts[5]->gameObject()); }, 2, 29},
        {"a hidden part leaves the merge", [&] { parts[6]->gameObject().SetActive(false); }, 2, 28},
        {"a large mesh is drawn instanced",
         [&] {
             // At 40 by 60 subdivisions this sphere is too large to merge, although it shares the
             // red material.
             AddMesh(Primitives::Sphere(0.4f, 40, 60), red, {0, 0, 4});
         },
         3, 28},
    };
    for (const Case& c : cases) {
        c.change();
        Frame();
        EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(renderer->stats().mergedParts, c.mergedParts) << c.name;
    }
    // The destroyed part cannot be asked for its position, so it is worked out from its index: 5
    // is column 5, row 0, which gives x = 3 and z = -2.4.
    EXPECT_EQ(Luma(PixelAt({(5 % 6 - 2.5f) * 1.2f, 0, (5 / 6 - 2) * 1.2f})), 0)
        << "the destroyed part is gone";
    // The hidden part still exists, so its transform can be read.
    EXPECT_EQ(Luma(PixelAt(parts[6]->transform().position())), 0) << "the hidden part is gone";
    EXPECT_TRUE(Near(PixelAt(parts[10]->transform().position()), ToColor32(Color::Hex(0x4444CC))));
}

TEST_F(RenderTest, ShadowCastersShareOneCallWhateverTheirMaterials) {
    // All within one patch of ground, so that the statics make one caster batch.
    AddCamera({2, 8, -3}, {5, 0, 5});
    AddSun({50, 90, 0});
    const MeshPtr shapes[] = {Primitives::Box({0.5f, 0.5f, 0.5f}), Primitives::Sphere(0.3f),
                              Primitives::Cylinder(0.3f, 0.5f)};
    for (int i = 0; i < 12; ++i) {
        // A material is made for each part, so casters grouped by material could not come down to
        // two calls.
        MeshRenderer& part = AddMesh(shapes[i % 3], MakeMaterial(Color::Hex(i % 2 ? 0xCC4444 : 0x44CC44)),
                                     {3.5f + i % 4, 0.5f, 4.0f + i / 4});
        // Parts 0 to 5 move and 6 to 11 are static, so both halves contain all three shapes.
        part.isStatic = i >= 6;  // static casters merge into their own caster batch
    }
    // Twenty units wide around (12, 12), the floor spans 2 to 22 on x and z and so lies under the
    // parts.
    MeshRenderer& floor =
        AddMesh(Primitives::Plane({20, 20}), MakeMaterial(Color::Hex(0xDDDDDD)), {12, 0, 12});
    floor.isStatic = true;
    // Levels 1 and 2 both draw shadows, and the count of calls must be the same for both.
    for (int level = 1; level <= 2; ++level) {
        QualitySettings::SetLevel(level);
        Frame();
        // The moving parts in one merged call, the statics in one caster batch.
        EXPECT_EQ(renderer->stats().shadowDrawCalls, 2) << "quality " << level;
    }
}

TEST_F(RenderTest, StaticRenderersAreMergedAndFollowAMove) {
    // All within one patch of ground, so they merge into one mesh.
    AddCamera({12, 20, 11}, {12, 0, 12}, Color::Hex(0x000000));
    const MaterialPtr wood = MakeMaterial(Color::Hex(0xD9A35B), Shading::Unlit);
    const MeshPtr shapes[] = {Primitives::Box({0.5f, 0.5f, 0.5f}), Primitives::Sphere(0.3f),
                              Primitives::Cylinder(0.3f, 0.5f)};
    std::vector<MeshRenderer*> placed;
    for (int i = 0; i < 60; ++i) {
        // Ten columns by six rows, with x from 7.5 to 16.5 and z from 9.5 to 14.5.
        MeshRenderer& r = AddMesh(shapes[i % 3], wood, {7.5f + i % 10, 0, 9.5f + i / 10});
        r.isStatic = true;
        placed.push_back(&r);
    }
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().staticBatches, 1);
    // The merged mesh counts as one instance, not as the 60 renderers that went into it.
    EXPECT_EQ(renderer->stats().instances, 1);

    // Beyond the last row at z = 14.5, so this spot is black until the box arrives; the check
    // before the move proves it.
    const Vec3 moved{12, 0, 17};
    EXPECT_EQ(Luma(PixelAt(moved)), 0);
    // Being static does not forbid a move. The renderer has to notice the changed transform, or
    // the box would stay drawn at its old place.
    placed[0]->transform().SetPosition(moved);
    Frame();
    EXPECT_GT(Luma(PixelAt(moved)), 60) << "the merged mesh was rebuilt with the moved box";
}

TEST_F(RenderTest, AnObjectOutOfViewCostsNothing) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    // The camera stands at z = -5 and looks toward +z, so a box at z = -20 is behind it.
    MeshRenderer& box = AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0xCC4444)), {0, 0, -20});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_EQ(renderer->stats().triangles, 0);
    EXPECT_EQ(renderer->stats().culledRenderers, 1);

    // The same renderer comes into view, which shows that culling is decided again for the new
    // frame and not remembered.
    box.transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(renderer->stats().culledRenderers, 0);
}

TEST_F(RenderTest, CullingMaskHidesALayer) {
    const Color background = Color::Hex(0x000000);
    AddCamera({0, 0, -5}, {0, 0, 0}, background);
    AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0x33CC66), Shading::Unlit), {0, 0, 0}, 3);
    const Vec3 face{0, 0, -0.5f};
    struct Case {
        uint32_t mask;
        bool seen;
    };
    // Bit n of the mask stands for layer n. The box is on layer 3, so 1u << 3 shows it, while 1u
    // shows layer 0 alone and leaves the view empty.
    for (const Case& c : {Case{~0u, true}, Case{~(1u << 3), false}, Case{1u << 3, true}, Case{1u, false}}) {
        camera->cullingMask = c.mask;
        Frame();
        // Compared with the seen flag, so a hidden box must also fail to match its colour.
        EXPECT_EQ(Near(PixelAt(face), Color32{0x33, 0xCC, 0x66, 255}), c.seen)
            << "mask " << std::hex << c.mask;
        EXPECT_EQ(renderer->stats().drawCalls, c.seen ? 1 : 0);
    }
}

TEST_F(RenderTest, CamerasDrawByDepthAndADepthOnlyCameraKeepsWhatWasDrawn) {
    AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x000000));
    camera->cullingMask = 1u << 1;
    AddMesh(Primitives::Box({4, 4, 1}), MakeMaterial(Color::Hex(0xCC3333), Shading::Unlit), {0, 0, 0}, 1);
    // AddCamera also points the fixture's camera at this one. PixelAt still fits both views
    // because the two cameras share position and target.
    Camera& overlay = AddCamera({0, 0, -5}, {0, 0, 0});
    overlay.cullingMask = 1u << 2;
    overlay.clearColor = false;
    // Puts this camera after the first one, whose depth is left at its default.
    overlay.depth = 1;
    // The front of this box is at z = 1.5, behind the first box's front at -0.5. With the first
    // camera's depth values still in place it would be hidden.
    AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0x3333CC), Shading::Unlit), {0, 0, 2}, 2);
    Frame();
    // The second camera clears only depth, so its box shows over the first camera's bigger,
    // nearer one, which still fills the rest.
    EXPECT_TRUE(Near(PixelAt({0, 0, 1.5f}), Color32{0x33, 0x33, 0xCC, 255}));
    EXPECT_TRUE(Near(PixelAt({1.5f, 1.5f, -0.5f}), Color32{0xCC, 0x33, 0x33, 255}));
}

TEST_F(RenderTest, RenderTextureIsDrawnAndReadableAndShownOnACanvas) {
    Camera& main = AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x000000));
    // The main view leaves out layer 6, so the box can reach the screen only through the texture
    // on the canvas.
    main.cullingMask = ~(1u << 6);
    const TexturePtr portrait = RenderTexture::Create(32, 32, "Portrait", true);
    Camera& preview = AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0xFFFFFF));
    // AddCamera tags its camera as the main one, so the preview gives that tag up and leaves it to
    // the first.
    preview.gameObject().SetTag("Untagged");
    preview.cullingMask = 1u << 6;
    preview.targetTexture = portrait;
    AddMesh(Primitives::Box({1, 1, 1}), MakeMaterial(Color::Hex(0x33CC66), Shading::Unlit), {0, 0, 0}, 6);

    // The screen shows the portrait in its bottom-left corner through a canvas.
    CanvasBatch canvas;
    // The canvas is as large as the frame, so one canvas unit is one pixel.
    canvas.size = {kWidth, kHeight};
    CanvasCommand command = AddQuad(canvas, {0, 0, 40, 40}, {255, 255, 255, 255});
    // The 32 by 32 texture is stretched over 40 by 40 pixels, so screen pixel (20, 20) shows the
    // area around texel (16, 16).
    command.texture = portrait;
    canvas.commands.push_back(command);
    // Taken before the frame, because the readback during Frame raises the version.
    const uint64_t versionBefore = portrait->version();
    Graphics::Submit(std::move(canvas));
    Frame();

    EXPECT_GT(portrait->version(), versionBefore) << "read back and applied";
    EXPECT_TRUE(Near(portrait->GetPixel(16, 16), Color32{0x33, 0xCC, 0x66, 255}));
    // A corner of the texture, clear of the box, so it holds the preview camera's white
    // background.
    EXPECT_TRUE(Near(portrait->GetPixel(0, 31), Color32{255, 255, 255, 255}));
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), Color32{0, 0, 0, 255}))
        << "layer 6 is not on the main view";
    EXPECT_TRUE(Near(Pixel(20, 20), Color32{0x33, 0xCC, 0x66, 255}, 3))
        << "the canvas shows the render texture";
}

TEST_F(RenderTest, ACanvasShowingAnUndrawnRenderTextureStillDrawsTheRestOnScreen) {
    AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x000000));
    // No camera draws this one yet: the canvas samples it first, which makes its target.
    const TexturePtr waiting = RenderTexture::Create(32, 32, "Waiting");
    CanvasBatch canvas;
    canvas.size = {kWidth, kHeight};
    CanvasCommand picture = AddQuad(canvas, {0, 0, 40, 40}, {255, 255, 255, 255});
    picture.texture = waiting;
    canvas.commands.push_back(picture);
    // Comes after the textured quad in the same batch. If making the new target left it bound for
    // drawing, this quad would land in the texture and be absent from the screen.
    canvas.commands.push_back(AddQuad(canvas, {50, 0, 40, 40}, {0xCC, 0x33, 0x33, 255}));
    Graphics::Submit(std::move(canvas));
    Frame();

    EXPECT_TRUE(Near(Pixel(70, 20), Color32{0xCC, 0x33, 0x33, 255}, 3))
        << "drawn on the screen, not into the texture";
    EXPECT_TRUE(Near(Pixel(20, 20), Color32{0, 0, 0, 255}, 3)) << "the new texture is clear";
}

TEST_F(RenderTest, AClippedDrawLeavesTheCanvasesAfterItWhole) {
    AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x000000));
    // A dialog's list clipped to its box, then another canvas drawn later over the screen.
    CanvasBatch dialog;
    dialog.size = {kWidth, kHeight};
    dialog.sortingOrder = 1;
    CanvasCommand clipped = AddQuad(dialog, {0, 0, 40, 40}, {0x33, 0xCC, 0x66, 255});
    clipped.clip = true;
    // The clip is half as wide and high as the quad, so pixel (10, 10) stays and (30, 30) is cut
    // although the quad covers it.
    clipped.clipRect = {0, 0, 20, 20};
    dialog.commands.push_back(clipped);
    CanvasBatch hints;
    hints.size = {kWidth, kHeight};
    hints.sortingOrder = 2;
    // Lies wholly outside the dialog's clip rectangle, so a clip left switched on would remove it
    // entirely.
    hints.commands.push_back(AddQuad(hints, {50, 50, 40, 40}, {0xCC, 0x33, 0x33, 255}));
    Graphics::Submit(std::move(dialog));
    Graphics::Submit(std::move(hints));
    Frame();

    EXPECT_TRUE(Near(Pixel(10, 10), Color32{0x33, 0xCC, 0x66, 255}, 3)) << "inside the clip";
    EXPECT_TRUE(Near(Pixel(30, 30), Color32{0, 0, 0, 255}, 3)) << "cut off by the clip";
    EXPECT_TRUE(Near(Pixel(70, 70), Color32{0xCC, 0x33, 0x33, 255}, 3)) << "the later canvas is drawn";
}

TEST_F(RenderTest, ChangedPixelsAreUploadedOnlyOnceApplied) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    auto texture = std::make_shared<Texture>(2, 2, "Swatch");
    texture->SetPixels(std::vector<Color32>(4, Color32{200, 40, 40, 255}));
    MaterialPtr material = MakeMaterial(Color{}, Shading::Unlit);
    material->texture = texture;
    AddMesh(Primitives::Box({2, 2, 2}), material, {0, 0, 0});
    const Vec3 face{0, 0, -1};
    Frame();
    EXPECT_TRUE(Near(PixelAt(face), Color32{200, 40, 40, 255}));

    // Changes the texture's own pixels but not what the device has uploaded, so the next frame
    // must still show the old colour.
    texture->SetPixels(std::vector<Color32>(4, Color32{40, 40, 200, 255}));
    Frame();
    EXPECT_TRUE(Near(PixelAt(face), Color32{200, 40, 40, 255})) << "not applied yet";
    texture->Apply();
    Frame();
    EXPECT_TRUE(Near(PixelAt(face), Color32{40, 40, 200, 255}));
}

TEST_F(RenderTest, AMeshWithBadIndicesIsRefusedNotRead) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    auto broken = std::make_shared<Mesh>();
    broken->name = "Broken";
    broken->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Index 7 points past the three vertices, so uploading or drawing this mesh would read outside
    // its data.
    broken->indices = {0, 1, 7};
    // Gives the mesh real bounds in front of the camera, so that zero draw calls mean it was
    // refused and not culled.
    broken->RecalculateBounds();
    AddMesh(broken, MakeMaterial(Color::Hex(0xCC4444)), {0, 0, 0});
    // The counter runs on across tests, so the checks look at the difference from here.
    const uint64_t errors = log::ErrorCount();
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    // The mesh has not changed since the last frame, so drawing again must not log the same error
    // a second time.
    Frame();
    EXPECT_EQ(log::ErrorCount(), errors + 1) << "reported once per version";
}

TEST_F(RenderTest, BlendedBatchesAreDrawnFarToNear) {
    AddCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x000000));
    // Builds a quad of two units a side directly in world space, facing the camera at the given z.
    auto quad = [](float z, Color32 color) {
        WorldBatch batch;
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            batch.vertices.push_back({{corner.x, corner.y, z}, {0, 0}, color});
        batch.indices = {0, 1, 2, 0, 2, 3};
        return batch;
    };
    // Handed in near first: drawing in that order would leave the far blue on top.
    Graphics::Submit(quad(0, {255, 0, 0, 160}));
    // From the camera at z = -5 this quad is 8 away and the red one 5, so blue must be drawn
    // first.
    Graphics::Submit(quad(3, {0, 0, 255, 160}));
    Frame();
    const Color32 centre = Pixel(kWidth / 2, kHeight / 2);
    // Alpha 160 is about 0.63. Blue over black gives about 160, and red drawn over it leaves red
    // near 160 and blue near 60. The wrong order would swap the two, so a margin of 40 tells them
    // apart.
    EXPECT_GT(centre.r, centre.b + 40);
}

}  // namespace
}  // namespace engine::test
