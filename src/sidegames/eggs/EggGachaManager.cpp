/*
 * StartGacha draws a template, sets up the stage and records the monster; from there the hatching
 * is driven from outside. Taps reach ChangeEggState, which switches the egg's state, and the egg's
 * animation answers with "Break" and "Open" events in OnEggEvent. "Open" swaps egg for monster and
 * later shows the dialog, and QuitGacha puts the inn back and runs the end action. hatching_ spans
 * all of this, and late callbacks check it before acting.
 */
#include "sidegames/eggs/EggGachaManager.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "core/services/VibrateController.h"
#include "core/ui/EnumObjectAnimation.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ZKParticleController.h"
#include "engine/base/Log.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "screens/hud/GameplayUIController.h"
#include "screens/hud/MonsterCollectionButton.h"
#include "sidegames/eggs/EggGachaPopup.h"
#include "sidegames/eggs/NewMonsterPopup.h"
#include "world/states/Characters.h"

namespace {

using Animations::Runtime::Common::AnimationEventHandler;
using UI::Presenter::Base::PopupUI;

void Play(SoundIDEnum sound) {
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(sound, 1);
}

void Buzz() {
    if (auto* vibrate = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibrate->Vibrate(EggGachaManager::kVibrateMilliseconds, EggGachaManager::kVibrateAmplitude);
}

void ShowHud(bool show) {
    if (auto* hud = SingletonSceneScript<GameplayUIController>::TryInstance()) hud->HideAllGameplayUI(show);
}

}  // namespace

const engine::Blueprint* EggGachaManager::Draw(EggGachaType type) {
    const auto index = static_cast<size_t>(type);
    // The egg type's value is the index into the pool list; a missing slot, a null pool and an
    // empty pool all give null.
    if (index >= eggGachaPoolList.size() || !eggGachaPoolList[index]) return nullptr;
    const auto& pool = eggGachaPoolList[index]->poolList;
    if (pool.empty()) return nullptr;
    const int pick = engine::World::Current()->random().Range(0, static_cast<int>(pool.size()));
    return pool[static_cast<size_t>(pick)];
}

void EggGachaManager::RecordMonster(EggGachaType type, const engine::Blueprint* monster) {
    // The template's name serves as the monster id in the save.
    drawnId_ = monster ? monster->name : std::string();
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || drawnId_.empty()) {
        isNewMonster = false;
        return;
    }
    MonsterLocalData& monsters = *saves->MonsterLocalData();
    // This check must come before the level is added, or every customer monster would count as
    // owned already. Other egg types get the check but leave the save alone.
    isNewMonster = !monsters.HasMonster(drawnId_);
    if (type == EggGachaType::CustomerEgg) monsters.AddMonsterLevel(drawnId_, 1);
}

const engine::Blueprint* EggGachaManager::StartGacha(EggGachaType eggGachaType, EndAction endGachaAction) {
    // One hatching at a time, as the stage, the drawn template and the end action are single
    // fields. A refused call returns null and its end action is not run.
    if (hatching_) {
        engine::log::Error("StartGacha: an egg is already hatching");
        return nullptr;
    }
    const engine::Blueprint* monster = Draw(eggGachaType);
    if (!HasStage()) {
        // No stage to show: the draw still counts, and the caller hears of it next frame.
        RecordMonster(eggGachaType, monster);
        DelayedCall(0, [endGachaAction = std::move(endGachaAction), monster] {
            if (endGachaAction) endGachaAction(monster);
        });
        return monster;
    }
    // Set before the stage is built, because the egg's events and the tween's completion do
    // nothing while it is false.
    hatching_ = true;
    Observer::Instance().Notify(ObserverKey::PAUSE_TIME_INTERSTITIALS);
    mainObj->SetActive(true);
    engine::Time::SetTimeScale(kStageTimeScale);
    engine::Time::SetFixedDeltaTime(kStageFixedStep);
    if (eggGachaCamera) eggGachaCamera->priority = kStageCameraPriority;
    ShowHud(false);

    endGacha = std::move(endGachaAction);
    currentEggType = eggGachaType;
    drawn_ = monster;

    const auto typeIndex = static_cast<size_t>(eggGachaType);
    for (size_t i = 0; i < eggTypeObjects.size(); ++i) {
        if (!eggTypeObjects[i]) continue;
        // Only the egg whose position equals the type's value is shown: CustomerEgg is 1, so the
        // second object.
        eggTypeObjects[i]->gameObject().SetActive(i == typeIndex);
        if (i == typeIndex) eggCharacter = eggTypeObjects[i];
    }
    if (presentEffectObj) presentEffectObj->SetActive(true);

    monsterCharacter = nullptr;
    if (monsterTransform) {
        for (engine::Transform* child : monsterTransform->transform().children())
            engine::World::Current()->Destroy(&child->gameObject());
        if (monster) {
            engine::GameObject* made =
                engine::World::Current()->Instantiate(*monster, &monsterTransform->transform());
            made->transform().SetLocalPosition(engine::Vec3(0));
            made->transform().SetLocalEulerAngles(engine::Vec3(0));
            made->SetActive(true);
            monsterCharacter = made->GetComponent<Characters>();
            // The monster is active from the start but scaled to zero, which keeps it out of sight
            // until "Open" grows it.
            made->transform().SetLocalScale(engine::Vec3(0));
        }
    }

    if (eggCharacter) {
        engine::Transform& egg = eggCharacter->transform();
        egg.SetLocalScale(engine::Vec3(0));
        if (EnumObjectAnimation* animator = eggCharacter->Animator()) {
            // RestoreInn removes this callback by binding the same object and method again;
            // subscribed_ tells it that there is one to remove.
            animator->SetAnimationCallBack(AnimationEventHandler::Bind(this, &EggGachaManager::OnEggEvent));
            subscribed_ = true;
        }
        eggCharacter->ChangeState(ObjectState::Idle);
        engine::Ref<EggGachaManager> self(this);
        // SetUpdate(true) runs the tween on real time. On the stage's time scale of 0.01 the half
        // second would last 50 seconds. The tap screen opens only once the egg is fully grown, and
        // not if the manager is gone or the hatching has ended by then.
        engine::Tweens::Scale(egg, kEggScale, kGrowSeconds).SetUpdate(true).OnComplete([self] {
            if (!self || !self->hatching_) return;
            if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
                self->gachaPopup = popups->ShowPopup<EggGachaPopup>();
        });
        engine::Tweens::LocalRotate(egg, {0, 180, 0}, 0.02f, engine::RotateMode::Beyond360).SetUpdate(true);
        // Only the height changes; x and z are read first and passed back unchanged.
        const engine::Vec3 at = egg.localPosition();
        engine::Tweens::LocalMove(egg, {at.x, kEggHeight, at.z}, 0.02f).SetUpdate(true);
    }

    // isNewMonster is settled here, well before the "Open" event hands it to the dialog.
    RecordMonster(eggGachaType, monster);
    Play(SoundIDEnum::ID_22);
    return monster;
}

