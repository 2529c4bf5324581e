// What a canvas hands the renderer: draws merged by texture where the picture allows,
// stencil masks that nest, clip rectangles that intersect, and world-space placement.
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace testui {
namespace {

class CanvasBatchTest : public UiTest {
  protected:
    CanvasBatchTest() {
        canvas = MakeCanvas();
        root = &canvas->gameObject();
        iconSprite = DiscSprite(32);
    }
    Image* Icon(const std::string& name, GameObject* parent, Vec2 position, Vec2 size = {80, 80}) {
        Image* image = Panel(name, parent, {0, 0}, position, size);
        image->sprite = iconSprite;
        return image;
    }
    Text* Label(const std::string& name, GameObject* parent, Vec2 position, const std::string& content) {
        Text* text = Element(name, parent, {0, 0}, position, {200, 80})->AddComponent<Text>();
        text->text = content;
        return text;
    }

    Canvas* canvas;
    GameObject* root;
    SpritePtr iconSprite;
};

// A row of icon, label, icon, label... that do not overlap draws in two runs, one per
// texture; an icon on top of a label stays on top.
TEST_F(CanvasBatchTest, MergesByTextureUnlessOverlapOrderMatters) {
    for (int i = 0; i < 4; ++i) {
        Icon("Icon" + std::to_string(i), root, {20.0f + i * 300, 100});
        Label("Label" + std::to_string(i), root, {100.0f + i * 300, 100}, "x" + std::to_string(i));
    }
    CanvasBatch row = canvas->BuildBatch();
    ASSERT_EQ(row.commands.size(), 2u);
    EXPECT_EQ(row.commands[0].texture, iconSprite->texture);
    EXPECT_EQ(row.commands[0].indexCount, 4u * 6);
    EXPECT_NE(row.commands[1].texture, iconSprite->texture);

    Image* badge = Icon("Badge", root, {110, 110}, {30, 30});  // over Label0
    (void)badge;
    CanvasBatch covered = canvas->BuildBatch();
    ASSERT_EQ(covered.commands.size(), 3u);
    EXPECT_EQ(covered.commands[2].texture, iconSprite->texture)
        << "the badge draws after the label it covers";
    EXPECT_EQ(covered.commands[2].indexCount, 6u);
}

// Each mask writes its shape at the depth outside it, its children draw one deeper, and
// the shape is cleared afterwards, innermost first; siblings after the mask draw at the
// outer depth again.
TEST_F(CanvasBatchTest, NestedMasksWriteDrawAndClearInOrder) {
    Image* outer = Panel("Outer", root, {0, 0}, {100, 100}, {600, 600});
    outer->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Icon("OuterContent", &outer->gameObject(), {0, 0});
    Image* inner = Icon("Inner", &outer->gameObject(), {100, 100}, {300, 300});
    inner->gameObject().AddComponent<Mask>();
    Panel("InnerContent", &inner->gameObject(), {0, 0}, {0, 0}, {50, 50});
    Panel("After", root, {0, 0}, {800, 800}, {50, 50});

    const CanvasBatch batch = canvas->BuildBatch();
    struct Step {
        bool write, clear, color;
        int depth;
    };
    const std::vector<Step> expected{
        {true, false, false, 0},  // outer shape, hidden
        {false, false, true, 1},  // outer content
        {true, false, true, 1},   // inner shape, shown
        {false, false, true, 2},  // inner content
        {false, true, false, 2},  // inner cleared
        {false, true, false, 1},  // outer cleared
        {false, false, true, 0},  // after the masks
    };
    ASSERT_EQ(batch.commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CanvasCommand& c = batch.commands[i];
        EXPECT_EQ(c.writesMask, expected[i].write);
        EXPECT_EQ(c.clearsMask, expected[i].clear);
        EXPECT_EQ(c.writesColor, expected[i].color);
        EXPECT_EQ(c.maskDepth, expected[i].depth);
    }
    for (const BatchVertex& v : std::vector<BatchVertex>(batch.vertices.begin(), batch.vertices.begin() + 4))
        EXPECT_EQ(v.color.a, 255) << "a hidden mask's shape comes from its texture alone";

    // A disabled mask graphic turns the mask off: children draw unmasked.
    outer->SetEnabled(false);
    inner->gameObject().GetComponent<Mask>()->SetEnabled(false);
    for (const CanvasCommand& c : canvas->BuildBatch().commands) {
        EXPECT_FALSE(c.writesMask || c.clearsMask);
        EXPECT_EQ(c.maskDepth, 0);
    }
}

TEST_F(CanvasBatchTest, ClipRectanglesIntersectAndCullWhatIsOutside) {
    GameObject* viewport = Element("Viewport", root, {0, 0}, {100, 100}, {400, 400});
    viewport->AddComponent<RectMask2D>();
    GameObject* inner = Element("Inner", viewport, {0, 0}, {200, -100}, {400, 400});
    inner->AddComponent<RectMask2D>();
    Icon("Visible", inner, {0, 100}, {100, 100});
    Icon("Hidden", inner, {0, -200}, {100, 100});  // below the outer viewport

    const CanvasBatch batch = canvas->BuildBatch();
    ASSERT_EQ(batch.commands.size(), 1u);
    const CanvasCommand& c = batch.commands[0];
    EXPECT_TRUE(c.clip);
    EXPECT_EQ(c.clipRect, Vec4(300, 100, 200, 300)) << "x 300..500, y 100..400";
    EXPECT_EQ(c.indexCount, 6u) << "the icon wholly outside is not drawn";
}

TEST_F(CanvasBatchTest, InvisibleGraphicsAreNotDrawn) {
    Image* blocker = Panel("Blocker", root, {0, 0}, {0, 0}, {1080, 1920}, Color::Hex(0, 0));
    (void)blocker;
    GameObject* faded = Element("Faded", root, {0, 0}, {0, 0}, {100, 100});
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    Icon("InFaded", faded, {0, 0});
    CanvasGroup* half = root->AddComponent<CanvasGroup>();
    half->alpha = 0.5f;
    Panel("Shown", root, {0, 0}, {500, 500}, {10, 10});
    const CanvasBatch batch = canvas->BuildBatch();
    ASSERT_EQ(batch.indices.size(), 6u);
    EXPECT_EQ(batch.vertices[0].color.a, 128);
}

TEST_F(CanvasBatchTest, WorldSpaceCanvasIsPlacedByItsMatrix) {
    GameObject* sign = world.CreateGameObject("Sign");
    auto* worldCanvas = sign->AddComponent<Canvas>();
    worldCanvas->renderMode = RenderMode::WorldSpace;
    RectTransform::Of(*sign).SetSizeDelta({200, 100});
    sign->transform().SetPosition({5, 2, 3});
    sign->transform().SetLocalScale(Vec3(0.01f));
    Panel("Bar", sign, {0, 0}, {0, 0}, {200, 50});
    const CanvasBatch batch = worldCanvas->BuildBatch();
    EXPECT_TRUE(batch.worldSpace);
    EXPECT_EQ(batch.size, Vec2(200, 100));
    EXPECT_NEAR(batch.vertices[0].position.x, 0, 1e-3f) << "canvas pixels from its lower-left corner";
    EXPECT_NEAR(batch.vertices[0].position.y, 0, 1e-3f);
    const Vec3 corner = Vec3(batch.worldMatrix * Vec4(0, 0, 0, 1));
    EXPECT_NEAR(corner.x, 4, 1e-5f);
    EXPECT_NEAR(corner.y, 1.5f, 1e-5f);
    EXPECT_NEAR(corner.z, 3, 1e-5f);
}

}  // namespace
}  // namespace testui
