#pragma once
// Every character of the inn as rows: guest kinds with their three looks, the VIP, the
// player's skins, staff in the uniforms of their jobs, pets, bosses, zombies and soldiers.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "content/cast/Species.h"

namespace content {

// What changes between the three models of one guest kind (the lying model variants): the
// shirt, the trim and the hat.
struct Look {
    Paint outfitPaint;
    Paint accent;
    Hat hat;
};

struct GuestKind {
    Species species;  // undressed: Dressed() puts one of the looks on
    std::array<Look, 3> looks;
};

// A staff slot of the inn and the job of whoever is hired there.
struct StaffSlot {
    std::string_view id;    // "NPC_1"
    std::string_view role;  // a staff species id: "RoomAttendant"
};

class SpeciesBook {
  public:
    static std::span<const GuestKind> Guests();
    static const Species& Vip();
    static std::span<const Species> Skins();
    static std::span<const Species> Staff();
    static std::span<const StaffSlot> StaffSlots();
    static std::span<const Species> Pets();
    static std::span<const Species> Bosses();
    static std::span<const Species> Zombies();
    static std::span<const Species> Soldiers();

    // A guest kind dressed in one of its looks (0 to 2); the id stays the kind's.
    static Species Dressed(const GuestKind& kind, int look);
    static const GuestKind* FindGuest(std::string_view id);
    // Any row by id, guests undressed; null when none.
    static const Species* Find(std::string_view id);
    // Every row once, in the order above.
    static std::vector<const Species*> All();
};

}  // namespace content