// The first tap starts the wobble and the second the hop; any other index only hides the present
// effect.
void EggGachaManager::ChangeEggState(int tapIndex) {
    if (presentEffectObj) presentEffectObj->SetActive(false);
    if (!eggCharacter) return;
    if (tapIndex == 1) eggCharacter->ChangeState(ObjectState::Move);
    if (tapIndex == 2) eggCharacter->ChangeState(ObjectState::Jump);
}

void EggGachaManager::OnEggEvent(const std::string& name) {
    // The animation may still raise an event after the hatching has ended; it is dropped here.
    if (!hatching_) return;
    if (name == "Break") {
        engine::log::Info("Break egg");
        if (breakEffectObj) breakEffectObj->Play();
        Play(SoundIDEnum::ID_23);
        Buzz();
    } else if (name == "Open") {
        engine::log::Info("Open egg");
        if (gachaPopup) gachaPopup->HidePopup(nullptr, false);
        if (eggCharacter) engine::Tweens::Scale(eggCharacter->transform(), 0.0f, 0.1f).SetUpdate(true);
        if (monsterCharacter) {
            engine::Tweens::Scale(monsterCharacter->transform(), 1.0f, 0.5f).SetUpdate(true);
            if (EnumObjectAnimation* animator = monsterCharacter->Animator())
                animator->ChangeAnimation(ObjectState::Appear, false, true);
        }
        if (openEffectObj) openEffectObj->Play();
        Play(SoundIDEnum::ID_24);
        Buzz();
        engine::Ref<EggGachaManager> self(this);
        // The monster takes 0.5 seconds to grow, so with a delay of 1 it stands at full size for
        // about half a second before the dialog appears.
        DelayedCall(kPopupDelay, [self] {
            if (!self || !self->hatching_) return;
            if (PopupUI* popups = SingletonSceneScript<PopupUI>::Instance())
                popups->ShowPopup<NewMonsterPopup>(self->isNewMonster);
        });
    }
}

// Undoes what StartGacha changed outside the egg and monster: callback, stage, camera priority,
// HUD, time and the interstitial pause. It leaves hatching_ to the caller.
void EggGachaManager::RestoreInn() {
    if (eggCharacter && subscribed_) {
        if (EnumObjectAnimation* animator = eggCharacter->Animator())
            animator->RemoveAnimationCallBack(
                AnimationEventHandler::Bind(this, &EggGachaManager::OnEggEvent));
    }
    subscribed_ = false;
    if (mainObj) mainObj->SetActive(false);
    if (eggGachaCamera) eggGachaCamera->priority = 0;
    ShowHud(true);
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(kStageFixedStep);
    Observer::Instance().Notify(ObserverKey::CONTINUTE_TIME_INTERSTITIALS);
}

void EggGachaManager::QuitGacha() {
    // A repeated call ends here, so the end action runs at most once per hatching.
    if (!hatching_) return;
    hatching_ = false;
    EndAction end = std::move(endGacha);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    endGacha = nullptr;
    const engine::Blueprint* monster = drawn_;
    drawn_ = nullptr;
    isNewMonster = false;
    RestoreInn();
    // Runs after the state is cleared and the inn restored, so an end action that calls StartGacha
    // is not refused as a second hatching.
    if (end) end(monster);
    // The first customer egg introduces the collection button.
    if (currentEggType == EggGachaType::CustomerEgg)
        if (auto* button = engine::World::Current()->FindObjectOfType<MonsterCollectionButton>())
            button->ShowTutorial();
}

void EggGachaManager::OnDestroy() {
    // A scene left in the middle of a hatching must not leave the next one crawling.
    if (hatching_) {
        // The time scale is global and outlives this component. The end action is not run on this
        // path.
        hatching_ = false;
        engine::Time::SetTimeScale(1);
        engine::Time::SetFixedDeltaTime(kStageFixedStep);
    }
}
