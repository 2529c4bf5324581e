/*
 * Gives the playtest tool's state query its game-specific fields, each a callable that returns
 * JSON text. Values are read when a field is called, not when it is registered, so an answer
 * follows the scene and save of that moment. Wallet, progress and purchase fields go through
 * FromSaves, which finds the save holder; chores, guests and VIP fields take the current world and
 * walk its components. Both kinds answer with the text null when what they read from does not
 * exist yet.
 */
#include "app/GameStateFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/StateProbe.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/EnumNames.h"
#include "core/save/GameDataController.h"
#include "engine/scene/World.h"
#include "world/guests/NPCLineupController.h"
#include "world/guests/VIPCustomer.h"
#include "world/progression/NpcPosition.h"
#include "world/progression/ObjectInformationController.h"
#include "world/rooms/CleanObjectiveDestination.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/ToaletStateController.h"
#include "world/rooms/VIPRoomController.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// The field's JSON, or null while no save holder is loaded.
template <typename Read>
std::function<std::string()> FromSaves(Read read) {
    // The holder is looked up afresh on each call rather than captured, so the closure keeps no
    // pointer to a holder that may go away with its scene. Only the reader itself is copied in.
    return [read] {
        GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
        // The word null is itself valid JSON, so a caller can tell "not loaded" from a real value
        // such as 0.
        if (!saves || !saves->MoneyLocalData()) return std::string("null");
        // Whatever type the reader returns is converted to JSON here, so a reader can hand back a
        // plain number or a ready-made object. The dump is compact, on one line.
        return Json(read(*saves)).dump();
    };
}

}  // namespace

