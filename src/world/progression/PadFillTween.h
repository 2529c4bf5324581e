#pragma once
// The payment of a pad, shared by every kind of pad: an integer tween from what is paid to
// the price over the remaining share of the fill time (scaled time). A pad starts it when
// there is none or it is running, and resumes it when it is paused. Each value the tween
// reaches is offered to `pay`, which takes that step from the wallet or refuses it (and
// then pauses the pad); the fill sound plays at the start and on every multiple of the
// sound step. Only the whole price completes: a tween that ends on a refused step reports
// `shortEnded` and waits for the next start to ask for the rest.
//
// The paid amount lives in the pad (`filled`); the tween only moves it forward after an
// accepted step, so a pad's saved payment never runs ahead of the wallet.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class MoneyLocalData;

class PadFillTween {
  public:
    static constexpr int kMinSoundStep = 10;  // cash between two fill sounds, at least

    struct Steps {
        std::function<bool(int value)> pay;  // take the cash up to `value`; false refuses
        std::function<void()> updated;       // after every tween update
        std::function<void()> paid;          // the whole price is in
        std::function<void()> shortEnded;    // the tween ended on a refused step
    };

    // Builds the tween, or gives a running one new values and runs it again from its
    // start. `filled` must outlive the tween: the pad's own field.
    void Start(const engine::Component& owner, int& filled, int needed, float effectTime, engine::Ease ease,
               Steps steps);
    // A paused fill goes on with its old values and duration.
    void Resume() const;
    void Pause() const;
    bool IsPaused() const { return tween_.IsActive() && !tween_.IsPlaying(); }
    // Kills and forgets the tween.
    void Kill();
    bool IsActive() const { return tween_.IsActive(); }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    // The sound step of a price: a fortieth of it with a 2 s fill, at least kMinSoundStep.
    static int SoundStep(int price, float fillSeconds);
    // Takes value - filled from the wallet when it holds that much; false otherwise.
    static bool PayFromWallet(int filled, int value);
    // The scene's cash record, or null outside a game.
    static MoneyLocalData* Wallet();

  private:
    void Create(const engine::Component& owner, float duration, engine::Ease ease);
    void OnValue(int value);
    void OnEnded();

    engine::Tween tween_;
    Steps steps_;
    int* filled_ = nullptr;
    int needed_ = 0;
    int soundStep_ = kMinSoundStep;
};
