#pragma once
// The spawner of one booster type. Its cycle, on one countdown reused for each stage:
//
//   offered   the pick-up stands for the row's timeCooldownDespawn, its countdown shown
//   active    once paid, the row's timeDuration (3 s when 0) runs, its countdown shown
//   cooldown  nothing shows for timeCooldownSpawn; then a new row is offered
//
// A pick-up is not taken away while its offer dialog is open; it goes once the dialog is
// closed unpaid. Only one pick-up is created per 0.1 s over all spawners.
#include <memory>
#include <vector>

#include "core/bus/Observer.h"
#include "core/data/FeatureReaders.h"
#include "core/services/TimeCondition.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "player/boosters/BoosterItem.h"

class BoosterAdsController;

class BoosterItemController : public engine::Component {
  public:
    static constexpr float kCreateGapSeconds = 0.1f;   // real time
    static constexpr float kRetrySeconds = 0.2f;       // scaled time
    static constexpr float kEmptyDurationSeconds = 3;  // for a row without a duration
    static constexpr float kOfferCheckSeconds = 0.5f;  // real time
    static constexpr const char* kPickUpPath = "Booster/";

    using Rows = std::vector<std::shared_ptr<BoosterRequestConfig>>;

    int type = 1;
    engine::Ref<TimeCondition> timeCondition;  // the first among the children when unset
    engine::Ref<engine::GameObject> despawnTimeObject;
    engine::Ref<engine::Text> despawnTimeText;
    engine::Ref<engine::GameObject> durationTimeObject;
    engine::Ref<engine::Text> durationTimeText;
    bool hasDespawnTime = false;
    bool hasDurationTime = false;

    static bool& HasBoosterCreating();

    int Type() const { return type; }
    BoosterItem* ItemSpawn() const { return _itemSpawn.Get(); }
    const std::shared_ptr<BoosterRequestConfig>& DataItemSpawn() const { return _dataItemSpawn; }

    void Start() override;
    void FixedUpdate() override;
    virtual void StartHandler();

    void InitItem(BoosterAdsController* controller);
    void InitItem(const Rows& rows, BoosterAdsController* controller);
    void SetupDespawnTime(bool shown);
    void SetupDurationTime(bool shown);
    void ResetBooster();

    virtual std::shared_ptr<BoosterRequestConfig> OnGetDataSpawn();
    virtual void OnRespawnCompeted();
    virtual void OnUsedItem();
    virtual void TimeToSpawnNewItem();
    virtual void OnSpawn(std::shared_ptr<BoosterRequestConfig> row);

  protected:
    void StartOffer();
    engine::Routine SpawnLater();
    engine::Ref<BoosterAdsController> _boosterAdsController;
    Rows _dataItems;
    std::shared_ptr<BoosterRequestConfig> _dataItemSpawn;
    engine::Ref<BoosterItem> _itemSpawn;
};

// Cash: a wallet that runs dry (NEED_MONEY) brings a fresh cash pick-up at once.
class BoosterItemAdsMoney : public BoosterItemController {
  public:
    void StartHandler() override;
    void OnDestroy() override;
    void OnNeedMoney(const Observer::Payload& payload);

  private:
    bool subscribed_ = false;
};

// An egg: when used, a customer egg hatches and its guest walks out from the spawner.
class BoosterEggAds : public BoosterItemController {
  public:
    void OnUsedItem() override;
};
