/*
 * Brings the VIP guest into the world and sends it to a room or away again. The spawner waits for
 * a popup to close or for its area to change, then hands the area's rows to the base cycle once.
 * The pick-up creates the guest and later shows the spot; payment gives the guest a mission to a
 * room. That mission is also what keeps MoveOutByTime from dismissing a guest who has been paid
 * for.
 */
#include "player/boosters/VIPBoosterItem.h"

#include <limits>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/rooms/VIPRoomController.h"

void VIPBoosterItemController::StartHandler() {
    BoosterItemController::StartHandler();
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &VIPBoosterItemController::FirstOpen));
    bus.AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                    Observer::Bind(this, &VIPBoosterItemController::ChangeObjectInformation));
    subscribed_ = true;
}

void VIPBoosterItemController::OnDestroy() {
    // The observers are added in StartHandler, so a spawner destroyed before that has nothing to
    // remove.
    if (!subscribed_) return;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &VIPBoosterItemController::FirstOpen));
    bus.RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                       Observer::Bind(this, &VIPBoosterItemController::ChangeObjectInformation));
}

void VIPBoosterItemController::ChangeObjectInformation(const Observer::Payload& payload) {
    // A payload that is not a string gives null here and is ignored, like a change to another
    // object.
    const auto* id = std::any_cast<std::string>(&payload);
    if (id && *id == kArea) FirstOpen(payload);
}

void VIPBoosterItemController::FirstOpen(const Observer::Payload&) {
    if (hasVip) return;
    DelayedCall(kFirstOpenRealSeconds, [this] {
        // Checked again because several popups can close within the one-second delay, each queuing
        // a call. The first call to find rows sets hasVip and the rest stop here; with no rows the
        // flag stays false, so a later event tries again.
        if (hasVip) return;
        GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
        auto* tables = SingletonSceneScript<DataConfigLoader>::TryInstance();
        if (!saves || !tables || !tables->BoosterRemoteLoader()) return;
        const int area = saves->ObjectInformationLocalData()->GetObjectInformation(kArea).level;
        if (area > 0 && saves->CustomerGachaLocalData())
            saves->CustomerGachaLocalData()->AddMonster(kGuestKind);
        const Rows rows = tables->BoosterRemoteLoader()->GetBoosterItem(kArea, area);
        if (rows.empty()) return;
        InitItem(rows, nullptr);
        hasVip = true;
    });
}

void VIPBoosterItemController::OnUsedItem() {
    DelayedCall(kNextRealSeconds, [this] { TimeToSpawnNewItem(); });
}

void VIPBoosterItemController::TimeToSpawnNewItem() {
    // An offer on screen is never taken away: look again once it is closed or paid.
    if (BoosterItem* item = _itemSpawn.Get(); item && item->IsOfferOpen()) {
        // Looks again every 0.5 s while the offer stays open. Once the pick-up is gone the chain
        // ends, so it does not start a cooldown of its own.
        DelayedCall(kOfferCheckSeconds, [this] {
            if (_itemSpawn) TimeToSpawnNewItem();
        });
        return;
    }
    if (auto* item = engine::World::Current()->FindObjectOfType<VIPBoosterItem>()) {
        // A guest already on its way to a room ignores this call, so it is harmless after a
        // payment.
        item->MoveOutByTime();
        // Without its VIP a pick-up has nothing to offer.
        if (!item->vip) engine::World::Current()->Destroy(&item->gameObject());
    }
    SetupDespawnTime(false);
    ::TimeCondition* countdown = timeCondition.Get();
    if (!countdown) return;
    // The listener is set before the countdown restarts, so that even a cooldown of 0, used when
    // there is no row, finds it in place.
    countdown->OnAddListener([this] { OnRespawnCompeted(); });
    countdown->ReStartTiming(_dataItemSpawn ? _dataItemSpawn->timeCooldownSpawn : 0, true);
}

void VIPBoosterItemController::OnSpawn(std::shared_ptr<BoosterRequestConfig> row) {
    BoosterItem* before = _itemSpawn.Get();
    BoosterItemController::OnSpawn(std::move(row));
    // Only a pick-up made by this very call is moved. If the base call made none, the earlier one
    // stays where it stands.
    if (BoosterItem* made = _itemSpawn.Get(); made && made != before)
        made->transform().SetPosition(vipPosition);
}

engine::Routine VIPBoosterItem::StartHandler() {
    co_await engine::Seconds(kWireSeconds);
    WireSpot();
    // Without a guest template vip stays empty and the spot is not shown; TimeToSpawnNewItem
    // removes such a pick-up.
    if (!customer) co_return;
    const engine::Vec3 at = VIPPos ? VIPPos->transform().position() : transform().position();
    engine::GameObject* made =
        engine::World::Current()->Instantiate(*customer, nullptr, gameObject().scene());
    made->transform().SetPosition(at);
    made->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    vip = made->GetComponent<VIPCustomer>();
    if (VIPCustomer* guest = vip.Get()) {
        guest->ShowVIP(kLandingSeconds);
        engine::Tweens::Rotate(guest->transform(), engine::Vec3(0, 180, 0), kTurnSeconds);
    }
    // This delay and kLandingSeconds are both 3. Lengthen the landing alone and the spot would
    // show before the guest is down.
    DelayedCall(kSpotRealSeconds, [this] { OpenVIPLoader(); });
}

void VIPBoosterItem::OpenVIPLoader() {
    if (engine::GameObject* spot = unlockVIPObj.Get()) spot->SetActive(true);
}

void VIPBoosterItem::OnCompletedBoosterItem() {
    // Taken before the base call so that nothing after it reads the pick-up's own members, which
    // completing may clear.
    engine::Ref<VIPCustomer> guest = vip;
    BoosterItem::OnCompletedBoosterItem();
    VIPCustomer* live = guest.Get();
    if (!live) return;
    // The VIP takes the VIP room farthest from where it landed.
    VIPRoomController* room = nullptr;
    // Starting below zero lets a room at distance 0 be chosen. Equal distances keep the first one
    // found: 4, 9, 9 picks the second room.
    float farthest = -1;
    for (VIPRoomController* candidate : engine::World::Current()->FindObjectsOfType<VIPRoomController>()) {
        const float distance = glm::distance(candidate->transform().position(), live->transform().position());
        if (distance > farthest) {
            farthest = distance;
            room = candidate;
        }
    }
    if (!room) return;
    // From here HasMissions() should hold, which stops the countdown's end from flying the guest
    // out.
    live->PushMission(room->GetSleepPosition());
    room->AddVIP({engine::Ref<Customer>(live)});
}

void VIPBoosterItem::MoveOutByTime() {
    VIPCustomer* guest = vip.Get();
    if (!guest || guest->HasMissions()) return;
    if (engine::GameObject* spot = unlockVIPObj.Get()) spot->SetActive(false);
    guest->MoveOut();
}
