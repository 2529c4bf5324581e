#pragma once
// Registers every cast template by the path code loads it from. Each template builds its
// model on the shared rig (or a vehicle or egg) with the animation stack at its root; the
// object's name is the id code knows it by ("Customer_3", "VIP", "Skin_2", "Pet_01").
//
//   Customers/<guest kind>           a guest, in look 0; Customers/VIP with the jet pack
//   CustomerLooks/<guest kind>/<n>   the three lying-model looks, each a Look subtree
//   Skin/<skin id>                   the player's bodies
//   Staff/<job>, Staff/<staff slot>  staff in the uniform of their job
//   Monsters/<monster id>            pets, bosses and guest kinds as fighters and followers
//   Eggs/<egg type>                  the hatching stage's eggs, animated in real time
//   Zombies/<id>, Soldiers/<id>
//   BoosterCharactersUse/<ride>      rides, named like their boosters
//   Cars/<id>
#include <string>
#include <vector>

namespace content {

struct CastTemplate {
    std::string path;
    std::string name;  // of the instance's root object
};

class CastTemplates {
  public:
    static void RegisterAll();
    // Every path RegisterAll registers, in order.
    static std::vector<CastTemplate> All();
    // The monster registry the pet follower, battles and the collection preview read:
    // each monster id with the path of its template.
    static std::vector<CastTemplate> Monsters();
};

}  // namespace content
