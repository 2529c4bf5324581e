#pragma once
// One row of the cast: everything that tells one character from another. A species is
// data only; CharacterBuilder turns a row into a model on the shared rig, and the shared
// clip set animates it.
#include <optional>
#include <string>

#include "content/cast/Rig.h"
#include "content/models/Palette.h"

namespace content {

enum class BodyShape {
    Bean,    // round belly, narrow shoulders
    Barrel,  // straight and broad
    Pear,    // wide hips
    Kite,    // broad shoulders, narrow waist: soldiers, bosses
};

enum class Ears { None, Round, Pointed, Long, Floppy, Mouse, Fins, Antennae };
enum class Horns { None, Nubs, Ram, Antlers, Unicorn, Devil };
enum class Tail { None, Puff, Long, Bushy, Curly, Spiky, Stub };
enum class Wings { None, Feather, Bat, Bug };
enum class Hat {
    None,
    Cap,     // peaked cap
    Beanie,  // knitted, with a bobble
    TopHat,
    Crown,
    Bow,
    Flower,
    Propeller,
    Cowboy,
    Witch,
    Chef,
    Helmet,   // soldiers
    Headset,  // the receptionist
    Bandana,  // cleaners
    Visor,    // suppliers
    Beret,
    Leaf,  // a sprout on top
};
// People's hair, drawn over the top and back of the head.
enum class Hair { None, Short, Bob, Bun, Spiky, Curly, Ponytail };
enum class Nose { Button, Snout, Beak, Muzzle, Trunk };
enum class Mouth { Smile, Open, Fangs, Grin, Flat };
// What the torso wears over the body paint: the uniform that shows a job.
enum class Outfit { None, Shirt, Apron, Vest, Overalls, Suit, Rags, Armour };
enum class BackItem { None, Backpack, JetPack, Cape, Shell, Tank };
enum class HandItem { None, Mop, Sponge, Clipboard, Plunger, Gun, Wand, Sword, Cone };
// The look of the face: how the eyes are drawn.
enum class EyeLook { Dots, Big, Sleepy, Angry, Shades, Hollow, Patches };

struct Species {
    std::string id;    // the template's object name: "Customer_1", "Pet_03", "Boss_00"
    std::string kind;  // what it is, for galleries and logs: "bunny"
    BodyShape body = BodyShape::Bean;
    Proportions proportions;

    Paint skin = Paint::Peach;  // head, hands, ears
    Paint fur = Paint::Peach;   // belly patch, muzzle, inner ears
    Paint outfitPaint = Paint::Sky;
    Paint legs = Paint::SkyDark;
    Paint accent = Paint::Coral;  // hats, tails tips, trims
    Paint feet = Paint::Cocoa;
    std::optional<Paint> earPaint;  // the skin when empty

    Ears ears = Ears::None;
    Horns horns = Horns::None;
    Tail tail = Tail::None;
    Wings wings = Wings::None;
    Hat hat = Hat::None;
    Hair hair = Hair::None;
    Paint hairPaint = Paint::Cocoa;
    Nose nose = Nose::Button;
    Mouth mouth = Mouth::Smile;
    Outfit outfit = Outfit::Shirt;
    BackItem back = BackItem::None;
    HandItem hand = HandItem::None;
    EyeLook eyes = EyeLook::Dots;
    bool cheeks = true;  // blush spots
};

}  // namespace content
