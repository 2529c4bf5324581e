#pragma once
// Every prop blueprint, by asset path, with the triangle budget it is held to: the rooms
// and their interior looks, the desk, toilets, storage, car park, ice-cream stand, cash,
// pads, spots, construction sites and the scenery outside. Register() puts them all in the
// BlueprintLibrary.
//
//     engine::World::Current()->Instantiate(*engine::BlueprintLibrary::Load("Props/FrontDesk"));
#include <span>
#include <string>

#include "engine/scene/Blueprint.h"

namespace content {

struct PropEntry {
    std::string path;  // "Props/Rooms/GuestRoom"
    engine::Blueprint blueprint;
    int triangleBudget = 0;
};

class PropCatalog {
  public:
    static std::span<const PropEntry> All();
    // Null when there is no such prop.
    static const PropEntry* Find(const std::string& path);
    static void Register();
};

}  // namespace content
