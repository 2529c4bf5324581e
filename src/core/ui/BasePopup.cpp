/*
 * Runs a dialog's show and hide over one chain of tweens, forward and then backwards. Awake links
 * the tweens through their completion and rewind callbacks. ShowPopup may then replace the last
 * tween's completion and HidePopup the first tween's rewind, so that the ends of the chain carry
 * the callbacks of those calls. A hide ends in FinishHide, whether it had tweens to rewind or not.
 */
#include "core/ui/BasePopup.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace UI::Presenter::Base {
namespace {

constexpr float kShownSoundVolume = 1;

void PlayShownSound() {
    if (auto* sound = SingletonSceneScript<SoundController>::Instance())
        sound->PlaySound(SoundIDEnum::ID_3, kShownSoundVolume);
}

}  // namespace

void BasePopup::Awake() {
    // `mainCamera` is shared by all popups, so it is cleared when the world resets. The static
    // initializer adds the hook once, however many popups wake.
    static const bool resetRegistered = [] {
        engine::World::AddResetHook([] { mainCamera.Reset(); });
        return true;
    }();
    (void)resetRegistered;
    ClickGate();
    InitializeSequence(nullptr, nullptr);
}

void BasePopup::InitializeSequence(UiAction endShow, UiAction endHideCallback) {
    _tweenkitAnimations = gameObject().GetComponent<engine::TweenAnimation>();
    tweens = _tweenkitAnimations ? _tweenkitAnimations->tweens() : std::vector<engine::Tween>{};
    for (size_t i = 0; i < tweens.size(); ++i) {
        tweens[i].SetUpdate(true);
        if (i + 1 < tweens.size())
            tweens[i].OnComplete([next = tweens[i + 1]] { next.PlayForward(); });
        else
            tweens[i].OnComplete([endShow] {
                if (endShow) endShow();
            });
        if (i > 0)
            tweens[i].OnRewind([previous = tweens[i - 1]] { previous.PlayBackwards(); });
        else
            tweens[i].OnRewind([endHideCallback] {
                if (endHideCallback) endHideCallback();
            });
    }
    // The click handler holds a reference instead of `this`, so a click that comes after the popup
    // is gone does nothing.
    if (UIButton* close = closeButton.Get()) {
        close->SetUpEvent(
            [self = engine::Ref<BasePopup>(this)] {
                if (BasePopup* popup = self.Get()) popup->HidePopup(nullptr, false);
            },
            true);
    }
}

void BasePopup::ShowPopup(const std::any& data, UiResultAction endShow) {
    Observer::Instance().Notify(ObserverKey::PAUSE_TIME_INTERSTITIALS);
    // The popup is filled before it is activated, so it does not appear with the data of an
    // earlier show.
    InitializePopup(data);
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    // Undoes the BlockClicks of an earlier hide; without it a popup shown a second time would take
    // no taps.
    AllowClicks();
    if (isFullScreen) {
        // The object is cached because HidePopup needs the same one to switch it back on.
        if (!mainCamera)
            if (engine::Camera* camera = engine::Camera::main()) mainCamera = &camera->gameObject();
        if (engine::GameObject* camera = mainCamera.Get()) camera->SetActive(false);
    }
    if (_tweenkitAnimations) _tweenkitAnimations->Restart();
    if (!tweens.empty()) tweens.front().PlayForward();
    // Assigned before the null check, so a show without a callback also clears the one left by an
    // earlier show.
    endHide = endShow;
    if (!endShow) return;
    auto shown = [endShow] {
        PlayShownSound();
        endShow(std::any());
    };
    // An empty sequence has finished as soon as it starts.
    if (tweens.empty())
        shown();
    else
        tweens.back().OnComplete(shown);
}

void BasePopup::HidePopup(UiResultAction endHideCall, bool isActive) {
    Observer::Instance().Notify(ObserverKey::CONTINUTE_TIME_INTERSTITIALS);
    BlockClicks();
    if (isFullScreen)
        if (engine::GameObject* camera = mainCamera.Get()) camera->SetActive(true);
    // A hide that comes before the show has got far plays back from where the show got
    // to; one that comes before anything moved has nothing to rewind.
    const int from = LastStartedTween();
    if (from < 0) {
        for (const engine::Tween& tween : tweens) tween.Pause();
        FinishHide(endHideCall, isActive);
        return;
    }
    // Set before anything plays backwards, and in place of the rewind callback from
    // InitializeSequence, so that this hide's own arguments reach FinishHide.
    tweens.front().OnRewind([self = engine::Ref<BasePopup>(this), endHideCall, isActive] {
        if (BasePopup* popup = self.Get()) popup->FinishHide(endHideCall, isActive);
    });
    // Tweens past `from` must not go on playing while the others rewind. With four tweens and
    // `from` = 1, tweens 2 and 3 are paused, tween 1 plays backwards, its rewind starts tween 0,
    // and the rewind of tween 0 finishes the hide.
    for (size_t i = static_cast<size_t>(from) + 1; i < tweens.size(); ++i) tweens[i].Pause();
    tweens[from].PlayBackwards();
}

void BasePopup::FinishHide(const UiResultAction& endHideCall, bool isActive) {
    // The active state is set before the callbacks run, so a callback that shows the popup again
    // is not undone by it.
    gameObject().SetActive(isActive);
    if (endHideCall) endHideCall(std::any());
    // Read only after `endHideCall` has run, so if that callback replaces `endHide`, the new
    // action is the one that runs.
    if (endHide) {
        const UiResultAction afterHide = endHide;  // a callback may show the popup again
        afterHide(std::any());
    }
}

void BasePopup::SetHidePopupAction(UiResultAction end) {
    endHide = std::move(end);
}

int BasePopup::LastStartedTween() const {
    // Searches from the end. If tween 0 is complete, tween 1 has run 0.1 seconds and tween 2 has
    // not moved, the result is 1. The index is tested before it is decremented, so the unsigned
    // counter stops correctly at 0 and an empty sequence gives -1.
    for (size_t i = tweens.size(); i-- > 0;)
        if (tweens[i].IsComplete() || tweens[i].Elapsed() > 0) return static_cast<int>(i);
    return -1;
}

engine::CanvasGroup* BasePopup::ClickGate() {
    if (!clickGate) {
        clickGate = gameObject().GetComponent<engine::CanvasGroup>();
        if (!clickGate) clickGate = gameObject().AddComponent<engine::CanvasGroup>();
    }
    return clickGate.Get();
}

void BasePopup::AllowClicks() {
    engine::CanvasGroup* gate = ClickGate();
    gate->blocksRaycasts = true;
    gate->interactable = true;
}

void BasePopup::BlockClicks() {
    engine::CanvasGroup* gate = ClickGate();
    gate->blocksRaycasts = false;
    gate->interactable = false;
}

}  // namespace UI::Presenter::Base
