/*
 * Renders canvas batches and reads pixels back to check clipping, masks, canvas order, material
 * effects, world-space canvases and bad index ranges. A test fills a CanvasBatch through AddQuad,
 * pushes the returned commands in drawing order, hands the batch to Graphics::Submit, calls Frame
 * and then samples pixels. Screen canvases are twice the screen's size, so canvas coordinates are
 * halved to find the pixel to sample. Flat, well separated colours on black show which command won
 * at a pixel.
 */
#include <functional>

#include "RenderFixture.h"
#include "engine/render/Graphics.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{220, 40, 40, 255};
constexpr Color32 kBlue{40, 40, 220, 255};
constexpr Color32 kGreen{40, 200, 40, 255};
const Color kBackground = Color::Hex(0x000000);

// Alpha is ignored, and the tolerance absorbs small rounding in the rendered colour: against 220,
// a red of 218 passes and 217 fails.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
bool IsBackground(Color32 c) {
    return Near(c, {0, 0, 0, 255});
}

class CanvasTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself before adding a camera.
        if (IsSkipped()) return;
        AddCamera({0, 0, -5}, {0, 0, 0}, kBackground);
    }
    // A canvas at twice the screen's size, so each screen pixel is two canvas pixels.
    static CanvasBatch Canvas(int sortingOrder = 0) {
        CanvasBatch canvas;
        canvas.size = {kWidth * 2, kHeight * 2};
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    static constexpr Vec4 kFull{0, 0, kWidth * 2, kHeight * 2};
};

TEST_F(CanvasTest, ClipRectangleLimitsACommandToItsInside) {
    CanvasBatch canvas = Canvas();
    // AddQuad returns a command without queueing it, so flags can be set first; nothing is drawn
    // until it is pushed to commands.
    CanvasCommand command = AddQuad(canvas, kFull, kRed);
    command.clip = true;
    // The rectangle is x, y, width, height in canvas pixels: 80 to 160 there, halved to 40 to 80
    // on screen. The samples below sit just inside and just outside those edges, although the quad
    // itself fills the canvas.
    command.clipRect = {80, 80, 80, 80};  // screen pixels 40..80
    canvas.commands.push_back(command);
    Graphics::Submit(std::move(canvas));
    Frame();
    EXPECT_TRUE(Near(Pixel(60, 60), kRed));
    EXPECT_TRUE(Near(Pixel(41, 79), kRed));
    EXPECT_TRUE(IsBackground(Pixel(38, 60)));
    EXPECT_TRUE(IsBackground(Pixel(60, 82)));
    EXPECT_TRUE(IsBackground(Pixel(120, 200)));
}

TEST_F(CanvasTest, MaskedCommandsDrawOnlyInsideTheirMaskUntilItIsCleared) {
    CanvasBatch canvas = Canvas();
    const Vec4 maskRect{100, 100, 60, 60};  // screen pixels 50..80
    CanvasCommand mask = AddQuad(canvas, maskRect, kRed);
    mask.writesMask = true;
    canvas.commands.push_back(mask);
    CanvasCommand inside = AddQuad(canvas, kFull, kBlue);
    // The depth says how many masks must cover a pixel before this command may draw there.
    inside.maskDepth = 1;
    canvas.commands.push_back(inside);
    CanvasCommand clear = AddQuad(canvas, maskRect, kRed);
    // The clearing command covers the same rectangle as the mask. It paints nothing itself: the
    // pixel inside stays blue although its quad is red.
    clear.clearsMask = true;
    canvas.commands.push_back(clear);
    // After the clear, a second masked command finds no mask left to draw in.
    CanvasCommand late = AddQuad(canvas, kFull, kGreen);
    // If the mask were still in place, this green quad would cover the blue at (65, 65), so the
    // blue sampled there also proves the clear worked.
    late.maskDepth = 1;
    canvas.commands.push_back(late);
    // An unmasked command draws anywhere.
    canvas.commands.push_back(AddQuad(canvas, {200, 300, 40, 40}, kGreen));
    Graphics::Submit(std::move(canvas));
    Frame();

    EXPECT_TRUE(Near(Pixel(65, 65), kBlue)) << "inside the mask";
    EXPECT_TRUE(IsBackground(Pixel(45, 65))) << "outside the mask";
    EXPECT_TRUE(IsBackground(Pixel(120, 200)));
    EXPECT_TRUE(Near(Pixel(110, 160), kGreen)) << "the unmasked command";
    // Five commands give five draw calls. The late one counts too, even though no pixel of it gets
    // through.
    EXPECT_EQ(renderer->stats().canvasDrawCalls, 5);
}

TEST_F(CanvasTest, NestedMasksIntersect) {
    CanvasBatch canvas = Canvas();
    CanvasCommand outer = AddQuad(canvas, {100, 100, 100, 100}, kRed);  // screen 50..100
    outer.writesMask = true;
    canvas.commands.push_back(outer);
    CanvasCommand inner = AddQuad(canvas, {160, 160, 100, 100}, kRed);  // screen 80..130
    inner.writesMask = true;
    // The inner mask is itself masked by the outer one, so it marks just the overlap, screen 80 to
    // 100. The fill at depth 2 needs both masks.
    inner.maskDepth = 1;
    canvas.commands.push_back(inner);
    CanvasCommand fill = AddQuad(canvas, kFull, kBlue);
    fill.maskDepth = 2;
    canvas.commands.push_back(fill);
    Graphics::Submit(std::move(canvas));
    Frame();
    EXPECT_TRUE(Near(Pixel(90, 90), kBlue)) << "inside both";
    // A mask also draws its own quad, so red remains where the depth 2 fill could not go.
    EXPECT_TRUE(Near(Pixel(60, 60), kRed)) << "inside the outer mask only: its own picture";
    EXPECT_TRUE(IsBackground(Pixel(120, 120))) << "the inner mask drew only inside the outer one";
}

