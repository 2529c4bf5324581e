/*
 * Runs each spawner's cycle on a single countdown: the pick-up waits to be used or to expire, a
 * used booster runs for its duration, then a cooldown leads to the next offer. Each phase gives
 * the countdown its next step before restarting it. The two "has" flags choose which label shows
 * the remaining time, and the duration flag also holds back new pick-ups. A static gate spaces out
 * creation across all spawners.
 */
#include "player/boosters/BoosterItemController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/services/SoundController.h"
#include "engine/base/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "player/boosters/BoosterAdsController.h"
#include "sidegames/eggs/EggGachaManager.h"
#include "world/guests/Customer.h"

// One flag for all spawners; the hook reopens it on a world reset, in case the delayed call that
// would do so never ran.
bool& BoosterItemController::HasBoosterCreating() {
    static bool creating = [] {
        engine::World::AddResetHook([] { HasBoosterCreating() = false; });
        return false;
    }();
    return creating;
}

void BoosterItemController::Start() {
    StartHandler();
}

void BoosterItemController::StartHandler() {
    if (!timeCondition) timeCondition = gameObject().GetComponentInChildren<TimeCondition>(true);
}

void BoosterItemController::FixedUpdate() {
    TimeCondition* countdown = timeCondition.Get();
    if (!countdown) return;
    // The fraction is cut off, so 9.8 seconds left shows as 9.
    const std::string left =
        Utils::ConvertSecondsToTimeString(static_cast<int>(countdown->GetRemainingTime()));
    if (hasDurationTime && durationTimeText) durationTimeText->text = left;
    if (hasDespawnTime && despawnTimeText) despawnTimeText->text = left;
}

void BoosterItemController::InitItem(BoosterAdsController* controller) {
    auto* tables = SingletonSceneScript<DataConfigLoader>::Instance();
    const Rows* rows = tables && tables->BoosterRemoteLoader()
                           ? tables->BoosterRemoteLoader()->GetBoosterItems(type)
                           : nullptr;
    // A live pick-up makes this call do nothing, so controllers may ask again at any time.
    if (!rows || rows->empty() || _itemSpawn) return;
    _dataItems = *rows;
    if (controller) _boosterAdsController = controller;
    // The member still holds the previous row here, which is how the choice can avoid repeating
    // it.
    _dataItemSpawn = OnGetDataSpawn();
    StartOffer();
}

void BoosterItemController::InitItem(const Rows& rows, BoosterAdsController* controller) {
    // The last row stands for the whole list when the type is checked.
    if (rows.empty() || rows.back()->type != type || _itemSpawn) return;
    _dataItems = rows;
    if (controller) _boosterAdsController = controller;
    if (type == 1) {
        _dataItemSpawn = _dataItems[static_cast<size_t>(
            engine::World::Current()->random().Range(0, static_cast<int>(_dataItems.size())))];
    } else {
        _dataItemSpawn = _dataItems.back();
    }
    StartOffer();
}

void BoosterItemController::StartOffer() {
    TimeCondition* countdown = timeCondition.Get();
    // Without a countdown nothing is spawned, since nothing could end the offer.
    if (!countdown || !_dataItemSpawn) return;
    countdown->OnAddListener([this] { TimeToSpawnNewItem(); });
    countdown->ReStartTiming(_dataItemSpawn->timeCooldownDespawn, true);
    SetupDespawnTime(true);
    OnSpawn(_dataItemSpawn);
}

// Type 1 takes the first row whose name differs from the last one: with rows A, B and C, A is
// followed by B, and B or C by A. With no previous row or no other name, types 1 and 2 draw at
// random. Other types take the last row.
std::shared_ptr<BoosterRequestConfig> BoosterItemController::OnGetDataSpawn() {
    if (_dataItems.empty()) return nullptr;
    if (type == 1 && _dataItemSpawn && _dataItems.size() > 1) {
        for (const auto& row : _dataItems)
            if (row->nameBooster != _dataItemSpawn->nameBooster) return row;
    }
    if (type == 1 || type == 2)
        return _dataItems[static_cast<size_t>(
            engine::World::Current()->random().Range(0, static_cast<int>(_dataItems.size())))];
    return _dataItems.back();
}

engine::Routine BoosterItemController::SpawnLater() {
    co_await engine::Seconds(kRetrySeconds);
    // OnSpawn tests the gate again, so a spawner keeps retrying until it is open. The row is read
    // after the wait and is the current one.
    OnSpawn(_dataItemSpawn);
}

void BoosterItemController::OnSpawn(std::shared_ptr<BoosterRequestConfig> row) {
    // No new pick-up appears while a used booster is still running.
    if (hasDurationTime || !row) return;
    if (HasBoosterCreating()) {
        StartRoutine(SpawnLater());
        return;
    }
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Find(kPickUpPath + row->nameBooster);
    if (!blueprint) {
        engine::log::Error("Can not find booster {}{}", kPickUpPath, row->nameBooster);
        return;
    }
    // Closed only once the blueprint is found, so a missing one cannot block the other spawners.
    // The delayed call below reopens it.
    HasBoosterCreating() = true;
    // Into the spawner's own scene, which outlives the loading screen.
    engine::GameObject* made =
        engine::World::Current()->Instantiate(*blueprint, nullptr, gameObject().scene());
    BoosterItem* item = made->GetComponent<BoosterItem>();
    _itemSpawn = item;
    // Type 3 is left where its blueprint puts it.
    if (type != 3)
        if (BoosterAdsController* spawners = _boosterAdsController.Get())
            made->transform().SetPosition(spawners->GetDirectionSpawnItemAds());
    if (item) item->Init(row, [this] { OnUsedItem(); });
    DelayedCall(kCreateGapSeconds, [] { HasBoosterCreating() = false; });
}

