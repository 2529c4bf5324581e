#include "UiTestSupport.h"

namespace testui {
namespace {

class RectTransformTest : public UiTest {};

struct ScreenCase {
    int width, height;
    float match;
    float scale;  // expected screen pixels per reference unit
};

// Corner, edge and centre anchors land where the screen's corners are, in screen pixels,
// with sizes scaled by the canvas, on every phone shape the game supports.
TEST_F(RectTransformTest, AnchorsFollowTheScreenAtEveryScale) {
    const ScreenCase cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0, 0.5f},
        {768, 1024, 0, 768 / 1080.0f},
        {768, 1024, 1, 1024 / 1920.0f},
        {1080, 2400, 0, 1},
        {1080, 2400, 0.5f, std::sqrt(2400 / 1920.0f)},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        SetScreen(c.width, c.height);
        Canvas* canvas = MakeCanvas("Canvas", 0, c.match);
        GameObject* root = &canvas->gameObject();
        GameObject* topRight = Element("TopRight", root, {1, 1}, {-20, -30}, {200, 100});
        GameObject* bottomLeft = Element("BottomLeft", root, {0, 0}, {20, 30}, {200, 100});
        GameObject* center = Element("Center", root, {0.5f, 0.5f}, {0, 0}, {300, 300});
        GameObject* full = CreateUiObject("Full", &root->transform());
        RectTransform::Of(*full).Stretch();

        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        const Rect tr = RectTransform::Of(*topRight).WorldRect();
        EXPECT_NEAR(tr.max().x, c.width - 20 * c.scale, 0.01f);
        EXPECT_NEAR(tr.max().y, c.height - 30 * c.scale, 0.01f);
        EXPECT_NEAR(tr.width, 200 * c.scale, 0.01f);
        const Rect bl = RectTransform::Of(*bottomLeft).WorldRect();
        EXPECT_NEAR(bl.x, 20 * c.scale, 0.01f);
        EXPECT_NEAR(bl.y, 30 * c.scale, 0.01f);
        const Vec3 middle = center->transform().position();
        EXPECT_NEAR(middle.x, c.width / 2.0f, 0.01f);
        EXPECT_NEAR(middle.y, c.height / 2.0f, 0.01f);
        const Rect screen = RectTransform::Of(*full).WorldRect();
        EXPECT_NEAR(screen.width, c.width, 0.01f);
        EXPECT_NEAR(screen.height, c.height, 0.01f);
        world.DestroyImmediate(root);
    }
}

// The screen-fitting rule (match height when the screen is relatively wider than the
// reference, else width) keeps the whole 1080 x 1920 layout on screen at 9:16, 9:20 and
// 3:4, so nothing designed for the reference clips.
TEST_F(RectTransformTest, FittingRuleKeepsTheReferenceLayoutOnScreen) {
    const Vec2 screens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {720, 1280}, {1440, 3200}};
    for (Vec2 s : screens) {
        SCOPED_TRACE(testing::Message() << s.x << "x" << s.y);
        SetScreen(int(s.x), int(s.y));
        const float match = 1080 / s.x < 1920 / s.y ? 1.0f : 0.0f;
        Canvas* canvas = MakeCanvas("Canvas", 0, match);
        const Vec2 size = canvas->rectTransform().rect().size();
        EXPECT_GE(size.x, 1080 - 0.01f);
        EXPECT_GE(size.y, 1920 - 0.01f);
        world.DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(RectTransformTest, OffsetsAndStretchedSizes) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = Element("Panel", &canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 400});
    GameObject* inner = CreateUiObject("Inner", &panel->transform());
    RectTransform& rt = RectTransform::Of(*inner);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.rect().size(), Vec2(560, 340));
    EXPECT_EQ(rt.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vec2(-30, -40));
    // The parent grows: a stretched child grows with it, keeping its offsets.
    RectTransform::Of(*panel).SetSizeDelta({800, 400});
    EXPECT_EQ(rt.rect().size(), Vec2(760, 340));
    const Rect world = rt.WorldRect();
    EXPECT_FLOAT_EQ(world.x, 540 - 400 + 10);
}

// The Transform stays the truth for the position: a move through it (a tween, or a
// re-parent keeping the world pose) shows in anchoredPosition; an element built outside
// the UI and attached keeps its anchored position.
TEST_F(RectTransformTest, MovesThroughTheTransformAreKept) {
    Canvas* canvas = MakeCanvas();
    GameObject* a = Element("A", &canvas->gameObject(), {0, 0}, {100, 100}, {200, 200});
    GameObject* b = Element("B", &canvas->gameObject(), {1, 1}, {-100, -100}, {200, 200});
    GameObject* piece = Element("Piece", a, {0.5f, 0.5f}, {10, 0}, {50, 50});
    RectTransform& rt = RectTransform::Of(*piece);

    piece->transform().SetPosition({500, 600, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vec2(500, 600) - Vec2(200, 200));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Vec2(piece->transform().position()), Vec2(500, 600));

    piece->transform().SetParent(&b->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Vec2(piece->transform().position()), Vec2(500, 600)) << "re-parenting kept the world position";
    EXPECT_EQ(rt.anchoredPosition(), Vec2(500, 600) - Vec2(880, 1720));

    Blueprint card{"Card", [](GameObject& root) {
                       RectTransform::Of(root).Place({0, 0}, {40, 50}, {10, 10});
                   }};
    GameObject* made = world.Instantiate(card, &a->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*made).anchoredPosition(), Vec2(40, 50));
    EXPECT_EQ(Vec2(made->transform().position()), Vec2(140, 150)) << "from the lower-left corner of A";
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledElements) {
    Canvas* canvas = MakeCanvas();
    GameObject* card = Element("Card", &canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    card->transform().SetLocalEulerAngles({0, 0, 90});
    card->transform().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(RectTransform::Of(*card).ScreenPointToLocal({540, 960 + 100}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);  // up the screen is along the card's own x after the turn
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
}  // namespace testui