TEST_F(CanvasTest, OverlayCanvasesStackBySortingOrder) {
    CanvasBatch top = Canvas(5);
    top.commands.push_back(AddQuad(top, kFull, kRed));
    CanvasBatch bottom = Canvas(1);
    bottom.commands.push_back(AddQuad(bottom, kFull, kBlue));
    // Submitted in the opposite order to the sorting, so that drawing by order of submission would
    // leave blue on top and fail.
    Graphics::Submit(std::move(top));
    Graphics::Submit(std::move(bottom));
    Frame();
    EXPECT_TRUE(Near(Pixel(80, 120), kRed));
}

TEST_F(CanvasTest, MaterialFloatsDriveTheImageEffects) {
    struct Case {
        const char* name;
        std::map<std::string, float, std::less<>> floats;
        std::function<bool(Color32)> expect;
    };
    // The checks are loose relations, not exact colours. Starting from 220, 40, 40, half greyscale
    // must lift green above 60 while red stays more than 40 ahead, and a hue turn of 180 must
    // leave green and blue above red. The last two cases sample the same centre pixel, so the
    // shine shows at 0.5 and misses it at 0.0.
    const Case cases[] = {
        {"none", {}, [](Color32 c) { return Near(c, kRed); }},
        {"greyscale",
         {{"_Greyscale", 1}},
         [](Color32 c) { return std::abs(c.r - c.g) < 3 && std::abs(c.g - c.b) < 3; }},
        {"half greyscale",
         {{"_Greyscale", 0.5f}},
         [](Color32 c) { return c.r > c.g + 40 && c.g > kRed.g + 20; }},
        {"dissolved", {{"_Dissolve", 1}}, [](Color32 c) { return IsBackground(c); }},
        {"hue turned", {{"_HsvShift", 180}}, [](Color32 c) { return c.g > c.r && c.b > c.r; }},
        {"shine across the middle",
         {{"_ShineLocation", 0.5f}},
         [](Color32 c) { return c.r > 240 && c.g > kRed.g + 60; }},
        {"shine elsewhere", {{"_ShineLocation", 0.0f}}, [](Color32 c) { return Near(c, kRed); }},
    };
    for (const Case& c : cases) {
        Material material;
        material.floats = c.floats;
        CanvasBatch canvas = Canvas();
        CanvasCommand command = AddQuad(canvas, {100, 100, 120, 120}, kRed);  // screen 50..110
        // The command holds a plain pointer, so the material has to outlive Frame; it lives until
        // the end of this loop pass.
        command.material = &material;
        canvas.commands.push_back(command);
        Graphics::Submit(std::move(canvas));
        Frame();
        const Color32 centre = Pixel(80, 80);
        EXPECT_TRUE(c.expect(centre))
            << c.name << ": " << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
    }
}

TEST_F(CanvasTest, AWorldSpaceCanvasIsDrawnInTheSceneAndClipsInItsOwnPlane) {
    CanvasBatch canvas;
    canvas.worldSpace = true;
    canvas.size = {100, 100};
    canvas.layer = 5;
    // 100 canvas pixels to 2 world units, centred on the origin, facing the camera.
    canvas.worldMatrix = glm::translate(Mat4(1), Vec3(-1, -1, 0)) * glm::scale(Mat4(1), Vec3(0.02f));
    // Scaling comes first, then the shift: canvas x = 100 becomes 100 * 0.02 - 1 = 1 and x = 0
    // becomes -1. The clip edge at 50 therefore falls on world x = 0, between the two sampled
    // points.
    CanvasCommand command = AddQuad(canvas, {0, 0, 100, 100}, kGreen);
    command.clip = true;
    command.clipRect = {0, 0, 50, 100};  // the left half
    canvas.commands.push_back(command);
    // A copy is submitted because the same canvas is drawn again below with the camera's mask
    // changed.
    Graphics::Submit(CanvasBatch(canvas));
    Frame();
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0, 0}), kGreen));
    EXPECT_TRUE(IsBackground(PixelAt({0.5f, 0, 0})));

    // Clears bit 5, the canvas's layer, and leaves the other layers visible.
    camera->cullingMask = ~(1u << 5);
    Graphics::Submit(std::move(canvas));
    Frame();
    EXPECT_TRUE(IsBackground(PixelAt({-0.5f, 0, 0}))) << "the camera does not draw the canvas's layer";
}

TEST_F(CanvasTest, CommandsPastTheIndicesAreSkippedNotRead) {
    CanvasBatch canvas = Canvas();
    CanvasCommand good = AddQuad(canvas, {0, 0, 100, 100}, kRed);
    CanvasCommand bad = good;
    // The range runs from 4 to 604, far past the indices of the single quad in this canvas.
    bad.firstIndex = 4;
    bad.indexCount = 600;
    // The bad command goes first, so the red pixel shows that skipping it does not stop the ones
    // after it. It is not counted as a draw call either.
    canvas.commands = {bad, good};
    Graphics::Submit(std::move(canvas));
    Frame();
    EXPECT_TRUE(Near(Pixel(20, 20), kRed));
    EXPECT_EQ(renderer->stats().canvasDrawCalls, 1);
}

}  // namespace
}  // namespace engine::test