// Called by the pick-up when its offer is completed, just before it destroys itself. The countdown
// that was timing its expiry is turned over to the booster's duration.
void BoosterItemController::OnUsedItem() {
    SetupDespawnTime(false);
    TimeCondition* countdown = timeCondition.Get();
    if (!countdown || !_dataItemSpawn) return;
    countdown->OnAddListener([this] { TimeToSpawnNewItem(); });
    // A row without a positive duration still gets a short phase, so the cycle goes on through the
    // same steps.
    const float duration =
        _dataItemSpawn->timeDuration > 0 ? _dataItemSpawn->timeDuration : kEmptyDurationSeconds;
    countdown->ReStartTiming(duration, true);
    SetupDurationTime(true);
}

// Reached both when an unused pick-up expires and when a used booster runs out; either way the
// cooldown follows.
void BoosterItemController::TimeToSpawnNewItem() {
    // A pick-up whose offer is on screen stays until the offer is paid or closed.
    if (BoosterItem* item = _itemSpawn.Get(); item && item->IsOfferOpen()) {
        DelayedCall(kOfferCheckSeconds, [this] {
            // If the offer was paid meanwhile, the duration is running or the pick-up is gone, and
            // OnUsedItem has already set the next step.
            if (!hasDurationTime && _itemSpawn) TimeToSpawnNewItem();
        });
        return;
    }
    // Has to come before ResetBooster, which returns early while the duration flag is set.
    SetupDurationTime(false);
    ResetBooster();
    TimeCondition* countdown = timeCondition.Get();
    if (!countdown) return;
    countdown->OnAddListener([this] { OnRespawnCompeted(); });
    // With no row the cooldown is 0.
    const float cooldown = _dataItemSpawn ? _dataItemSpawn->timeCooldownSpawn : 0;
    engine::log::Warn("Time to spawn new {}", cooldown);
    countdown->ReStartTiming(cooldown, true);
}

void BoosterItemController::OnRespawnCompeted() {
    // Goes through the loader again, so rows added since the last offer can be chosen.
    InitItem(_boosterAdsController.Get());
}

void BoosterItemController::ResetBooster() {
    if (durationTimeObject && hasDurationTime) return;
    SetupDespawnTime(false);
    if (BoosterItem* item = _itemSpawn.Get()) engine::World::Current()->Destroy(&item->gameObject());
    _itemSpawn = nullptr;
}

void BoosterItemController::SetupDespawnTime(bool shown) {
    engine::GameObject* object = despawnTimeObject.Get();
    if (!object) return;
    hasDespawnTime = true;
    object->SetActive(shown);
}

void BoosterItemController::SetupDurationTime(bool shown) {
    engine::GameObject* object = durationTimeObject.Get();
    // Without a duration object the flag stays as it was, so such a spawner never counts as
    // running a booster.
    if (!object) return;
    if (SoundController* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlayMusic(SoundIDEnum::ID_20, true, 0.3f);
    hasDurationTime = shown;
    object->SetActive(shown);
}

void BoosterItemAdsMoney::StartHandler() {
    BoosterItemController::StartHandler();
    Observer::Instance().AddObserver(ObserverKey::NEED_MONEY,
                                     Observer::Bind(this, &BoosterItemAdsMoney::OnNeedMoney));
    // Start may never have run, so OnDestroy unsubscribes only when this is set.
    subscribed_ = true;
}

void BoosterItemAdsMoney::OnDestroy() {
    if (subscribed_)
        Observer::Instance().RemoveObserver(ObserverKey::NEED_MONEY,
                                            Observer::Bind(this, &BoosterItemAdsMoney::OnNeedMoney));
}

void BoosterItemAdsMoney::OnNeedMoney(const Observer::Payload&) {
    // Before the spawners start there is nothing to reset or respawn from.
    if (!_boosterAdsController) return;
    if (BoosterItem* item = _itemSpawn.Get(); item && item->IsOfferOpen()) return;
    // Drops the waiting pick-up first, because InitItem refuses while one exists; the new offer
    // then skips the cooldown.
    ResetBooster();
    OnRespawnCompeted();
}

void BoosterEggAds::OnUsedItem() {
    BoosterItemController::OnUsedItem();
    auto* eggs = SingletonSceneScript<EggGachaManager>::TryInstance();
    if (!eggs) return;
    // Position and scene are copied now, so the callback does not use this spawner, which may be
    // gone when the gacha ends.
    const engine::Vec3 at = transform().position();
    engine::Scene* scene = gameObject().scene();
    eggs->StartGacha(EggGachaType::CustomerEgg, [at, scene](const engine::Blueprint* guest) {
        // No guest means nothing to place.
        if (!guest) return;
        engine::GameObject* made = engine::World::Current()->Instantiate(*guest, nullptr, scene);
        made->transform().SetPosition(at);
        made->SetActive(true);
        if (Customer* customer = made->GetComponent<Customer>()) customer->MoveOut();
    });
}
