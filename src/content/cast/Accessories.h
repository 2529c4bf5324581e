#pragma once
// The pieces that tell species apart by silhouette, each added to the mesh of the joint it
// hangs from: ears and horns on the head, hats on the crown, tails, wings and back items
// behind, tools in the hand. Sizes follow the species' proportions; the builder has already
// pushed the species' overall scale.
#include "content/cast/Species.h"
#include "content/models/MeshBuilder.h"

namespace content {

class Accessories {
  public:
    // Around the head's centre.
    static void AddEars(MeshBuilder& b, const Species& s);
    static void AddHorns(MeshBuilder& b, const Species& s);
    // Around the head's centre, over the top and back.
    static void AddHair(MeshBuilder& b, const Species& s);
    // On the crown: y = 0 is the top of the head.
    static void AddHat(MeshBuilder& b, const Species& s);
    // Behind the hips, pointing back.
    static void AddTail(MeshBuilder& b, const Species& s);
    // On the middle of the back.
    static void AddWings(MeshBuilder& b, const Species& s);
    static void AddBackItem(MeshBuilder& b, const Species& s);
    // Held in the right hand, the grip at the origin.
    static void AddHandItem(MeshBuilder& b, const Species& s);
};

}  // namespace content
