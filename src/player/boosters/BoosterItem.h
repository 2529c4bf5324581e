#pragma once
// A booster pick-up ("Booster/<nameBooster>"). Half a second after it appears its spot
// opens the offer dialog of its type once the player has stood on it; a paid offer closes
// the spot, tells the spawner (`onUseCallBack`) and removes the pick-up. Only one offer
// dialog is open at a time, for all pick-ups together.
#include <functional>
#include <memory>

#include "core/data/FeatureReaders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "world/progression/UnlockBooster.h"

class PopupBoosterAds;

class BoosterItem : public engine::Component {
  public:
    static constexpr float kWireSeconds = 0.5f;  // scaled time

    engine::Ref<UnlockBooster> unlockBooster;  // the first among the children when unset
    std::function<void()> onUseCallBack;
    std::shared_ptr<BoosterRequestConfig> dataInit;

    // The offer dialog shown last, shared by every pick-up.
    static engine::Ref<PopupBoosterAds>& PopupShown();

    void Init(std::shared_ptr<BoosterRequestConfig> row, std::function<void()> action);
    void Start() override;
    virtual engine::Routine StartHandler();
    virtual void OpenPopupUnlockItem();
    virtual void OnCompletedBoosterItem();
    // Its own offer dialog is on screen (an ad shown for it counts: the dialog stays up).
    bool IsOfferOpen() const;

  protected:
    void WireSpot();
};
