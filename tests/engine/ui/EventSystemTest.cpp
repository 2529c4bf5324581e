#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VariableJoystick.h"

namespace testui {
namespace {

// Records the drag events it gets, as a jigsaw piece would use them.
struct DragProbe : Component, IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnBeginDrag(PointerEventData& data) override {
        ++begins;
        beginPosition = data.position;
    }
    void OnDrag(PointerEventData& data) override { total += data.delta; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    int downs = 0, begins = 0, ends = 0;
    Vec2 total{0}, beginPosition{0};
};

class EventSystemTest : public UiTest {
  protected:
    EventSystemTest() {
        canvas = MakeCanvas("Hud");
        root = &canvas->gameObject();
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, int* clicks) {
        Image* image = Panel(name, parent, {0, 0}, position, size);
        Button* button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    void Drag(int finger, Vec2 from, Vec2 to, int steps) {
        input.FingerDown(finger, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input.FingerMove(finger, from + (to - from) * (float(i) / steps));
            Frame();
        }
        input.FingerUp(finger, to);
        Frame();
    }

    Canvas* canvas;
    GameObject* root;
};

// A tap clicks the topmost button under it. A covered button, a button whose image is
// switched off, one behind a group that lets taps through, and one behind a disabled
// group do not take the tap (the last is there but not interactable).
TEST_F(EventSystemTest, TapsReachOnlyTheTopmostShownButton) {
    int under = 0, over = 0, hidden = 0, passThrough = 0, disabled = 0, behindPassThrough = 0;
    MakeButton("Under", root, {100, 100}, {200, 200}, &under);
    MakeButton("Over", root, {150, 150}, {200, 200}, &over);  // covers Under's upper right
    Button* hiddenButton = MakeButton("Hidden", root, {500, 100}, {200, 200}, &hidden);
    hiddenButton->gameObject().GetComponent<Image>()->SetEnabled(false);
    MakeButton("BehindPassThrough", root, {100, 600}, {200, 200}, &behindPassThrough);
    GameObject* ghostGroup = Element("Ghost", root, {0, 0}, {100, 600}, {200, 200});
    ghostGroup->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton("PassThrough", ghostGroup, {0, 0}, {200, 200}, &passThrough);
    GameObject* lockedGroup = Element("Locked", root, {0, 0}, {500, 600}, {200, 200});
    lockedGroup->AddComponent<CanvasGroup>()->interactable = false;
    MakeButton("Disabled", lockedGroup, {0, 0}, {200, 200}, &disabled);
    Frame();

    Tap({120, 120});  // only Under is there
    Tap({300, 300});  // both: Over is on top
    Tap({600, 200});  // the hidden button
    Tap({200, 700});  // through the ghost group to the button behind
    Tap({600, 700});  // the disabled one
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(passThrough, 0);
    EXPECT_EQ(behindPassThrough, 1);
    EXPECT_EQ(disabled, 0);

    // What the playtest tool sees: tappable names at their centres, covered ones left out.
    std::vector<std::string> names;
    for (const auto& b : events.VisibleButtons()) names.push_back(b.name + (b.interactable ? "" : "(off)"));
    EXPECT_EQ(names, (std::vector<std::string>{"Over", "BehindPassThrough", "Disabled(off)"}))
        << "Under's centre is covered, Hidden shows nothing";
    ASSERT_TRUE(events.TapPoint("Over").has_value());
    EXPECT_EQ(*events.TapPoint("Over"), Vec2(250, 250));
    EXPECT_FALSE(events.TapPoint("Hidden").has_value());
    EXPECT_EQ(events.TappableAt({120, 120}), &root->transform().Find("Under")->gameObject());
}

TEST_F(EventSystemTest, HigherSortingOrderTakesTheTapEvenWhenCreatedFirst) {
    int popup = 0, hud = 0;
    Canvas* popups = canvas;
    popups->sortingOrder = 10;
    MakeButton("Close", root, {100, 100}, {300, 300}, &popup);
    Canvas* below = MakeCanvas("Below", 0);
    MakeButton("Shop", &below->gameObject(), {100, 100}, {300, 300}, &hud);
    Frame();
    Tap({200, 200});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(hud, 0);
    popups->SetEnabled(false);
    Tap({200, 200});
    EXPECT_EQ(hud, 1) << "a disabled canvas takes no taps";
}

// A finger that moves less than the drag threshold still clicks; one that moves further
// drags instead, with deltas in screen pixels that add up to the movement.
TEST_F(EventSystemTest, ClickVersusDrag) {
    int clicks = 0;
    Button* button = MakeButton("Card", root, {100, 100}, {400, 400}, &clicks);
    DragProbe* probe = button->gameObject().AddComponent<DragProbe>();
    Frame();

    Drag(0, {200, 200}, {200 + events.dragThreshold - 2, 200}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->begins, 0);

    Drag(0, {200, 200}, {330, 140}, 5);
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    EXPECT_EQ(probe->begins, 1);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(probe->total, Vec2(130, -60));
    EXPECT_GT(glm::length(probe->beginPosition - Vec2(200, 200)), events.dragThreshold - 1);
}

// At 540 x 960 the canvas is half the reference; a piece dragged by screen deltas over
// the scale factor follows the finger exactly.
TEST_F(EventSystemTest, DragDeltaOverScaleFactorFollowsTheFinger) {
    SetScreen(540, 960);
    struct Piece : DragProbe {
        void OnDrag(PointerEventData& data) override {
            DragProbe::OnDrag(data);
            RectTransform& rt = RectTransform::Of(gameObject());
            rt.SetAnchoredPosition(rt.anchoredPosition() + data.delta / canvas->scaleFactor());
        }
        Canvas* canvas = nullptr;
    };
    Image* image = Panel("Piece", root, {0.5f, 0.5f}, {0, 0}, {200, 200});
    Piece* piece = image->gameObject().AddComponent<Piece>();
    piece->canvas = canvas;
    Frame();
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    Drag(0, {270, 480}, {370, 430}, 4);
    EXPECT_EQ(RectTransform::Of(image->gameObject()).anchoredPosition(), Vec2(200, -100));
    EXPECT_EQ(Vec2(image->transform().position()), Vec2(370, 430))
        << "the piece's centre is under the finger";
}

// One finger holds the stick while another taps a button: both work, neither disturbs
// the other, and the stick lets go only when its own finger lifts.
TEST_F(EventSystemTest, StickHeldByOneFingerWhileAnotherTaps) {
    Image* area = Panel("StickArea", root, {0, 0}, {0, 0}, {1080, 900}, Color::Hex(0, 0));
    auto* stick = area->gameObject().AddComponent<VariableJoystick>();
    Image* ring = Panel("Ring", &area->gameObject(), {0, 0}, {240, 240}, {300, 300});
    ring->rectTransform().SetPivot({0.5f, 0.5f});
    ring->raycastTarget = false;
    Image* knob = Panel("Knob", &ring->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    knob->raycastTarget = false;
    stick->background = &ring->rectTransform();
    stick->handle = &knob->rectTransform();
    stick->joystickType = VariableJoystick::JoystickType::Floating;
    int clicks = 0;
    MakeButton("Collect", root, {800, 1500}, {200, 200}, &clicks);
    Frame();
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "a floating stick hides until touched";

    input.FingerDown(0, {300, 300});
    Frame();
    EXPECT_TRUE(ring->gameObject().activeSelf());
    EXPECT_EQ(Vec2(ring->transform().position()), Vec2(300, 300)) << "the ring comes to the finger";
    input.FingerMove(0, {450, 300});  // past the edge of the 150-pixel radius
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
    EXPECT_EQ(Vec2(knob->rectTransform().anchoredPosition()), Vec2(150, 0));

    input.FingerDown(1, {900, 1600});
    Frame();
    input.FingerMove(0, {300, 375});
    input.FingerUp(1, {900, 1600});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_EQ(stick->heldBy(), 0);
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-5f);
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-5f);

