#pragma once
// The player as the game builds it, on a floor, with the stick driven by the arrow keys,
// the camera rig of the game and the tutorial service; the two holders are awake.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/cast/PlayerTemplate.h"
#include "content/scenes/GameCameras.h"
#include "core/CoreFixture.h"
#include "core/services/SoundController.h"
#include "engine/animation/AnimationService.h"
#include "engine/camera/CameraService.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/VariableJoystick.h"
#include "player/controller/MainCharactersStateManager.h"
#include "screens/tutorial/TutorialController.h"

class PlayerFixture : public CoreFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        CoreFixture::SetUp();
        // Steps 5 to 7 of the abilities: a wider cleaning reach, a collecting reach of
        // nothing, and enough speed to reach the cap.
        tables["Data/Player_Abilities.csv"] += "7,5,Radius,50,4,1\n4,6,Collect,-100,5,1\n3,7,Speed,85,6,1\n";
        Launch();
        input = &world->AddService<engine::Input>();
        world->AddService<engine::TweenService>();
        world->AddService<engine::CameraService>();
        world->AddService<engine::PhysicsWorld>();
        world->AddService<engine::AnimationService>();
        world->AddService<engine::ParticleService>();
        content::RegisterAll();
        engine::Scene* scene = world->scenes().ActiveScene();
        world->CreateGameObject("Sound", nullptr, scene)->AddComponent<SoundController>();
        tutorial = world->CreateGameObject("Tutorial", nullptr, scene)->AddComponent<TutorialController>();
        engine::GameObject* floor = world->CreateGameObject("Floor", nullptr, scene);
        auto* box = floor->AddComponent<engine::BoxCollider>();
        box->SetSize({100, 1, 100});
        box->SetCenter({0, -0.5f, 0});
        stick = world->CreateGameObject("Stick", nullptr, scene)->AddComponent<engine::VariableJoystick>();
        player = content::PlayerTemplate::Spawn(*scene, {0, 0, 0}, stick);
        ASSERT_NE(player, nullptr);
        cameras = content::BuildGameCameras(*scene, player->gameObject());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Past the start-up freeze.
    void PastStart() { Seconds(MainCharactersStateManager::kStartFreezeSeconds + 0.1); }
    void Hold(engine::Key key, bool down) { input->KeyChanged(key, down); }
    engine::Vec3 At() const { return player->transform().position(); }

    engine::Input* input = nullptr;
    TutorialController* tutorial = nullptr;
    engine::VariableJoystick* stick = nullptr;
    MainCharactersStateManager* player = nullptr;
    content::GameCameras cameras;
};
