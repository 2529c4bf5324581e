#pragma once
// The looks a guest room's interior can take: one for level 1, three each for levels 2
// and 3 (each richer than the level before), the VIP suite and the wrecked room. A look is
// a row of data: the bed, the table, and the furniture around them, all placed in the
// room's layout (RoomLayout.h). The interior's object tree:
//
//     Interior            named "Interior_" + the look's id
//       Furniture         one model: the bed, the table and everything else
//       Table             the pieces of mess and what shows once they are clean
//         Trash_0 .. 3    the mess of clean type 0 to 3, hidden while the room is clean
//         Tidy_0, Tidy_3  shown while the piece of that type is clean
//       Billiard          a billiard table (see Billiard.h), in the looks that have one
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "content/props/models/Furniture.h"
#include "engine/scene/GameObject.h"

namespace content {

using Furnishing = std::variant<Bed, Nightstand, Lamp, Plant, Rug, Wardrobe, Table, Chair, Sofa, Bookshelf,
                                Television, Painting, Fireplace, Aquarium>;

struct Placed {
    Furnishing item;
    Placement at;
};

struct InteriorLook {
    std::string id;   // "Level2_Cosy"; blueprints are "Props/Interiors/" + id
    int level = 1;    // 1 to 3; 0 for the VIP suite and the broken room
    int variant = 0;  // 0 to 2 within a level: the order the upgrade choice offers them
    Bed bed;
    Placement bedAt{};  // added to the layout's bed position (a wrecked bed sags and turns)
    Table table;
    std::vector<Placed> furniture;
    bool billiard = false;
    bool mess = true;  // false: the look has no pieces of mess (the broken room)
    Paint accent = Paint::Blush;
};

class InteriorLooks {
  public:
    static std::span<const InteriorLook> All();
    // Null when there is no such look.
    static const InteriorLook* Find(const std::string& id);
    // The look of a level (1 to 3) and variant (0 to 2); level 1 has one look.
    static const InteriorLook& Of(int level, int variant);
    static const InteriorLook& Vip();
    static const InteriorLook& Broken();
};

// Builds the interior of `look` under `parent`, at the room's origin.
engine::GameObject& AddInterior(engine::GameObject& parent, const InteriorLook& look);
// Fills `root` with the interior of `look`.
void BuildInterior(engine::GameObject& root, const InteriorLook& look);

}  // namespace content
