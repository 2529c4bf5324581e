#pragma once
// The plan's rows of hired staff and of the storage:
//
//   {"kind": "Staff", "id": "NPC_1", "at": [x, z], "to": [x, z], "turn": deg, "variant": "Attendant"}
//       a staff slot (StaffSlots.h): its pad at `at`, the staff member's home at `to`;
//       `variant` is the job ("Attendant", "Receptionist", "Supplier", "Parking",
//       "IceCream"). The rooms an attendant serves come from the slot's NPC_Unlock row.
//   {"kind": "Storage", "id": "Storage_1", "at": [x, z], "turn": deg}
//       the storage side room, built from "Rooms/Storage" once bought.
namespace content {

inline constexpr const char* kStorageTemplate = "Rooms/Storage";

// Registers the two builders, the hired staff's templates and "Rooms/Storage".
void RegisterStaffRows();

}  // namespace content
