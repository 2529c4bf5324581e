/*
 * Tests the component that builds tweens from definitions, mainly through a popup that scales in,
 * slides up and fades in one step after another. SetUp links the steps with callbacks: a completed
 * tween plays the next one, and a rewound tween plays the previous one backwards. Show and Hide
 * start the chain from opposite ends and swap the callback at the far end for their own. The
 * shared event list records the order in which the steps end. The last test uses a separate
 * component whose definition plays by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenAnimation.h"

using namespace engine;

namespace {

// Holds the colour that the fade reads and writes. It starts at alpha 0, so the fade in has
// somewhere to go.
struct Tint : Component {
    Color color = Color::Hex(0xFFFFFF, 0);
};

// A dialog template as content would author it, and the chaining a popup does with it.
class PopupTweens : public engine::testing::TweenFixture {
  protected:
    void SetUp() override {
        Blueprint dialog{"Dialog", [](GameObject& root) {
                             auto* tint = root.AddComponent<Tint>();
                             auto* show = root.AddComponent<TweenAnimation>();
                             // Shared by the three steps. Real time lets the popup run while the
                             // time scale is 0, and autoplay is off because the callback chain
                             // decides when each step plays.
                             const TweenDefinition common{
                                 .duration = 0.2f, .ease = Ease::Linear, .realTime = true, .autoplay = false};
                             TweenDefinition grow = common;
                             grow.kind = TweenKind::Scale;
                             grow.from = Vec3(0);
                             grow.to = Vec3(1);
                             TweenDefinition rise = common;
                             rise.kind = TweenKind::LocalMove;
                             rise.from = Vec3(0, -100, 0);
                             rise.to = Vec3(0);
                             TweenDefinition fade = common;
                             fade.kind = TweenKind::Fade;
                             fade.to = 1.0f;
                             fade.duration = 0.1f;
                             // Captures the pointer by value, because the lambda is kept long
                             // after this builder's local variables are gone.
                             fade.getColor = [tint] { return tint->color; };
                             fade.setColor = [tint](const Color& c) { tint->color = c; };
                             show->Add(grow);
                             show->Add(rise);
                             show->Add(fade);
                         }};
        popup = world.Instantiate(dialog);
        popup->SetActive(false);
        animation = popup->GetComponent<TweenAnimation>();
        tint = popup->GetComponent<Tint>();
        const std::vector<Tween>& tweens = animation->tweens();
        // Relies on the template's three definitions having become tweens by now. With an empty
        // list this unsigned subtraction would wrap around.
        const size_t last = tweens.size() - 1;
        for (size_t i = 0; i < tweens.size(); ++i) {
            // The copy is a handle to the same tween, so callbacks set through it act on the
            // component's own tween.
            Tween tween = tweens[i];
            tween.OnComplete([this, i, last] {
                events.push_back("done " + std::to_string(i));
                // The last tween has no successor, so the chain stops there.
                if (i < last) animation->tween(i + 1).PlayForward();
            });
            tween.OnRewind([this, i] {
                events.push_back("back " + std::to_string(i));
                if (i > 0) animation->tween(i - 1).PlayBackwards();
            });
        }
    }
    // Activates the popup, puts the tweens back at their starts and plays only the first. The
    // others sit at their start values until the chain reaches them. It can be called again while
    // a show is still running.
    void Show() {
        popup->SetActive(true);
        animation->Restart();
        animation->tween(0).PlayForward();
        // Replaces the callback from SetUp, so the last step reports "shown" and "done 2" does not
        // appear.
        animation->tweens().back().OnComplete([this] { events.push_back("shown"); });
    }
    // Plays the last tween backwards and lets the rewind chain work down to the first, whose
    // replaced callback deactivates the popup. That callback stays set for later shows, which is
    // why Show must not raise a rewind.
    void Hide() {
        animation->tween(0).OnRewind([this] {
            events.push_back("hidden");
            popup->SetActive(false);
        });
        animation->tweens().back().PlayBackwards();
    }

    static constexpr double kFrame = 0.05;
    GameObject* popup = nullptr;
    TweenAnimation* animation = nullptr;
    Tint* tint = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopupTweens, ShowPlaysInTurnAndHideRewindsInReverseAtTimeScaleZero) {
    Time::SetTimeScale(0);
    Show();
    // The scale takes 0.2 s, so 0.1 s is half. The next four frames finish it and bring the move
    // to its own half, -50. Ten frames cover the full 0.2 + 0.2 + 0.1 s.
    Frames(2, kFrame);
    EXPECT_NEAR(popup->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(popup->transform().localPosition().y, -100) << "the move waits for the scale";
    Frames(4, kFrame);
    EXPECT_NEAR(popup->transform().localPosition().y, -50, 1e-3f);
    Frames(4, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"done 0", "done 1", "shown"}));
    EXPECT_EQ(tint->color.a, 1);

    events.clear();
    Hide();
    // The fade takes 0.1 s to run back, and the move has not left its end yet. The ten frames
    // after that cover the remaining 0.4 s.
    Frames(2, kFrame);
    EXPECT_NEAR(tint->color.a, 0, 1e-4f);
    EXPECT_EQ(popup->transform().localPosition().y, 0);
    Frames(10, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"back 2", "back 1", "hidden"}));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->transform().localScale(), Vec3(0));
    EXPECT_EQ(popup->transform().localPosition().y, -100);
}

TEST_F(PopupTweens, ShowAgainBeforeTheEndStartsOverWithoutRewindActions) {
    Show();
    // At 0.15 s the first step is still running, so the second Show interrupts it before anything
    // has completed.
    Frames(3, kFrame);
    events.clear();
    Show();
    EXPECT_TRUE(events.empty()) << "a restart raises no rewind, so nothing hides";
    EXPECT_EQ(popup->transform().localScale(), Vec3(0));
    Frames(10, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"done 0", "done 1", "shown"}));
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(PopupTweens, TweensDieWithTheirComponent) {
    Show();
    Frames(1, kFrame);
    world.Destroy(popup);
    Frames(1, kFrame);  // destroyed at the end of this frame, before any tween completed
    Frames(10, kFrame);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupTweens, AutoplayDefinitionsPlayOnWakeAndOnRestart) {
    GameObject* icon = world.CreateGameObject("icon");
    auto* pulse = icon->AddComponent<TweenAnimation>();
    pulse->Add({.kind = TweenKind::Scale,
                .to = Vec3(2),
                .from = Vec3(0.5f),
                .duration = 0.5f,
                .ease = Ease::Linear});
    EXPECT_EQ(pulse->tweens().size(), 1u) << "added to an awake component, made at once";
    Frames(5);
    EXPECT_EQ(icon->transform().localScale(), Vec3(2));
    // Restart works after the end, so these tweens stay alive when they complete. One 0.1 s frame
    // is a fifth of the way: 0.5 + 1.5 * 0.2 = 0.8.
    pulse->Restart();
    EXPECT_EQ(icon->transform().localScale(), Vec3(0.5f)) << "a given start shows at once";
    Frames(1);
    EXPECT_NEAR(icon->transform().localScale().x, 0.8f, 1e-4f);
    pulse->Complete();
    EXPECT_EQ(icon->transform().localScale(), Vec3(2));
}

}  // namespace
