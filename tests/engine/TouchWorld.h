#pragma once
// A world for tests that drive components by touch: input on a 540 x 960 screen, UI events,
// tweens and physics, stepped one fixed frame at a time.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"

class TouchWorldTest : public ::testing::Test {
  protected:
    explicit TouchWorldTest(double frameSeconds)
        : frameSeconds_(frameSeconds), input(world.AddService<engine::Input>()) {
        world.AddService<engine::EventSystem>();
        world.AddService<engine::TweenService>();
        world.AddService<engine::PhysicsWorld>();
        input.SetScreenSize(540, 960);
        engine::Camera::SetScreenSize({540, 960});
    }
    void Frame() { world.Frame(frameSeconds_); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameSeconds_ + 0.5); ++i) Frame();
    }
    // One finger down and up again at `at`, a frame each.
    void Tap(engine::Vec2 at) {
        input.FingerDown(0, at);
        Frame();
        input.FingerUp(0, at);
        Frame();
    }

  private:
    double frameSeconds_;

  protected:
    engine::World world;
    engine::Input& input;
};
