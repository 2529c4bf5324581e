/*
 * Feeds raw wheel and key events to the input service and checks what game code reads through its
 * static getters. Events wait until a frame takes them in, so each test sends events, runs a
 * frame, then reads.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

using engine::Input;
using engine::Key;

class InputTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so world must stay above input, which
    // refers into it.
    InputTest() : input(world.AddService<Input>()) {}
    void Frame() { world.Frame(1.0 / 60); }
    engine::World world;
    Input& input;
};

TEST_F(InputTest, WheelNotchesAreSummedForOneFrameOnly) {
    input.Scrolled(1);
    input.Scrolled(0.5f);
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 0) << "nothing shows before the frame reads its events";
    Frame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 1.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 0);
    input.Scrolled(-2);
    Frame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), -2);
}

TEST_F(InputTest, TheActionKeyIsDownForItsFirstFrameAndHeldAfter) {
    input.KeyChanged(Key::E, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::E));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::E));
    EXPECT_TRUE(Input::GetKey(Key::E));
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    input.KeyChanged(Key::E, false);
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::E));
}

}  // namespace
