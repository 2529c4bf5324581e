/*
 * Builds one staff slot: a pay pad, a hidden marker, a home for the staff member, and the position
 * component that ties them together. The slot's variant decides the icon, the component's class
 * and the blueprint of the person hired. The objects are made first, then handed to the component
 * as pointers, and the root is activated at the end.
 */
#include "content/progression/StaffSlots.h"

#include "content/cast/StaffRigging.h"
#include "content/progression/RoomSlots.h"
#include "content/props/Pad.h"
#include "content/props/PropKit.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/progression/CleanerNPCPosition.h"
#include "world/progression/OtherNPCPosition.h"

namespace content {
namespace {

constexpr engine::Vec2 kPadSize{2.4f, 2.4f};
constexpr const char* kAttendant = "Attendant";
const engine::Vec3 kHomeFacing{0, 180, 0};

// An unknown variant still gets a pad, with the raised hand as its icon.
const char* IconOf(const std::string& variant) {
    if (variant == kAttendant) return "🧹";
    if (variant == "Receptionist") return "🛎️";
    if (variant == "Supplier") return "🧻";
    if (variant == "Parking") return "🚗";
    if (variant == "IceCream") return "🍦";
    return "🙋";
}

}  // namespace

engine::GameObject& AddStaffSlot(engine::GameObject* parent, const StaffSlot& slot) {
    engine::World& world = *engine::World::Current();
    engine::GameObject* root = world.CreateGameObject(slot.id, parent ? &parent->transform() : nullptr);
    root->transform().SetPosition(slot.pad);
    root->transform().SetEulerAngles({0, slot.facing, 0});

    // This has to come before the lookup below, which dereferences the TimerBuild child without a
    // check.
    BuildPad(*root, {.id = slot.id, .size = kPadSize, .field = Paint::Violet});
    engine::GameObject& shown = root->transform().Find("TimerBuild")->gameObject();
    const PadLabels labels = DressPad(shown, IconOf(slot.variant));
    if (labels.level) labels.level->text = "Hire";
    shown.SetActive(false);
    engine::GameObject& marker = Child(*root, "Unlock");
    marker.SetActive(false);
    engine::GameObject& home = Child(*root, "Home");
    // Home is a child of the slot but is placed in world terms, so the pad's position and facing
    // don't shift it.
    home.transform().SetPosition(slot.home);
    // Staff at home face the lobby, as they turn when they come back.
    home.transform().SetEulerAngles(kHomeFacing);

    NpcPosition* position = nullptr;
    // Both classes are handled as NpcPosition from here on, so the fields below are filled once
    // for either job.
    if (slot.variant == kAttendant)
        position = root->AddComponent<CleanerNPCPosition>();
    else
        position = root->AddComponent<OtherNPCPosition>();
    position->id = slot.id;
    position->timerBuild = &shown;
    position->currencyText = labels.price;
    position->txtTitleCleaner = labels.level;
    if (engine::Transform* fill = shown.transform().Find("Fill")) position->fill = &fill->gameObject();
    position->areaUnlock = &marker;
    position->positionBuildRoom = &home;
    position->npc = engine::BlueprintLibrary::Load(HiredStaffTemplate(slot.variant));
    // Activated last, so whatever runs on this activation finds the fields filled.
    root->SetActive(true);
    return *root;
}

}  // namespace content
