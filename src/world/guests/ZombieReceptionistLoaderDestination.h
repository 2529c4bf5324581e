#pragma once
// The check-in spot variant the inn's desk uses: it plays its own sound as a check-in
// starts and counts each completed check-in for the daily quests ("Q_16").
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/guests/ReceptionistLoaderDestination.h"

class ZombieReceptionistLoaderDestination : public ReceptionistLoaderDestination {
  public:
    static constexpr const char* kCheckInQuest = "Q_16";

    engine::Ref<engine::AudioSource> startLoaderAudio;
    engine::Ref<engine::GameObject> NPCReceptionist;  // the hired receptionist, when there is one

    void StartLoader() override;
    void EndObjectiveLoader() override;
};
