#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace testui {
namespace {

// A vertical list: a 400 x 600 viewport at (100, 100) holding 2000 units of content,
// with a button on the first row.
class ScrollRectTest : public UiTest {
  protected:
    ScrollRectTest() {
        GameObject* root = &MakeCanvas()->gameObject();
        Image* view = Panel("Viewport", root, {0, 0}, {100, 100}, {400, 600}, Color::Hex(0xFFFFFF, 0.1f));
        view->gameObject().AddComponent<RectMask2D>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = CreateUiObject("Content", &view->transform());
        RectTransform& rt = RectTransform::Of(*content);
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 2000});
        rt.SetAnchoredPosition({0, 0});
        scroll->content = &rt;
        Image* row = Panel("Row0", content, {0.5f, 1}, {0, -50}, {300, 100});
        row->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        Frame();
    }
    float Top() { return RectTransform::Of(*content).anchoredPosition().y; }
    void Drag(Vec2 from, Vec2 to, int steps) {
        input.FingerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input.FingerMove(0, from + (to - from) * (float(i) / steps));
            Frame();
        }
        input.FingerUp(0, to);
        Frame();
    }
    void Settle(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }

    ScrollRect* scroll;
    GameObject* content;
    int clicks = 0;
};

// Dragging the list from its button scrolls it and does not click; a tap still clicks.
TEST_F(ScrollRectTest, DragsFromAButtonScrollInsteadOfClicking) {
    Drag({300, 600}, {300, 900}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Top(), 250);
    scroll->StopMovement();
    RectTransform::Of(*content).SetAnchoredPosition({0, 0});
    Frame();
    Tap({300, 600});
    EXPECT_EQ(clicks, 1);
}

// Pulled past its end the list stretches less than the finger moved, and springs back to
// the edge once let go; within its range a flick glides on, slows and stops inside.
TEST_F(ScrollRectTest, ElasticEdgesAndInertia) {
    Drag({300, 500}, {300, 200}, 6);  // down past the top edge
    const float pulled = Top();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300) << "rubber-banded";
    Settle(1.0);
    EXPECT_NEAR(Top(), 0, 0.5f);

    Drag({300, 200}, {300, 500}, 3);  // a flick up
    const float released = Top();
    EXPECT_GT(scroll->velocity().y, 0);
    Settle(0.2);
    EXPECT_GT(Top(), released + 10) << "glides on after the finger lifts";
    Settle(5);
    EXPECT_EQ(scroll->velocity(), Vec2(0));
    EXPECT_GE(Top(), 0);
    EXPECT_LE(Top(), 1400 + 0.5f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndAndNormalizedPositionRoundTrips) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({300, 200}, {300, 1900}, 10);  // far past the bottom end
    Settle(2);
    EXPECT_NEAR(Top(), 1400, 0.01f) << "2000 of content in a 600 view";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f) << "0 at the bottom";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(Top(), 0, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Top(), 1050, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ScrollsWhileTheGameIsPaused) {
    world.time().timeScale = 0;
    Drag({300, 200}, {300, 500}, 3);
    const float released = Top();
    Settle(0.3);
    EXPECT_GT(Top(), released) << "the list runs on real time";
}

}  // namespace
}  // namespace testui
