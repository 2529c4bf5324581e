#pragma once
// The inn's money service: it makes cash bills and turns collected ones into wallet money,
// and plays the fly-to-counter effects of the HUD. The one scene instance is reached with
// SingletonSceneScript<MoneyManager>.
//
// CreateMoney(amount, position) is the only way a bill's cash reaches the wallet; with a
// stack it makes a bill worth `amount` and hands it to the stack. The cash sound plays at
// most once per kSoundLockSeconds (scaled time), so a whole column sounds once.
//
// The fly-to-counter effects are a burst of currency icons that leave a screen position,
// fly to the currency's counter and tell the counter to roll when the first one lands. They
// only show; the caller changes the save record itself.
//
// Icons are copies of the currency's icon template, made under `canvas` (an overlay
// canvas: world positions are screen pixels). They fly in real time, so a slowed or frozen
// game still delivers them.
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CurrencyStackingController;

class MoneyManager : public engine::Component {
  public:
    static constexpr float kSoundLockSeconds = 0.1f;

    const engine::Blueprint* moneyCurrencyBlueprint = nullptr;  // the bill
    float soundEffectLockTime = kSoundLockSeconds;
    bool isSoundPlaying = false;

    // Adds to the cash record, saved and announced; the position is where the cash came from.
    void CreateMoney(int amount, const engine::Vec3& position);
    // A bill worth `amount` at `position`, onto `stack`. Returns it (null without a template).
    engine::GameObject* CreateMoney(int amount, const engine::Vec3& position,
                                    CurrencyStackingController& stack);
    void PlayCashSound();

    // A burst never has more icons than this, whatever the amount.
    static constexpr int kMaxIcons = 50;
    // Real seconds between two icons leaving, and of one icon's flight.
    static constexpr float kIconIntervalSeconds = 0.04f;
    static constexpr float kFlightSeconds = 0.6f;
    // Screen pixels the icons scatter around the start before they fly.
    static constexpr float kScatterPixels = 60;

    const engine::Blueprint* cashParticleImage = nullptr;
    const engine::Blueprint* gemParticleImage = nullptr;
    const engine::Blueprint* tokenParticleImage = nullptr;
    const engine::Blueprint* starParticleImage = nullptr;
    engine::Ref<engine::GameObject> cashTarget;
    engine::Ref<engine::GameObject> gemTarget;
    engine::Ref<engine::GameObject> tokenTarget;
    engine::Ref<engine::GameObject> starTarget;  // the level bar's badge
    engine::Ref<engine::GameObject> canvas;

    // Icons: min(amount, 50) from `screenPosition`, or from the screen centre when it is
    // (0, 0, 0); the first to land sends "MoneyChanged".
    void CreateCash(int amount, engine::Vec3 screenPosition);
    // Icons: amount x 3 (at most 50) from the position or the screen centre; sends "UpdateGemInFor".
    void CreateGem(int amount, engine::Vec3 screenPosition);
    // Icons: amount x 3 (at most 50) from the canvas centre; sends "UpdateAbilityCoinInFor".
    void CreateToken(int amount, engine::Vec3 screenPosition);

    // Experience stars: amount x 3 (at most 50) from the canvas centre to the level bar.
    // Every star that lands sends "UpdateExpInFor" (the bar moves a step) with a chime, and
    // a second chime 0.1 s (real time) later.
    void CreateStar(int amount, engine::Vec3 screenPosition);
    static constexpr float kStarSecondChimeSeconds = 0.1f;

    // Live icons in flight, for tests and tools.
    int IconsInFlight() const { return inFlight; }

  private:
    struct Burst {
        const engine::Blueprint* icon = nullptr;
        engine::Ref<engine::GameObject> target;
        engine::Vec3 origin{0};
        int count = 0;
        const char* topic = nullptr;
        // Each icon that lands sends the topic and chimes, instead of the first one only.
        bool everyIcon = false;
        // Each icon that lands chimes; the first one alone sends the topic.
        bool chimeEach = false;
    };
    void Landed(const Burst& burst, int landed, int count);
    void Fly(const Burst& burst);
    engine::Vec3 ScreenCentre() const;
    engine::Vec3 CanvasCentre() const;
    int inFlight = 0;
};
