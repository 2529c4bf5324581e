/*
 * Drives a skeleton player through a small three-bone skeleton and checks what comes out: the
 * transforms of the slot objects, the sprites sent to slot views, animation events and the start,
 * end and completion callbacks. The fixture builds the skeleton but leaves it to each test to hand
 * it to the player. Time moves either by world frames of a fixed step or by one direct call to
 * Evaluate. Probe components record what the player sends, and the tests read them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/AnimationService.h"
#include "engine/animation/SkeletonPlayer2D.h"
#include "engine/animation/SkeletonSlotView.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A power of two is exact in binary, so frames add up without rounding: 8 steps are exactly 0.5 s,
// the time of the attachment key and the event in "wave".
constexpr double kStep = 1.0 / 16;

// Keeps only the latest sprite and colour it was sent, so a test sees the current state of a slot
// and not its history.
struct SlotProbe : Component, ISkeletonSlotView {
    void ShowAttachment(const SpritePtr& shown, const Color& tint) override {
        sprite = shown;
        color = tint;
    }
    SpritePtr sprite;
    Color color;
};

// Sits on the same object as the player and keeps each event name in order, so repeats can be
// counted.
struct EventCounter : Component, IAnimationEventReceiver {
    void OnAnimationEvent(const AnimationEvent& event) override { names.push_back(event.functionName); }
    std::vector<std::string> names;
};

class SkeletonPlayer2DTest : public ::testing::Test {
  protected:
    // The sprites and the world are member initialisers and exist before this body runs, so the
    // slots can refer to them here.
    SkeletonPlayer2DTest() {
        auto arm = std::make_shared<Skeleton2D>("Arm");
        arm->AddBone("root", "", {0, 0});
        arm->AddBone("arm", "root", {0, 0});
        arm->AddBone("hand", "arm", {10, 0});
        arm->AddSlot("arm", "arm", closed);
        arm->AddSlot("hand", "hand", closed);
        SkeletonAnimation2D& wave = arm->AddAnimation("wave", 1);
        // The arm turns 90 degrees in one second with the hand 10 units out on it. The sprite
        // change and the event share the time 0.5, halfway through.
        wave.RotateBone("arm", {{0, 0}, {1, 90}}).SetAttachment("hand", 0.5f, open).AddEvent(0.5f, "ping");
        arm->AddAnimation("pop", 0.5f).ScaleBone("root", {{0, {0, 0}}, {0.5f, {1, 1}}});
        arm->AddSkin("gold").Set("arm", gold);
        skeleton = arm;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }

    SpritePtr closed = std::make_shared<Sprite>(Sprite{"closed"});
    SpritePtr open = std::make_shared<Sprite>(Sprite{"open"});
    SpritePtr gold = std::make_shared<Sprite>(Sprite{"gold"});
    Skeleton2DPtr skeleton;
    World world;
    AnimationService& service = world.AddService<AnimationService>();
    GameObject* badge = world.CreateGameObject("badge");
    // Made before a skeleton is set, so it is the badge's first child and the slot objects have to
    // be placed after it.
    GameObject* background = world.CreateGameObject("background", &badge->transform());
    SkeletonPlayer2D* player = badge->AddComponent<SkeletonPlayer2D>();
    EventCounter* counter = badge->AddComponent<EventCounter>();
};

TEST_F(SkeletonPlayer2DTest, PosesSlotObjectsFromTheirBonesAndShowsTheirSprites) {
    player->SetSkeleton(skeleton);
    GameObject* hand = player->GetSlotObject("hand");
    ASSERT_NE(hand, nullptr);
    auto* probe = hand->AddComponent<SlotProbe>();
    player->SetSkin("gold");  // poses at once
    EXPECT_EQ(probe->sprite, closed) << "a view added after the slot was made still hears it";
    // Child 0 is the background, 1 the arm slot and 2 the hand slot, in the order the slots were
    // added.
    EXPECT_EQ(badge->transform().GetChild(2)->gameObject().name(), "hand")
        << "slots in draw order, above the rest";

    player->Play("wave", false);
    // 8 frames of 1/16 s reach 0.5 s, where the arm stands at 45 degrees. The hand's offset (10,
    // 0) then turns to about (7.07, 7.07), and the hand takes over the arm's angle.
    Frames(8);
    const Vec3 at = hand->transform().localPosition();
    EXPECT_NEAR(at.x, 10 * std::cos(glm::radians(45.0f)), 1e-4);
    EXPECT_NEAR(at.y, 10 * std::sin(glm::radians(45.0f)), 1e-4);
    EXPECT_NEAR(hand->transform().localEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(probe->sprite, open) << "the attachment key at 0.5 s";

    player->ResetToSetupPose();
    EXPECT_NEAR(hand->transform().localPosition().x, 10, 1e-5);
    EXPECT_EQ(probe->sprite, closed);
    auto* armProbe = player->GetSlotObject("arm")->AddComponent<SlotProbe>();
    // Setting the skin that is already in use still poses again, which is how the probe added just
    // above gets its first sprite.
    player->SetSkin("gold");
    EXPECT_EQ(armProbe->sprite, gold);
    player->SetSkin("");
    EXPECT_EQ(armProbe->sprite, closed);
}

TEST_F(SkeletonPlayer2DTest, RaisesEventsAndCompletionsOncePerPassEvenInOneBigStep) {
    player->SetSkeleton(skeleton);
    int completions = 0;
    player->onComplete = [&](const std::string&) { ++completions; };
    player->Play("wave", true);
    // The step runs from 0 to 2.5 s over a looping 1 s animation. It passes the event at 0.5, 1.5
    // and 2.5, so an event exactly at the end of the step counts, and the end of a pass at 1 and
    // 2.
    player->Evaluate(2.5f);
    EXPECT_EQ(counter->names, (std::vector<std::string>{"ping", "ping", "ping"}));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(SkeletonPlayer2DTest, ACompletionCallbackMayPlayTheNextAnimationAndReplaceItself) {
    player->SetSkeleton(skeleton);
    std::vector<std::string> started, ended;
    int popCompletions = 0;
    player->onStart = [&](const std::string& name) { started.push_back(name); };
    player->onEnd = [&](const std::string& name) { ended.push_back(name); };
    player->onComplete = [&](const std::string&) {
        player->Play("pop", false);
        // Assigning a std::function destroys the target it held, so this is the last statement of
        // the callback. The new lambda refers to the test's local counter, which outlives both.
        player->onComplete = [&](const std::string&) { ++popCompletions; };
    };
    player->Play("wave", true);
    // 32 frames are 2 s: the wave completes after 1 s, and the 0.5 s pop started there has time to
    // finish.
    Frames(32);
    EXPECT_EQ(started, (std::vector<std::string>{"wave", "pop"}));
    // The pop completes but nothing takes its place, so it raises no end; only the wave, which was
    // replaced, does.
    EXPECT_EQ(ended, std::vector<std::string>{"wave"});
    EXPECT_EQ(popCompletions, 1);
    EXPECT_EQ(counter->names.size(), 1u) << "the wave's event once, before it was replaced";
    EXPECT_FALSE(player->isPlaying()) << "the pop has ended and holds its last pose";
    EXPECT_EQ(player->currentAnimation(), "pop");
}

TEST_F(SkeletonPlayer2DTest, AMissingAnimationIsALoggedErrorAndChangesNothing) {
    player->SetSkeleton(skeleton);
    player->Play("wave", true);
    Frames(3);
    // The count is compared as a difference, so errors logged earlier do not matter.
    const uint64_t errors = log::ErrorCount();
    EXPECT_FALSE(player->Play("dance", true));
    EXPECT_EQ(log::ErrorCount(), errors + 1);
    EXPECT_EQ(player->currentAnimation(), "wave");
    // Three frames make 0.1875 s: the refused call neither restarts the running animation nor
    // moves its time.
    EXPECT_FLOAT_EQ(player->time(), 3 * kStep);
}

}  // namespace
