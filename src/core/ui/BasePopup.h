#pragma once
// The base of every dialog. A popup fills itself from the data it is shown with
// (InitializePopup), plays its show sequence, and on hide plays the sequence backwards and
// deactivates. PopupUI opens popups; a popup is not opened on its own.
//
// The show sequence is the tweens of the TweenAnimation on the popup's own object, in
// their order: the end of tween i plays tween i + 1, and when hiding, the rewind of tween
// i plays tween i - 1 backwards; the rewind of the first tween ends the hide. The popup
// sets its tweens to count real time, so popups open and close while the game is slowed
// or paused.
//
// A popup takes no taps from the moment its hide starts (its CanvasGroup stops raycasts),
// so a second tap on a paying button while the popup closes never pays again.
//
// What a popup template ("Assets/Popup/<Class>.blueprint", built in src/content) holds:
//   - a root that stays active (PopupUI switches the instance off once it has woken),
//     carrying a RectTransform, the popup's class and a
//     TweenAnimation with at least one tween, each with `autoplay = false` (the popup
//     plays them) and usually a `from` value, so that a rewound popup is hidden (a scale
//     from 0);
//   - optionally a CanvasGroup on the root (one is added when missing; the popup owns its
//     blocksRaycasts and interactable flags, a template may fade its alpha);
//   - `closeButton` set to a UIButton inside it, unless the dialog must not be closed
//     (the room choice); a full-screen blocker image behind the panel, so that taps do
//     not reach the world while it shows;
//   - `isFullScreen` set when it covers the whole screen: the main camera's object is
//     then switched off while it shows.
#include <any>
#include <vector>

#include "core/ui/UIButton.h"
#include "core/ui/UiAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Presenter::Base {

class BasePopup : public engine::Component {
  public:
    // Hides the popup (HidePopup(nothing, false)) when clicked; optional.
    engine::Ref<UIButton> closeButton;
    // The main camera's object is switched off while the popup shows.
    bool isFullScreen = false;

    // Builds the show sequence, wires the close button and readies the CanvasGroup.
    void Awake() override;
    // Fills the popup from the data it is shown with.
    virtual void InitializePopup(const std::any& data) = 0;
    // Plays the show sequence backwards; when it has rewound, sets the popup's object
    // active = `isActive`, runs `endHide` and then the callback of the last show. A hide
    // before the show has finished plays back from where the show got to, and one before
    // anything moved finishes at once.
    virtual void HidePopup(UiResultAction endHide, bool isActive);

    // Fills the popup, puts it above the other popups, activates it and plays the show
    // sequence. `endShow`, when given, runs with an empty value (after the sound ID_3) when
    // the sequence ends, and again after every hide until the next show.
    void ShowPopup(const std::any& data, UiResultAction endShow);
    // Replaces the callback run after every hide.
    void SetHidePopupAction(UiResultAction end);

    // The show sequence, in order.
    const std::vector<engine::Tween>& ShowSequence() const { return tweens; }
    // The cached main camera object, or null before a full-screen popup has shown.
    static engine::GameObject* MainCamera() { return mainCamera.Get(); }

  protected:
    // Stops taps from reaching the popup, from the start of a hide.
    void BlockClicks();
    // The hide's last steps, as the first tween's rewind runs them.
    void FinishHide(const UiResultAction& endHide, bool isActive);

    engine::Ref<engine::TweenAnimation> _tweenkitAnimations;
    static inline engine::Ref<engine::GameObject> mainCamera;
    std::vector<engine::Tween> tweens;
    UiResultAction endHide;

  private:
    // Chains the tweens; `endShow` ends the forward run, `endHide` the backward one.
    void InitializeSequence(UiAction endShow, UiAction endHide);
    void AllowClicks();
    engine::CanvasGroup* ClickGate();
    // The furthest tween of the sequence that has left its start, or -1.
    int LastStartedTween() const;

    engine::Ref<engine::CanvasGroup> clickGate;
};

}  // namespace UI::Presenter::Base