    input.FingerDown(2, {600, 300});  // a second finger on the stick's area is ignored by it
    Frame();
    EXPECT_EQ(stick->heldBy(), 0);
    input.FingerUp(2, {600, 300});
    input.FingerUp(0, {300, 375});
    Frame();
    Frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(ring->gameObject().activeSelf());

    input.KeyChanged(Key::Left, true);
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(-1, 0)) << "untouched, the keys drive the stick";
}

TEST_F(EventSystemTest, StickDeadZoneAndDynamicFollow) {
    Image* area = Panel("StickArea", root, {0, 0}, {0, 0}, {1080, 900}, Color::Hex(0, 0));
    auto* stick = area->gameObject().AddComponent<VariableJoystick>();
    Image* ring = Panel("Ring", &area->gameObject(), {0, 0}, {300, 300}, {200, 200});
    ring->rectTransform().SetPivot({0.5f, 0.5f});
    ring->raycastTarget = false;
    stick->background = &ring->rectTransform();
    stick->joystickType = VariableJoystick::JoystickType::Dynamic;
    stick->deadZone = 0.2f;
    Frame();

    input.FingerDown(0, {500, 500});
    Frame();
    input.FingerMove(0, {515, 500});  // 0.15 of the radius
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(0));
    input.FingerMove(0, {800, 500});  // 3 radii: the ring follows to 2 radii behind
    Frame();
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
    EXPECT_NEAR(ring->transform().position().x, 700, 1e-3f);
}

TEST_F(EventSystemTest, VisibleTextsAreThoseShown) {
    auto label = [&](const std::string& name, GameObject* parent, Vec2 position, const std::string& content) {
        Text* text = Element(name, parent, {0, 0}, position, {300, 80})->AddComponent<Text>();
        text->text = content;
        return text;
    };
    label("Money", root, {100, 1700}, "<color=#2E9E44>1,250</color> 💰");
    label("Empty", root, {100, 1600}, "");
    label("OffScreen", root, {-900, 1600}, "gone");
    GameObject* fadedPopup = Element("Popup", root, {0, 0}, {0, 0}, {500, 500});
    fadedPopup->AddComponent<CanvasGroup>()->alpha = 0;
    label("Faded", fadedPopup, {0, 0}, "hidden");
    Text* off = label("Disabled", root, {100, 1500}, "off");
    off->SetEnabled(false);
    const auto texts = events.VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].name, "Money");
    EXPECT_EQ(texts[0].text, "1,250 💰");
    EXPECT_EQ(texts[0].center, Vec2(250, 1740));
}

TEST_F(EventSystemTest, ListenersOwnedByADestroyedObjectAreDropped) {
    int clicks = 0, owned = 0;
    Button* button = MakeButton("Buy", root, {100, 100}, {200, 200}, &clicks);
    GameObject* owner = world.CreateGameObject("Presenter");
    button->onClick.AddListener([&owned] { ++owned; }, owner);
    auto removing = button->onClick.AddListener([] {});
    button->onClick.AddListener([&] { button->onClick.RemoveListener(removing); });
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button->Press();
    EXPECT_EQ(owned, 1);
    world.Destroy(owner);
    Frame();
    button->Press();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(clicks, 2) << "a throwing listener does not stop the others";
    EXPECT_EQ(button->onClick.listenerCount(), 3u) << "the owned and the removed listener are gone";
}

}  // namespace
}  // namespace testui
