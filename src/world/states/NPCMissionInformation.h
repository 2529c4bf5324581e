#pragma once
// A target with the walking speed to get there, for lineups that send several NPCs at once.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct NPCMissionInformation {
    NPCMissionInformation(engine::GameObject* target, float metresPerSecond)
        : objectMission(target), speed(metresPerSecond) {}

    engine::Ref<engine::GameObject> objectMission;
    float speed = 3.5f;
};
