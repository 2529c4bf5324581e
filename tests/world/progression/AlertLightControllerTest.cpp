/*
 * Runs a light through its swing from 2 to 4 and back, sampling it at the turning points and once
 * between them.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "world/progression/AlertLightController.h"

namespace {

using AlertLightControllerTest = ProgressionFixture;

TEST_F(AlertLightControllerTest, ItsOwnLightSwingsBetweenTheTwoIntensitiesForEver) {
    Start(0);
    engine::GameObject* object = world->CreateGameObject("Alert");
    auto* light = object->AddComponent<engine::Light>();
    auto* alert = object->AddComponent<AlertLightController>();
    alert->duration = 0.5f;
    alert->intensity = {2, 4};
    Frames(kFrame);
    EXPECT_NEAR(light->intensity, 2, 0.2);
    Frames(0.5);
    EXPECT_NEAR(light->intensity, 4, 0.2) << "up in one duration";
    Frames(0.5);
    EXPECT_NEAR(light->intensity, 2, 0.2) << "and back down";
    // With a duration of 0.5 s, up and down take 1 s, so a full second ends where it began.
    Frames(1.0);
    EXPECT_NEAR(light->intensity, 2, 0.2) << "still swinging";
    // A straight line would give 3 here; the wide bounds leave room for easing.
    Frames(0.25);
    EXPECT_GT(light->intensity, 2.4f) << "half way up";
    EXPECT_LT(light->intensity, 3.8f) << "half way up";
}

}  // namespace
