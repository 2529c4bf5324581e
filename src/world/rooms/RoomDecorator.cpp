#include "world/rooms/RoomDecorator.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "world/progression/ObjectInformationController.h"

namespace {
constexpr int kFirstChoiceLevel = 2;

GameDataController* Holder() {
    return SingletonSceneScript<GameDataController>::TryInstance();
}
}  // namespace

std::string RoomDecorator::RoomId() const {
    const engine::Transform* above = transform().parent();
    auto* position =
        above ? above->gameObject().GetComponentInParent<ObjectInformationController>() : nullptr;
    return position ? position->ID() : std::string();
}

const std::vector<const engine::Blueprint*>& RoomDecorator::TemplatesOf(ItemUpgradeRoomType type) const {
    switch (type) {
        case ItemUpgradeRoomType::Normal02:
            return lstRoomType2;
        case ItemUpgradeRoomType::SpecialAds:
            return lstRoomTypeAds;
        default:
            return lstRoomType1;
    }
}

void RoomDecorator::Start() {
    GameDataController* holder = Holder();
    if (!holder) return;
    const std::string id = RoomId();
    const RoomTypeSaveData* saved = holder->RoomTypeLocalData()->GetRoomTypeData(id);
    const int level = holder->ObjectInformationLocalData()->GetObjectInformation(id).level;
    if (saved && level >= kFirstChoiceLevel) CreateNewRoom(saved->GetType(), level);
}

void RoomDecorator::OnUplevel(ItemUpgradeRoomType type, int level) {
    engine::log::Info("Update room");
    CreateNewRoom(type, level);
}

void RoomDecorator::CreateNewRoom(ItemUpgradeRoomType type, int level) {
    const auto& templates = TemplatesOf(type);
    const int index = level - kFirstChoiceLevel;
    if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[static_cast<size_t>(index)]) {
        engine::log::Warn("Room {} has no look {} at level {}", RoomId(), static_cast<int>(type), level);
        return;
    }
    if (roomCurrent) engine::Destroy(roomCurrent.Get());
    // The interior that came with the room's template is the level-1 look.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name().starts_with("Interior_") && child->gameObject().activeSelf() &&
            child->gameObject().name() != "Interior_Broken")
            child->gameObject().SetActive(false);
    if (GameDataController* holder = Holder()) holder->RoomTypeLocalData()->AddRoomType(RoomId(), type);
    engine::GameObject* interior =
        engine::World::Current()->Instantiate(*templates[static_cast<size_t>(index)], &transform());
    interior->transform().SetLocalPosition(engine::Vec3(0));
    interior->transform().SetLocalEulerAngles({0, roomTypeForward ? 180.0f : 0.0f, 0});
    roomCurrent = interior;
}