// Only stores callables, so it needs neither a world nor a loaded save when it runs.
void RegisterGameStateFields() {
    RegisterStateField("money",
                       FromSaves([](GameDataController& s) { return s.MoneyLocalData()->GetData(); }));
    RegisterStateField("gems", FromSaves([](GameDataController& s) { return s.GemLocalData()->GetData(); }));
    // The field name differs from the save's own: tokens are the ability coins.
    RegisterStateField("tokens",
                       FromSaves([](GameDataController& s) { return s.AbilityCoinLocalData()->GetData(); }));
    RegisterStateField("level", FromSaves([](GameDataController& s) {
                           return s.PlayerLevelLocalData()->GetCurrentLevel();
                       }));
    RegisterStateField("tutorial",
                       FromSaves([](GameDataController& s) { return s.TutorialLocalData()->GetData(); }));
    RegisterStateField(
        "levels", FromSaves([](GameDataController& s) {
            // Created as an object so that a save without entries prints {} and not null, which is
            // what a default Json would give.
            Json levels = Json::object();
            for (const auto& [id, entry] : s.ObjectInformationLocalData()->GetData().allObjects)
                levels[id] = entry.level;
            return levels;
        }));
    // Everything the tables let the player buy that is not yet at its last level: guest rooms
    // and staff slots by their price lists, side rooms and areas once. Each entry tells the
    // level reached and the last one; an empty object means the whole inn is bought.
    RegisterStateField("unbought", FromSaves([](GameDataController& s) {
                           // An explicit object for the same reason as in the levels field:
                           // nothing missing must print as {}.
                           Json missing = Json::object();
                           auto* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
                           if (!config || !s.ObjectInformationLocalData()) return missing;
                           const auto& objects = s.ObjectInformationLocalData()->GetData().allObjects;
                           // An id the save has no entry for counts as level 0. With three prices
                           // and a saved level of 1 the entry is [1,3]; at level 3 nothing is
                           // added. An id with an empty price list has a last level of 0 and so
                           // never appears.
                           auto check = [&](const std::string& id, int last) {
                               const auto* found = objects.Find(id);
                               const int level = found ? found->level : 0;
                               if (level < last) missing[id] = Json::array({level, last});
                           };
                           // Each price buys one level, so the length of the list is the last
                           // level. Every table is tested on its own, and one that is not there
                           // adds no entries while the others are still checked.
                           if (const auto* areas = config->GetAreaDataConfig())
                               for (const AreaRoom& area : areas->data.data)
                                   for (const RoomInfo& room : area.lstRoom)
                                       check(room.id, static_cast<int>(room.costUpgrade.size()));
                           if (const auto* staff = config->NpcUnlockReader())
                               for (const auto& [id, row] : staff->configs)
                                   check(id, static_cast<int>(row->npcCosts.size()));
                           // These have a single price and no list, so 1 is the last level and any
                           // saved level above 0 counts as bought.
                           if (const auto* sides = config->OtherRoomUnlockReader())
                               for (const auto& [id, row] : sides->configs) check(id, 1);
                           if (const auto* expand = config->ExpandAreasReader())
                               for (const auto& [id, row] : expand->configs) check(id, 1);
                           return missing;
                       }));
    // The hired staff standing in the inn, and the chores waiting: guest rooms that are dirty
    // and stalls that need a refill. Watching the chores fall with the player elsewhere shows
    // the staff at work.
    RegisterStateField("chores", [] {
        engine::World* world = engine::World::Current();
        if (!world) return std::string("null");
        int dirtyRooms = 0;
        Json dirty = Json::array();
        for (RoomController* room : world->FindObjectsOfType<RoomController>())
            if (room->CheckRoomDirty()) {
                // Goes up together with the dirty list, so the count and the list's length agree.
                ++dirtyRooms;
                // The saved id is preferred because it matches the keys of the levels and unbought
                // fields; the object's name stands in when no information component is found.
                const auto* info = room->gameObject().GetComponentInParent<ObjectInformationController>();
                std::string id = info ? info->ID() : room->gameObject().name();
                // Spots still showing are appended to the room's id, each after a space as
                // parent/spot@x,z. One at x 1.46 and z -2 ends in @1.5,-2.0. Null and hidden spots
                // are skipped, so a dirty room may be listed by its id alone.
                for (const auto& spot : room->cleanDestinations)
                    if (spot && spot->gameObject().activeInHierarchy()) {
                        // A spot at the top of the hierarchy has no parent, and the part before
                        // its slash is then empty.
                        const engine::Transform* parent = spot->transform().parent();
                        const engine::Vec3 at = spot->transform().position();
                        id += fmt::format(" {}/{}@{:.1f},{:.1f}", parent ? parent->gameObject().name() : "",
                                          spot->gameObject().name(), at.x, at.z);
                    }
                dirty.push_back(id);
            }
        int stallsToRefill = 0;
        for (ToaletStateController* stall : world->FindObjectsOfType<ToaletStateController>())
            if (stall->isFillState) ++stallsToRefill;
        // Counted by slots that have their worker created, not by walking characters.
        int staff = 0;
        for (NpcPosition* slot : world->FindObjectsOfType<NpcPosition>())
            if (slot->npcCreated) ++staff;
        // Every inner pair starts with a string, which makes the library build an object and not
        // an array of arrays. The ordered type keeps the keys in the order written here.
        return Json({{"staff", staff},
                     {"dirtyRooms", dirtyRooms},
                     {"stallsToRefill", stallsToRefill},
                     {"dirty", dirty}})
            .dump();
    });
    // The kinds of the guests checked into guest rooms now, and of those queuing at the desk.
    RegisterStateField("guests", [] {
        engine::World* world = engine::World::Current();
        if (!world) return std::string("null");
        // Both start as arrays, so an inn without guests prints [] for each.
        Json rooms = Json::array(), lineup = Json::array();
        // The list is flat, one name per guest and not per room, so two guests sharing a room give
        // two entries. Empty handles are skipped.
        for (RoomController* room : world->FindObjectsOfType<RoomController>())
            for (const auto& guest : room->customer)
                if (guest) rooms.push_back(guest->gameObject().name());
        for (NPCLineupController* line : world->FindObjectsOfType<NPCLineupController>())
            for (const auto& guest : line->lstCustomerIntoLobby)
                if (guest) lineup.push_back(guest->gameObject().name());
        return Json({{"rooms", rooms}, {"lineup", lineup}}).dump();
    });
    // The VIP guest (its state, or "none") and the VIP rooms: which holds the VIP, which are
    // free for a check-in and which are dirty.
    RegisterStateField("vip", [] {
        engine::World* world = engine::World::Current();
        if (!world) return std::string("null");
        // Takes a single VIP; null when there is none, which leaves the state at "none".
        VIPCustomer* vip = world->FindObjectOfType<VIPCustomer>();
        std::string state = "none";
        if (vip && vip->CharacterState()) state = EnumToName(vip->CharacterState()->CurrentState());
        // Tested last so that leaving wins over whatever state the character still reports.
        if (vip && vip->IsLeaving()) state = "leaving";
        Json rooms = Json::array();
        // Every VIP room is listed, free or not, so the flags can be compared side by side. The
        // guests figure is the size of the room's customer list.
        for (VIPRoomController* room : world->FindObjectsOfType<VIPRoomController>())
            rooms.push_back({{"name", room->gameObject().name()},
                             {"vip", room->isVIPCustomer},
                             {"available", room->IsAvailableRoom()},
                             {"dirty", room->CheckRoomDirty()},
                             {"guests", room->customer.size()}});
        return Json({{"state", state}, {"rooms", rooms}}).dump();
    });
}

}  // namespace app
