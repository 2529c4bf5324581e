#pragma once
// A world with one owner component holding a value, and helpers to run frames.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
  protected:
    struct Holder : Component {
        float value = 0;
    };

    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    // A linear tween of the holder's value; the setter writes through the holder, so a
    // write after the holder's death is caught by the sanitizers.
    Tween Value(float end, float seconds, Holder* holder = nullptr) {
        Holder* h = holder ? holder : owner;
        return Tweens::To(
                   *h, [h] { return h->value; }, [h](float v) { h->value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    World world;
    TweenService& tweens = world.AddService<TweenService>();
    GameObject* object = world.CreateGameObject("owner");
    Holder* owner = object->AddComponent<Holder>();
};

}  // namespace engine::testing
