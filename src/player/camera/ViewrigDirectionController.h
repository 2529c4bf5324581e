#pragma once
// The camera tours. A tour of stops shows queued world targets one after another through
// the highlight camera, holding the player still until a moment after the last one; a
// priority tour raises queued virtual cameras one after another without freezing the
// player; special-objective cameras are only collected here. The three share `isHighlight`:
// while one runs, pushes into another only queue, and a waiting queue starts with its
// next push. Every wait counts real time, so tours keep their pace under the tutorial's
// slow motion; the camera's pans count scaled time.
//
// A stop whose target is gone by the time its turn comes is skipped.
#include <deque>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MainCharactersStateManager;

struct DirectionInformation {
    engine::Ref<engine::GameObject> targetObject;
    float fov = 40;  // degrees
};

class ViewrigDirectionController : public engine::Component {
  public:
    static constexpr float kSoundDelaySeconds = 0.3f;     // real time, after a view starts
    static constexpr float kStopExtraSeconds = 1;         // a stop lasts duration + this
    static constexpr float kPanShorterSeconds = 0.5f;     // a pan lasts duration - this
    static constexpr float kReleaseAgainSeconds = 0.75f;  // after a tour of stops ends
    static constexpr float kBlendMarginSeconds = 0.5f;    // added to the brain's blend at Start

    engine::Ref<engine::CameraBrain> viewrigBrain;
    float duration = 1;  // seconds of one view (real time)
    int highPriority = 20;
    bool isHighlight = false;
    engine::Ref<MainCharactersStateManager> mainCharactersStateManager;
    std::deque<engine::Ref<engine::VirtualCamera>> viewrigQueue;
    std::vector<engine::Ref<engine::VirtualCamera>> specialViewrigQueue;
    std::deque<DirectionInformation> positionQueue;

    void Start() override;

    // Queues a stop; starts the tour when no tour or special camera is running.
    void PushPosition(engine::GameObject& target, float fov);
    // Queues a placed camera; starts the priority tour when nothing is running.
    void PushViewrigVirtualCamera(engine::VirtualCamera& camera);
    void PushSpecialCamera(engine::VirtualCamera& camera);
    void ClearSpecialObjectiveCamera() { specialViewrigQueue.clear(); }
    void SetDirectionSpeed(float seconds) { duration = seconds; }

  private:
    void ShowNextPosition();
    void EndPositionTour();
    void ShowNextCamera();

    bool positionTourShowing_ = false;  // a stop of the current tour has been shown
};
