#include "world/guests/VIPCustomer.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/VibrateController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/boosters/VIPBoosterItem.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/camera/ViewrigDirectionController.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

void VIPCustomer::Start() {
    // A camera tour on screen (a new area, say) ends by resetting the camera: the VIP then
    // joins the tour as its next stop rather than being cut off by it.
    if (auto* tour = SingletonSceneScript<ViewrigDirectionController>::TryInstance();
        tour && tour->isHighlight) {
        tour->PushPosition(gameObject(), kHighlightFieldOfView);
        shownByTour_ = true;
        return;
    }
    if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
        camera->ShowHighlightFoV(&gameObject(), INPCHighlightCamera::kDefaultDuration, false,
                                 kHighlightFieldOfView);
}

void VIPCustomer::ShowVIP(float duration) {
    engine::GameObject* model = vipModel.Get();
    if (!model) return;
    const engine::Vec3 rest = model->transform().localPosition();
    model->transform().SetLocalPosition({rest.x, kFlightHeight, rest.z});
    if (ZKParticleController* jet = jetParticles.Get()) jet->Play();
    engine::Tweens::NewSequence(*this)
        .Append(engine::Tweens::LocalMove(model->transform(), {rest.x, 0, rest.z}, duration)
                    .SetEase(engine::Ease::OutQuad))
        .AppendCallback([this] {
            if (ZKParticleController* jet = jetParticles.Get()) jet->Hide();
            if (ZKParticleController* landing = heroLandingParticles.Get()) landing->Play();
            if (auto* sound = SingletonSceneScript<SoundController>::TryInstance())
                sound->PlaySound(SoundIDEnum::ID_26);
            if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
                vibrate->Vibrate(kLandingVibrateMs, kLandingVibrateAmplitude);
            if (shownByTour_) return;
            DelayedCall(kCameraBackRealSeconds, [] {
                if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
                    camera->ResetCamera(true);
            });
        });
}

void VIPCustomer::NextMission() {
    engine::GameObject* target = GetMission();
    NPCMoveController* mover = MoveController();
    if (!target || !mover || leaving_) return;
    const auto* zone = target->GetComponentInChildren<ObjectiveLoaderPosition>(true);
    mover->target = zone ? zone->transform().position() : target->transform().position();
    mover->MoveToTarget();
    // The VIP is on its way: the pick-up's countdown has nothing more to time.
    if (auto* spawner = engine::World::Current()->FindObjectOfType<VIPBoosterItemController>()) {
        if (TimeCondition* countdown = spawner->TimeCondition()) countdown->StopTiming();
        spawner->SetupDespawnTime(false);
    }
    if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::VIPMove);
}

void VIPCustomer::MoveOut() {
    if (leaving_) return;
    leaving_ = true;
    isMoveOut = true;
    try {
        missions.clear();
        RebuildView();
        if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::Idle);
        if (NPCMoveController* mover = MoveController()) mover->OnStopMove();
        // The pick-up that brought this VIP goes with it; a newer VIP's stays.
        for (VIPBoosterItem* item : engine::World::Current()->FindObjectsOfType<VIPBoosterItem>())
            if (item->vip.Get() == this) engine::World::Current()->Destroy(&item->gameObject());
        if (ZKParticleController* landing = heroLandingParticles.Get()) landing->Play();
        if (engine::AudioSource* sound = landingSound.Get()) sound->Play();
        if (ZKParticleController* jet = jetParticles.Get()) jet->Play();
        engine::Ref<engine::GameObject> self = &gameObject();
        engine::Sequence flight = engine::Tweens::NewSequence(*this).Append(
            engine::Tweens::Rotate(transform(), engine::Vec3(0, 180, 0), kTurnSeconds));
        if (engine::GameObject* model = vipModel.Get()) {
            const engine::Vec3 rest = model->transform().localPosition();
            flight.Append(engine::Tweens::LocalMove(model->transform(), {rest.x, kFlightHeight, rest.z},
                                                    kFlyAwaySeconds)
                              .SetEase(engine::Ease::InQuad));
        }
        flight.AppendCallback([self] {
            if (engine::GameObject* vip = self.Get()) engine::World::Current()->Destroy(vip);
        });
    } catch (const std::exception& failure) {
        engine::log::Error("The VIP cannot fly away: {}\n{}", failure.what(), engine::log::StackTrace());
    }
}
