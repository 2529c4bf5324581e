/*
 * Keeps the enabled brains and virtual cameras in two lists of Refs, in the order they enlisted,
 * and runs the brains once per camera phase. Enlisting first dismisses, so an object appears once
 * and moves to the end when it enlists again. Each dismissal also sweeps out Refs of the same kind
 * that have become null. OnCameras passes one frame number to every brain it runs.
 */
#include "engine/camera/CameraService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

CameraService& CameraService::Require() {
    World* world = World::Current();
    if (!world) throw std::logic_error("cameras need a live world");
    if (CameraService* service = world->GetService<CameraService>()) return *service;
    // The frame loop walks the world's services while it calls them: no new one mid-game.
    if (world->time().frameCount > 0)
        throw std::logic_error("the world has no CameraService: add it when the world is made");
    return world->AddService<CameraService>();
}

uint64_t CameraService::Enlist(VirtualCamera& camera) {
    Dismiss(camera);
    cameras_.emplace_back(&camera);
    // Counting up before returning makes the first activation 1, so 0 is left for a camera that
    // has never enlisted.
    return ++activations_;
}

void CameraService::Dismiss(VirtualCamera& camera) {
    std::erase_if(cameras_, [&](const Ref<VirtualCamera>& item) { return !item || item.Get() == &camera; });
}

void CameraService::Enlist(CameraBrain& brain) {
    Dismiss(brain);
    brains_.emplace_back(&brain);
}

void CameraService::Dismiss(CameraBrain& brain) {
    std::erase_if(brains_, [&](const Ref<CameraBrain>& item) { return !item || item.Get() == &brain; });
}

std::vector<VirtualCamera*> CameraService::LiveCameras() const {
    std::vector<VirtualCamera*> live;
    for (const Ref<VirtualCamera>& camera : cameras_)
        if (VirtualCamera* c = camera.Get(); c && c->IsLive()) live.push_back(c);
    return live;
}

void CameraService::OnCameras() {
    const uint64_t frame = Time::frameCount();
    // A brain may be dismissed while others run; walk a copy.
    const std::vector<Ref<CameraBrain>> brains = brains_;
    // Each Ref is checked again at its turn, because a brain that ran earlier may have disabled or
    // destroyed this one since the copy was made.
    for (const Ref<CameraBrain>& brain : brains)
        if (CameraBrain* b = brain.Get(); b && b->isActiveAndEnabled())
            SafeCall("Camera brain", [&] { b->UpdateBrain(frame); });
}

}  // namespace engine
