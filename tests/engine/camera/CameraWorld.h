#pragma once
// The camera tests' world: tweens, the camera service, and a main camera with its brain,
// stepped a number of frames at a time.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraService.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"

class CameraWorldTest : public ::testing::Test {
  protected:
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    // Where the main camera stands.
    engine::Vec3 Seen() const { return cameraObject->transform().position(); }

    engine::World world;
    engine::TweenService& tweens = world.AddService<engine::TweenService>();
    engine::CameraService& cameras = world.AddService<engine::CameraService>();
    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    engine::CameraBrain* brain = cameraObject->AddComponent<engine::CameraBrain>();
};
