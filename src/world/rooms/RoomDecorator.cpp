/*
 * Keeps a room's interior in step with its saved state. Start rebuilds the saved variant's
 * interior through CreateNewRoom, then shows the broken look if the record says so; later
 * FollowBroken compares the saved flag with brokenShown_ and swaps the looks when they differ.
 * CreateNewRoom is what replaces roomCurrent here, and the mess, the effects and the scale tweens
 * work on whatever interior stands there. OnUplevel and OnCompletedUplevel are a pair: the second
 * takes back the camera and the effects that the first turned on.
 */
#include "world/rooms/RoomDecorator.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/RoomActiveEffect.h"
#include "world/rooms/RoomProgress.h"
#include "world/rooms/TableController.h"

namespace {

constexpr int kFirstChoiceLevel = 2;  // level 1 keeps the interior the room was built with

// Collected afresh on each call, since CreateNewRoom may have swapped the interior. No interior
// gives an empty list, and pieces that have gone are left out.
std::vector<TrashController*> PiecesOf(engine::GameObject* interior) {
    std::vector<TrashController*> pieces;
    if (!interior) return pieces;
    for (TableController* table : interior->GetComponentsInChildren<TableController>(true))
        for (const engine::Ref<TrashController>& piece : table->trashInsideTable)
            if (TrashController* live = piece.Get()) pieces.push_back(live);
    return pieces;
}

}  // namespace

void RoomDecorator::OnDirtyTable() {
    for (TrashController* piece : PiecesOf(roomCurrent.Get())) piece->SetDirty(true);
}

void RoomDecorator::CleanTrash(CleanType type) {
    for (TrashController* piece : PiecesOf(roomCurrent.Get()))
        if (piece->typeTrash == type) piece->SetDirty(false);
}

void RoomDecorator::ShowRoomBroken() {
    brokenShown_ = true;
    if (engine::GameObject* broken = roomBroken.Get()) {
        broken->SetActive(true);
        engine::Tweens::Scale(broken->transform(), 1.0f, kBrokenGrowSeconds);
    }
    // The interior is shrunk away but stays active, so HideRoomBroken has just to scale it back
    // up.
    if (engine::GameObject* current = roomCurrent.Get())
        engine::Tweens::Scale(current->transform(), 0.0f, kBrokenShrinkSeconds);
}

void RoomDecorator::HideRoomBroken() {
    brokenShown_ = false;
    // The broken look is deactivated after its shrink has finished, or it would vanish at once;
    // the reference covers its being destroyed meanwhile.
    if (engine::GameObject* broken = roomBroken.Get())
        engine::Tweens::Scale(broken->transform(), 0.0f, kBrokenShrinkSeconds)
            .OnComplete([shown = engine::Ref<engine::GameObject>(broken)] {
                if (engine::GameObject* live = shown.Get()) live->SetActive(false);
            });
    if (engine::GameObject* current = roomCurrent.Get())
        engine::Tweens::Scale(current->transform(), 1.0f, kBrokenGrowSeconds);
}

void RoomDecorator::Start() {
    if (!mainRoomPosition)
        mainRoomPosition = gameObject().GetComponentInParent<ObjectInformationController>();
    const ObjectInformationController* position = mainRoomPosition.Get();
    if (!position) return;
    const ObjectInformationSaveData saved = ProgressOf(position);
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    // Done before the broken check, so that ShowRoomBroken shrinks the interior just built and not
    // one about to be replaced.
    if (saves && saves->RoomTypeLocalData())
        if (const RoomTypeSaveData* variant = saves->RoomTypeLocalData()->GetRoomTypeData(position->id))
            if (saved.level >= kFirstChoiceLevel) CreateNewRoom(variant->GetType(), saved.level, false);
    if (saved.isBroken) ShowRoomBroken();
    DelayedCall(kWatchDelayRealSeconds, [this] {
        Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                         Observer::Bind(this, &RoomDecorator::FollowBroken));
    });
}

void RoomDecorator::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION,
                                        Observer::Bind(this, &RoomDecorator::FollowBroken));
}

// The payload is ignored and the record read again. Returning when the flag is unchanged keeps
// other updates, such as a new level, from restarting the tweens.
void RoomDecorator::FollowBroken(const std::any&) {
    const ObjectInformationController* position = mainRoomPosition.Get();
    if (!position) return;
    const bool broken = ProgressOf(position).isBroken;
    if (broken == brokenShown_) return;
    if (broken)
        ShowRoomBroken();
    else
        HideRoomBroken();
}

const std::vector<const engine::Blueprint*>& RoomDecorator::TemplatesOf(ItemUpgradeRoomType variant) const {
    switch (variant) {
        case ItemUpgradeRoomType::Normal02:
            return lstRoomType2;
        case ItemUpgradeRoomType::SpecialAds:
            return lstRoomTypeAds;
        // Normal01 lands here, as does a value with no list of its own.
        default:
            return lstRoomType1;
    }
}

void RoomDecorator::CreateNewRoom(ItemUpgradeRoomType variant, int level, bool highlight) {
    const std::vector<const engine::Blueprint*>& looks = TemplatesOf(variant);
    // With three templates, levels 2 to 4 give 0 to 2. Level 1 gives -1 and level 5 gives 3, and
    // both are turned away before the current interior or the saved variant is touched.
    const int index = level - kFirstChoiceLevel;
    if (index < 0 || index >= static_cast<int>(looks.size()) || !looks[static_cast<size_t>(index)]) {
        engine::log::Warn("{} has no interior for {} at level {}", gameObject().name(), EnumToName(variant),
                          level);
        return;
    }
    engine::World& world = *engine::World::Current();
    // Taken out of the hierarchy before it is destroyed, so later searches below this object
    // cannot come upon the old interior.
    if (engine::GameObject* old = roomCurrent.Get()) {
        old->SetActive(false);
        old->transform().SetParent(nullptr);
        world.Destroy(old);
    }
    if (const ObjectInformationController* position = mainRoomPosition.Get())
        if (GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
            saves && saves->RoomTypeLocalData())
            saves->RoomTypeLocalData()->AddRoomType(position->id, variant);
    engine::GameObject* interior = world.Instantiate(*looks[static_cast<size_t>(index)], &transform());
    interior->transform().SetLocalPosition(engine::Vec3(0));
    interior->transform().SetLocalEulerAngles({0, roomTypeForward ? 180.0f : 0.0f, 0});
    roomCurrent = interior;
    // Matches what ShowRoomBroken did to the old interior; HideRoomBroken later grows this one to
    // 1.
    if (brokenShown_) interior->transform().SetLocalScale(engine::Vec3(0));
    if (!highlight) return;
    if (auto* effects = interior->GetComponentInChildren<RoomActiveEffect>(true))
        effects->ChangeObjectState(true);
    if (engine::VirtualCamera* camera = highlightCamera.Get()) camera->priority = kHighlightPriority;
}

void RoomDecorator::OnUplevel(ItemUpgradeRoomType variant, int level) {
    engine::log::Info("Update room");
    CreateNewRoom(variant, level, true);
}

void RoomDecorator::OnCompletedUplevel() {
    if (engine::VirtualCamera* camera = highlightCamera.Get()) camera->priority = 0;
    if (engine::GameObject* interior = roomCurrent.Get())
        if (auto* effects = interior->GetComponentInChildren<RoomActiveEffect>(true))
            effects->ChangeObjectState(false);
}
