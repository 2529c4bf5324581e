/*
 * Runs two queues as chains of delayed calls: each view shows the front entry, and its delayed
 * call removes that entry and asks for the next. The front is therefore the entry on screen, and
 * an empty queue ends the chain and clears isHighlight. Both chains read the same duration when a
 * view starts, so changing it affects later views, not the running one.
 */
#include "player/camera/ViewrigDirectionController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/controller/MainCharactersStateManager.h"

namespace {

void PlayLater(engine::Component& owner, float seconds, SoundIDEnum sound) {
    owner.DelayedCall(seconds, [sound] {
        if (auto* player = SingletonSceneScript<SoundController>::Instance()) player->PlaySound(sound, 1);
    });
}

}  // namespace

void ViewrigDirectionController::Start() {
    // Leaves time for the blend to finish within a view: a 2 second blend gives 2.5. Without a
    // brain the preset duration stays.
    if (engine::CameraBrain* brain = viewrigBrain.Get())
        duration = brain->defaultBlend.seconds + kBlendMarginSeconds;
}

void ViewrigDirectionController::PushPosition(engine::GameObject& target, float fov) {
    positionQueue.push_back({&target, fov});
    if (!isHighlight) ShowNextPosition();
}

void ViewrigDirectionController::ShowNextPosition() {
    // A target destroyed while it waited leaves nothing to look at: its stop is dropped.
    while (!positionQueue.empty() && !positionQueue.front().targetObject) positionQueue.pop_front();
    if (positionQueue.empty()) {
        EndPositionTour();
        return;
    }
    PlayLater(*this, kSoundDelaySeconds, SoundIDEnum::ID_19);
    isHighlight = true;
    MainCharactersStateManager::SetIsStopMove(true);
    const DirectionInformation& head = positionQueue.front();
    engine::GameObject& target = *head.targetObject;
    if (auto* highlight = SingletonSceneScript<NPCHighlightCamera>::Instance()) {
        // The first stop follows its target directly. Later ones pass no target, so the follow
        // does not fight the pan from the previous stop.
        if (!positionTourShowing_) {
            highlight->ShowHighlightFoV(&target, duration, false, head.fov);
        } else {
            highlight->ShowHighlightFoV(nullptr, duration, false, head.fov);
            // The pan ends before the stop does, leaving time to look: with a duration of 2.5 it
            // takes 2 seconds of a 3.5 second stop.
            highlight->MoveToPos(target.transform().position(), duration - kPanShorterSeconds);
        }
    }
    positionTourShowing_ = true;
    DelayedCall(duration + kStopExtraSeconds, [this] {
        if (!positionQueue.empty()) positionQueue.pop_front();
        ShowNextPosition();
    });
}

void ViewrigDirectionController::EndPositionTour() {
    // Copied before the flag is cleared, because the early return below still needs to know
    // whether a stop was shown.
    const bool shownAny = positionTourShowing_;
    positionTourShowing_ = false;
    isHighlight = false;
    // Nothing was shown (every target had gone): there is no view to end and no player to release.
    if (!shownAny) return;
    if (auto* highlight = SingletonSceneScript<NPCHighlightCamera>::Instance()) highlight->ResetCamera(true);
    // ResetCamera has already released the player when a highlight camera exists. This later call
    // repeats the release, and is the only one when there is none, since the stops freeze the
    // player either way.
    DelayedCall(kReleaseAgainSeconds, [] { MainCharactersStateManager::SetIsStopMove(false); });
}

void ViewrigDirectionController::PushViewrigVirtualCamera(engine::VirtualCamera& camera) {
    viewrigQueue.emplace_back(&camera);
    if (!isHighlight) ShowNextCamera();
}

void ViewrigDirectionController::ShowNextCamera() {
    while (!viewrigQueue.empty() && !viewrigQueue.front()) viewrigQueue.pop_front();
    if (viewrigQueue.empty()) {
        isHighlight = false;
        return;
    }
    PlayLater(*this, kSoundDelaySeconds, SoundIDEnum::ID_21);
    isHighlight = true;
    viewrigQueue.front()->priority = highPriority;
    DelayedCall(duration, [this] {
        if (!viewrigQueue.empty()) {
            // The shown camera may have been destroyed during its view; its entry is removed all
            // the same, so the tour goes on. A live one drops to priority 0, whatever it had
            // before the tour.
            if (engine::VirtualCamera* shown = viewrigQueue.front().Get()) shown->priority = 0;
            viewrigQueue.pop_front();
        }
        ShowNextCamera();
    });
}

void ViewrigDirectionController::PushSpecialCamera(engine::VirtualCamera& camera) {
    specialViewrigQueue.emplace_back(&camera);
}
