/*
 * Holds the cast as tables and answers lookups in them. Each group is a function-local static,
 * built on its first use and not changed afterwards, so the spans, references and pointers handed
 * out stay valid until the program shuts down. Guests are stored with a choice of looks, which
 * Dressed lays over a copy; the other groups are plain Species rows. All gathers pointers to the
 * species of every group, and Find searches that list by id. Staff slots are a separate table that
 * points to staff rows by id.
 */
#include "content/cast/SpeciesBook.h"

namespace content {
namespace {

// Body sizes shared by rows.
constexpr Proportions kStout{.torsoWidth = 0.7f, .torsoDepth = 0.56f, .legRadius = 0.12f};
// Taller in the leg and narrower in the torso, with a slightly smaller head. The crown comes to
// 0.42 + 0.56 + 0.912 = 1.892 against 1.87 for the defaults, so the slimness shows mostly in the
// widths. Fields left out, here footHeight, armRaise and scale, keep the defaults from
// Proportions.
constexpr Proportions kSlim{.headRadius = 0.48f,
                            .torsoHeight = 0.62f,
                            .torsoWidth = 0.54f,
                            .torsoDepth = 0.44f,
                            .legLength = 0.3f,
                            .legRadius = 0.1f,
                            .armLength = 0.44f,
                            .armRadius = 0.08f};
// A big head on short legs, then the whole body shrunk. Before scaling the crown stands at 0.24 +
// 0.39 + 1.045 = 1.675; times 0.62 that is about 1.04, a little over half of a default figure. The
// sizes here are the unscaled ones, because Rig::LayOut applies the scale.
constexpr Proportions kPet{.headRadius = 0.55f,
                           .torsoHeight = 0.45f,
                           .torsoWidth = 0.6f,
                           .torsoDepth = 0.5f,
                           .legLength = 0.14f,
                           .legRadius = 0.12f,
                           .armLength = 0.3f,
                           .armRadius = 0.09f,
                           .footHeight = 0.1f,
                           .scale = 0.62f};
// Zombies reach out with their arms in every clip.
constexpr Proportions kShambler{.armRaise = 75};
// The sizes of kStout with raised arms. They are written out again, so a change to kStout has to
// be repeated here to keep the stout zombie in the same build.
constexpr Proportions kShamblerStout{
    .torsoWidth = 0.7f, .torsoDepth = 0.56f, .legRadius = 0.12f, .armRaise = 70};
// The sizes of kSlim with raised arms, also written out in full, so keep the two in step. At 80
// degrees an arm of 0.44 holds the hand about 0.43 forward and 0.08 below the shoulder, the
// nearest to level of the three zombie builds.
constexpr Proportions kShamblerSlim{.headRadius = 0.48f,
                                    .torsoHeight = 0.62f,
                                    .torsoWidth = 0.54f,
                                    .torsoDepth = 0.44f,
                                    .legLength = 0.3f,
                                    .legRadius = 0.1f,
                                    .armLength = 0.44f,
                                    .armRadius = 0.08f,
                                    .armRaise = 80};
// Big through breadth more than height: the torso is 0.8 wide against 0.62, while the crown is at
// 0.39 + 0.66 + 0.912 = 1.962, less than a tenth above the default figure. The scale stays 1, so a
// larger boss would need a larger scale or a model scaled elsewhere.
constexpr Proportions kBrute{.headRadius = 0.48f,
                             .torsoHeight = 0.72f,
                             .torsoWidth = 0.8f,
                             .torsoDepth = 0.6f,
                             .legLength = 0.26f,
                             .legRadius = 0.14f,
                             .armLength = 0.5f,
                             .armRadius = 0.12f,
                             .footHeight = 0.13f};

// Each row is a base species followed by three looks, and a look gives the outfit paint, the
// accent and the hat. The base is not the same thing as look 0: Customer_3 has no hat in its base
// but a cap in look 0, and Customer_4 changes its outfit paint from Leaf to Cream. Code that wants
// a guest as it should appear has to go through Dressed.
const std::vector<GuestKind>& GuestRows() {
    // Named initialisers must follow the order in which Species declares its fields, so earPaint
    // comes before ears and hat before nose; a field out of order does not compile. What a row
    // leaves out takes the default in Species, which includes a Shirt outfit and blush on the
    // cheeks. That is why rows for bare animals say Outfit::None and the duck and the owl switch
    // the cheeks off.
    static const std::vector<GuestKind> rows{
        {{.id = "Customer_1",
          .kind = "bunny",
          .skin = Paint::Snow,
          .fur = Paint::Blush,
          .outfitPaint = Paint::Sky,
          .legs = Paint::SkyDark,
          .accent = Paint::Coral,
          .ears = Ears::Long,
          .tail = Tail::Puff},
         {{{Paint::Sky, Paint::Coral, Hat::None},
           {Paint::Mint, Paint::Sunflower, Hat::Flower},
           {Paint::Coral, Paint::Violet, Hat::Bow}}}},
        {{.id = "Customer_2",
          .kind = "cat",
          .skin = Paint::Sunflower,
          .fur = Paint::Cream,
          .outfitPaint = Paint::Violet,
          .legs = Paint::VioletDark,
          .accent = Paint::Coral,
          .ears = Ears::Pointed,
          .tail = Tail::Long},
         {{{Paint::Violet, Paint::Coral, Hat::None},
           {Paint::Sky, Paint::Blush, Hat::Beret},
           {Paint::Mint, Paint::Coral, Hat::Bow}}}},
        {{.id = "Customer_3",
          .kind = "bear",
          .body = BodyShape::Barrel,
          .proportions = kStout,
          .skin = Paint::Cocoa,
          .fur = Paint::Sand,
          .outfitPaint = Paint::Sunflower,
          .legs = Paint::SkyDark,
          .accent = Paint::Leaf,
          .ears = Ears::Round,
          .tail = Tail::Stub,
          .nose = Nose::Muzzle,
          .outfit = Outfit::Overalls},
         {{{Paint::Sunflower, Paint::Leaf, Hat::Cap},
           {Paint::Coral, Paint::Sky, Hat::Beanie},
           {Paint::Mint, Paint::Coral, Hat::None}}}},
        {{.id = "Customer_4",
          .kind = "fox",
          .proportions = kSlim,
          .skin = Paint::Coral,
          .fur = Paint::Snow,
          .outfitPaint = Paint::Leaf,
          .legs = Paint::Cocoa,
          .accent = Paint::Sunflower,
          .ears = Ears::Pointed,
          .tail = Tail::Bushy,
          .nose = Nose::Muzzle,
          .outfit = Outfit::Vest},
         {{{Paint::Cream, Paint::Leaf, Hat::None},
           {Paint::Sky, Paint::Sunflower, Hat::Cowboy},
           {Paint::Violet, Paint::Sunflower, Hat::Cap}}}},
        {{.id = "Customer_5",
          .kind = "pig",
          .body = BodyShape::Pear,
          .proportions = kStout,
          .skin = Paint::Blush,
          .fur = Paint::Blush,
          .outfitPaint = Paint::Mint,
          .legs = Paint::LeafDark,
          .accent = Paint::Coral,
          .ears = Ears::Pointed,
          .tail = Tail::Curly,
          .nose = Nose::Snout},
         {{{Paint::Mint, Paint::Coral, Hat::None},
           {Paint::Sky, Paint::Sunflower, Hat::TopHat},
           {Paint::Sunflower, Paint::Violet, Hat::Flower}}}},
        {{.id = "Customer_6",
          .kind = "duck",
          .body = BodyShape::Pear,
          .skin = Paint::Sunflower,
          .fur = Paint::Cream,
          .outfitPaint = Paint::Sky,
          .legs = Paint::SkyDark,
          .accent = Paint::Coral,
          .feet = Paint::Brick,
          .tail = Tail::Stub,
          .wings = Wings::Feather,
          .nose = Nose::Beak,
          .cheeks = false},
         {{{Paint::Sky, Paint::Coral, Hat::Cap},
           {Paint::Coral, Paint::Sky, Hat::Propeller},
           {Paint::Violet, Paint::Sunflower, Hat::Beret}}}},
        {{.id = "Customer_7",
          .kind = "frog",
          .body = BodyShape::Bean,
          .skin = Paint::Leaf,
          .fur = Paint::Mint,
          .outfitPaint = Paint::Sunflower,
          .legs = Paint::LeafDark,
          .accent = Paint::Coral,
          .feet = Paint::LeafDark,
          .mouth = Mouth::Grin,
          .outfit = Outfit::None,
          .eyes = EyeLook::Big},
         {{{Paint::Sunflower, Paint::Coral, Hat::Leaf},
           {Paint::Sky, Paint::Coral, Hat::Crown},
           {Paint::Coral, Paint::Sky, Hat::Bow}}}},
        {{.id = "Customer_8",
          .kind = "dog",
          .skin = Paint::Honey,
          .fur = Paint::Cocoa,
          .outfitPaint = Paint::Coral,
          .legs = Paint::SkyDark,
          .accent = Paint::Sky,
          .ears = Ears::Floppy,
          .tail = Tail::Long,
          .nose = Nose::Muzzle},
         {{{Paint::Coral, Paint::Sky, Hat::None},
           {Paint::Sky, Paint::Coral, Hat::Cap},
           {Paint::Leaf, Paint::Sunflower, Hat::Beanie}}}},
        {{.id = "Customer_9",
          .kind = "mouse",
          .proportions = kSlim,
          .skin = Paint::Stone,
          .fur = Paint::Blush,
          .outfitPaint = Paint::Coral,
          .legs = Paint::CoralDark,
          .accent = Paint::Sunflower,
          .ears = Ears::Mouse,
          .tail = Tail::Long},
         {{{Paint::Coral, Paint::Sunflower, Hat::None},
           {Paint::Mint, Paint::Coral, Hat::Bow},
           {Paint::Sky, Paint::Sunflower, Hat::Witch}}}},
        {{.id = "Customer_10",
          .kind = "deer",
          .proportions = kSlim,
          .skin = Paint::Honey,
          .fur = Paint::Cream,
          .outfitPaint = Paint::Leaf,
          .legs = Paint::LeafDark,
          .accent = Paint::Coral,
          .ears = Ears::Pointed,
          .horns = Horns::Antlers,
          .tail = Tail::Stub,
          .nose = Nose::Button},
         {{{Paint::Leaf, Paint::Coral, Hat::None},
           {Paint::Sky, Paint::Sunflower, Hat::None},
           {Paint::Violet, Paint::Blush, Hat::Flower}}}},
        {{.id = "Customer_11",
          .kind = "panda",
          .body = BodyShape::Barrel,
          .proportions = kStout,
          .skin = Paint::Snow,
          .fur = Paint::Cream,
          .outfitPaint = Paint::Ink,
          .legs = Paint::Ink,
          .accent = Paint::Leaf,
          .earPaint = Paint::Ink,
          .ears = Ears::Round,
          .tail = Tail::Stub,
          .nose = Nose::Button,
          .outfit = Outfit::None,
          .eyes = EyeLook::Patches},
         {{{Paint::Ink, Paint::Leaf, Hat::Leaf},
           {Paint::Ink, Paint::Coral, Hat::Beanie},
           {Paint::Ink, Paint::Sunflower, Hat::Chef}}}},
        {{.id = "Customer_12",
          .kind = "owl",
          .body = BodyShape::Pear,
          .skin = Paint::Cocoa,
          .fur = Paint::Sand,
          .outfitPaint = Paint::Violet,
          .legs = Paint::VioletDark,
          .accent = Paint::Sunflower,
          .feet = Paint::Sunflower,
          .earPaint = Paint::Cocoa,
          .ears = Ears::Pointed,
          .wings = Wings::Feather,
          .nose = Nose::Beak,
          .outfit = Outfit::None,
          .eyes = EyeLook::Big,
          .cheeks = false},
         {{{Paint::Violet, Paint::Sunflower, Hat::None},
           {Paint::Violet, Paint::Coral, Hat::TopHat},
           {Paint::Violet, Paint::Sky, Hat::Witch}}}},
        {{.id = "Customer_13",
          .kind = "elephant",
          .body = BodyShape::Barrel,
          .proportions = kStout,
          .skin = Paint::Sky,
          .fur = Paint::Blush,
          .outfitPaint = Paint::Coral,
          .legs = Paint::Slate,
          .accent = Paint::Sunflower,
          .earPaint = Paint::Sky,
          .ears = Ears::Mouse,
          .tail = Tail::Stub,
          .nose = Nose::Trunk},
         {{{Paint::Coral, Paint::Sunflower, Hat::None},
           {Paint::Sky, Paint::Coral, Hat::Cap},
           {Paint::Sunflower, Paint::Violet, Hat::Crown}}}},
        {{.id = "Customer_14",
          .kind = "turtle",
          .body = BodyShape::Pear,
          .skin = Paint::Mint,
          .fur = Paint::Sand,
          .outfitPaint = Paint::Sky,
          .legs = Paint::SkyDark,
          .accent = Paint::LeafDark,
          .feet = Paint::LeafDark,
          .tail = Tail::Stub,
          .outfit = Outfit::None,
          .back = BackItem::Shell,
          .eyes = EyeLook::Sleepy},
         {{{Paint::Sky, Paint::LeafDark, Hat::None},
           {Paint::Sky, Paint::Honey, Hat::Cowboy},
           {Paint::Sky, Paint::Brick, Hat::Beanie}}}},
    };
    return rows;
}

// A person's body for skins and staff: peach skin, round ears hidden under hats.
Species Person(std::string id, std::string kind) {
    // The shared start for skins and staff. Callers change the copy they get back, so a field they
    // don't touch keeps the Species default: a Shirt outfit, no hat, no hair and empty hands. The
    // strings are taken by value and moved into the row.
    return {.id = std::move(id), .kind = std::move(kind), .skin = Paint::Peach, .fur = Paint::Peach};
}

const std::vector<Species>& SkinRows() {
    // The lambda runs once, on the first call, because these rows start from Person and are then
    // adjusted by statements, which a plain initialiser list can't do. Later calls return the
    // finished vector.
    static const std::vector<Species> rows = [] {
        std::vector<Species> out;
        // This id is the same text as kDefaultSkin in PlayerTemplate.h, which the player's body is
        // loaded by, so rename the two together.
        Species keeper = Person("Skin_1", "innkeeper");
        keeper.outfitPaint = Paint::Coral;
        keeper.hair = Hair::Short;
        keeper.hairPaint = Paint::Cocoa;
        keeper.legs = Paint::SkyDark;
        keeper.accent = Paint::Sky;
        keeper.hat = Hat::Cap;
        keeper.outfit = Outfit::Shirt;
        // Stores a copy, so any change to the local after this line would not reach the table. Set
        // every field before the push, here and in the rows below.
        out.push_back(keeper);
        Species chef = Person("Skin_2", "chef");
        chef.outfitPaint = Paint::Sky;
        chef.hair = Hair::Bob;
        chef.hairPaint = Paint::Honey;
        chef.legs = Paint::Ink;
        chef.accent = Paint::Coral;
        chef.hat = Hat::Chef;
        chef.outfit = Outfit::Apron;
        out.push_back(chef);
        Species ranger = Person("Skin_3", "ranger");
        ranger.outfitPaint = Paint::Cream;
        ranger.hair = Hair::Ponytail;
        ranger.hairPaint = Paint::Brick;
        ranger.legs = Paint::Cocoa;
        ranger.accent = Paint::Honey;
        ranger.hat = Hat::Cowboy;
        ranger.outfit = Outfit::Vest;
        out.push_back(ranger);
        // No outfit is set, so the wizard wears the default Shirt, painted Violet. The cape and
        // the wand come from the separate back and hand fields, which can be combined with any
        // outfit.
        Species wizard = Person("Skin_4", "wizard");
        wizard.outfitPaint = Paint::Violet;
        wizard.hair = Hair::Curly;
        wizard.hairPaint = Paint::Snow;
        wizard.legs = Paint::VioletDark;
        wizard.accent = Paint::Violet;
        wizard.hat = Hat::Witch;
        wizard.back = BackItem::Cape;
        wizard.hand = HandItem::Wand;
        out.push_back(wizard);
        // A suit is made by painting the body itself: Snow and Blush replace Person's peach, and
        // the ears and tail do the rest. With no hair or hat set, nothing is added on top of the
        // head except the long ears.
        Species bunny = Person("Skin_5", "bunny suit");
        bunny.skin = Paint::Snow;
        bunny.fur = Paint::Blush;
        // Has to be said outright, since leaving the field out would put a Shirt over the suit.
        bunny.outfit = Outfit::None;
        bunny.ears = Ears::Long;
        bunny.tail = Tail::Puff;
        out.push_back(bunny);
        // Built the same way as the bunny suit, with horns, tail, wings and a fanged mouth in
        // place of ears. The outfit is None here too, so the Leaf skin paint is not covered by a
        // Shirt.
        Species dragon = Person("Skin_6", "dragon suit");
        dragon.skin = Paint::Leaf;
        dragon.fur = Paint::Sunflower;
        dragon.accent = Paint::Coral;
        dragon.outfit = Outfit::None;
        dragon.horns = Horns::Nubs;
        dragon.tail = Tail::Spiky;
        dragon.wings = Wings::Bat;
        dragon.mouth = Mouth::Fangs;
        out.push_back(dragon);
        // No pointer to an element is taken while the vector is still growing. All reads the
        // addresses after the static is complete, so reallocation during the pushes can't leave
        // one dangling.
        return out;
    }();
    return rows;
}

// Here an id names a job, not a numbered character. SlotRows refers to these ids by their exact
// text, so renaming one means changing the slots that use it as well.
const std::vector<Species>& StaffRows() {
    static const std::vector<Species> rows = [] {
        std::vector<Species> out;
        // The job is shown by three fields together: the outfit, the hat and the item in the hand.
        // The headset, suit and clipboard mark the desk; the other rows follow the same pattern
        // with their own choice.
        Species desk = Person("Receptionist", "receptionist");
        desk.outfitPaint = Paint::SkyDark;
        desk.hair = Hair::Bun;
        desk.hairPaint = Paint::Cocoa;
        desk.legs = Paint::Ink;
        desk.accent = Paint::Coral;
        desk.hat = Hat::Headset;
        desk.outfit = Outfit::Suit;
        desk.hand = HandItem::Clipboard;
        out.push_back(desk);
        // This one row serves eight of the fourteen slots, so a change to its paints or mop shows
        // on eight members of staff at once.
        Species attendant = Person("RoomAttendant", "room attendant");
        attendant.outfitPaint = Paint::Mint;
        attendant.hair = Hair::Bob;
        attendant.hairPaint = Paint::Brick;
        attendant.legs = Paint::LeafDark;
        attendant.accent = Paint::Mint;
        attendant.hat = Hat::Bandana;
        attendant.outfit = Outfit::Apron;
        attendant.hand = HandItem::Mop;
        out.push_back(attendant);
        Species supplier = Person("ToiletSupplier", "toilet supplier");
        supplier.outfitPaint = Paint::Sunflower;
        supplier.hair = Hair::Spiky;
        supplier.hairPaint = Paint::Honey;
        supplier.legs = Paint::Sky;
        supplier.accent = Paint::Sky;
        supplier.hat = Hat::Visor;
        supplier.outfit = Outfit::Overalls;
        supplier.hand = HandItem::Plunger;
        out.push_back(supplier);
        // The one staff row without a hand item; the cap and vest alone tell the job.
        Species booth = Person("BoothKeeper", "parking booth keeper");
        booth.outfitPaint = Paint::Sunflower;
        booth.hair = Hair::Short;
        booth.hairPaint = Paint::Ink;
        booth.legs = Paint::Slate;
        booth.accent = Paint::Coral;
        booth.hat = Hat::Cap;
        booth.outfit = Outfit::Vest;
        out.push_back(booth);
        Species counter = Person("CounterKeeper", "ice-cream seller");
        counter.outfitPaint = Paint::Blush;
        counter.hair = Hair::Curly;
        counter.hairPaint = Paint::Cocoa;
        counter.legs = Paint::CoralDark;
        counter.accent = Paint::Blush;
        counter.hat = Hat::Beret;
        counter.outfit = Outfit::Apron;
        counter.hand = HandItem::Cone;
        out.push_back(counter);
        return out;
    }();
    return rows;
}

// Maps a slot in the game to the staff row that fills it, and several slots may share a row: eight
// are room attendants, three are toilet suppliers, and the receptionist, booth keeper and counter
// keeper have one each. The second text must match an id in StaffRows exactly, as nothing here
// checks it. Slot names are not species ids, so SpeciesBook::Find("NPC_1") returns null; look up
// the slot first and then search for its staff id.
const std::vector<StaffSlot>& SlotRows() {
    static const std::vector<StaffSlot> rows{
        {"NPC_1", "RoomAttendant"},  {"NPC_2", "Receptionist"},    {"NPC_3", "RoomAttendant"},
        {"NPC_4", "ToiletSupplier"}, {"NPC_5", "RoomAttendant"},   {"NPC_6", "ToiletSupplier"},
        {"NPC_7", "RoomAttendant"},  {"NPC_8", "RoomAttendant"},   {"NPC_9", "RoomAttendant"},
        {"NPC_10", "RoomAttendant"}, {"NPC_11", "ToiletSupplier"}, {"NPC_12", "RoomAttendant"},
        {"NPC_13", "BoothKeeper"},   {"NPC_14", "CounterKeeper"},
    };
    return rows;
}

// All eight pets share kPet, so one edit there resizes the whole group. None sets legs or
// outfitPaint, which therefore stay at SkyDark and Sky, and each turns the outfit off. The ids are
// padded to two digits, unlike those of the guests, so a search for "Pet_1" finds nothing while
// "Pet_01" does.
const std::vector<Species>& PetRows() {
    static const std::vector<Species> rows{
        {.id = "Pet_01",
         .kind = "puppy",
         .proportions = kPet,
         .skin = Paint::Honey,
         .fur = Paint::Cream,
         .accent = Paint::Coral,
         .ears = Ears::Floppy,
         .tail = Tail::Long,
         .nose = Nose::Muzzle,
         .outfit = Outfit::None},
        {.id = "Pet_02",
         .kind = "kitten",
         .proportions = kPet,
         .skin = Paint::Violet,
         .fur = Paint::Cream,
         .accent = Paint::Sunflower,
         .ears = Ears::Pointed,
         .tail = Tail::Long,
         .outfit = Outfit::None,
         .eyes = EyeLook::Big},
        {.id = "Pet_03",
         .kind = "chick",
         .proportions = kPet,
         .skin = Paint::Sunflower,
         .fur = Paint::Cream,
         .accent = Paint::Coral,
         .feet = Paint::Brick,
         .tail = Tail::Stub,
         .wings = Wings::Feather,
         .hat = Hat::Leaf,
         .nose = Nose::Beak,
         .outfit = Outfit::None},
        {.id = "Pet_04",
         .kind = "little dragon",
         .proportions = kPet,
         .skin = Paint::Leaf,
         .fur = Paint::Sunflower,
         .accent = Paint::Coral,
         .feet = Paint::LeafDark,
         .horns = Horns::Nubs,
         .tail = Tail::Spiky,
         .wings = Wings::Bat,
         .mouth = Mouth::Fangs,
         .outfit = Outfit::None},
        {.id = "Pet_05",
         .kind = "bunny",
         .proportions = kPet,
         .skin = Paint::Snow,
         .fur = Paint::Blush,
         .accent = Paint::Sky,
         .ears = Ears::Long,
         .tail = Tail::Puff,
         .outfit = Outfit::None},
        {.id = "Pet_06",
         .kind = "fox kit",
         .proportions = kPet,
         .skin = Paint::Coral,
         .fur = Paint::Snow,
         .accent = Paint::Snow,
         .ears = Ears::Pointed,
         .tail = Tail::Bushy,
         .nose = Nose::Muzzle,
         .outfit = Outfit::None},
        {.id = "Pet_07",
         .kind = "bee",
         .proportions = kPet,
         .skin = Paint::Sunflower,
         .fur = Paint::Ink,
         .accent = Paint::Ink,
         .feet = Paint::Ink,
         .ears = Ears::Antennae,
         .tail = Tail::Stub,
         .wings = Wings::Bug,
         .outfit = Outfit::None,
         .eyes = EyeLook::Big},
        {.id = "Pet_08",
         .kind = "pony",
         .proportions = kPet,
         .skin = Paint::Snow,
         .fur = Paint::Blush,
         .accent = Paint::Violet,
         .feet = Paint::Violet,
         .ears = Ears::Pointed,
         .horns = Horns::Unicorn,
         .tail = Tail::Bushy,
         .nose = Nose::Muzzle,
         .outfit = Outfit::None},
    };
    return rows;
}

// Numbering starts at 00, so the seven rows end at Boss_06. Five of them use kBrute; the raccoon
// and the imp keep the default build and are the size of an ordinary guest. Horns and hat are
// separate fields, which is how the dragon king can have both horns and a crown. His eyes are left
// out and fall back to Dots, whereas the other six name a look for theirs.
const std::vector<Species>& BossRows() {
    static const std::vector<Species> rows{
        {.id = "Boss_00",
         .kind = "bandit raccoon",
         .body = BodyShape::Bean,
         .skin = Paint::Stone,
         .fur = Paint::Snow,
         .outfitPaint = Paint::Slate,
         .legs = Paint::Slate,
         .accent = Paint::Coral,
         .earPaint = Paint::Slate,
         .ears = Ears::Round,
         .tail = Tail::Bushy,
         .hat = Hat::Bandana,
         .mouth = Mouth::Grin,
         .outfit = Outfit::None,
         .eyes = EyeLook::Patches},
        {.id = "Boss_01",
         .kind = "bull brute",
         .body = BodyShape::Kite,
         .proportions = kBrute,
         .skin = Paint::Cocoa,
         .fur = Paint::Sand,
         .outfitPaint = Paint::Brick,
         .legs = Paint::Slate,
         .accent = Paint::Sunflower,
         .ears = Ears::Round,
         .horns = Horns::Ram,
         .tail = Tail::Stub,
         .nose = Nose::Muzzle,
         .mouth = Mouth::Flat,
         .outfit = Outfit::Rags,
         .eyes = EyeLook::Angry},
        {.id = "Boss_02",
         .kind = "ogre",
         .body = BodyShape::Barrel,
         .proportions = kBrute,
         .skin = Paint::LeafDark,
         .fur = Paint::Leaf,
         .outfitPaint = Paint::Cocoa,
         .legs = Paint::Cocoa,
         .accent = Paint::Honey,
         .ears = Ears::Pointed,
         .horns = Horns::Nubs,
         .mouth = Mouth::Fangs,
         .outfit = Outfit::Rags,
         .hand = HandItem::Sword,
         .eyes = EyeLook::Angry},
        {.id = "Boss_03",
         .kind = "yeti",
         .body = BodyShape::Barrel,
         .proportions = kBrute,
         .skin = Paint::Snow,
         .fur = Paint::Sky,
         .accent = Paint::Sky,
         .ears = Ears::Round,
         .horns = Horns::Nubs,
         .tail = Tail::Stub,
         .mouth = Mouth::Fangs,
         .outfit = Outfit::None,
         .eyes = EyeLook::Angry,
         .cheeks = false},
        {.id = "Boss_04",
         .kind = "imp",
         .body = BodyShape::Bean,
         .skin = Paint::Coral,
         .fur = Paint::Blush,
         .accent = Paint::VioletDark,
         .feet = Paint::VioletDark,
         .ears = Ears::Pointed,
         .horns = Horns::Devil,
         .tail = Tail::Spiky,
         .wings = Wings::Bat,
         .mouth = Mouth::Grin,
         .outfit = Outfit::None,
         .hand = HandItem::Wand,
         .eyes = EyeLook::Angry},
        {.id = "Boss_05",
         .kind = "iron knight",
         .body = BodyShape::Kite,
         .proportions = kBrute,
         .skin = Paint::Peach,
         .outfitPaint = Paint::SkyDark,
         .legs = Paint::Slate,
         .accent = Paint::Sky,
         .feet = Paint::Slate,
         .hat = Hat::Helmet,
         .mouth = Mouth::Flat,
         .outfit = Outfit::Armour,
         .back = BackItem::Cape,
         .hand = HandItem::Sword,
         .eyes = EyeLook::Angry},
        {.id = "Boss_06",
         .kind = "dragon king",
         .body = BodyShape::Kite,
         .proportions = kBrute,
         .skin = Paint::Violet,
         .fur = Paint::Sunflower,
         .accent = Paint::Sunflower,
         .feet = Paint::VioletDark,
         .horns = Horns::Devil,
         .tail = Tail::Spiky,
         .wings = Wings::Bat,
         .hat = Hat::Crown,
         .mouth = Mouth::Fangs,
         .outfit = Outfit::None},
    };
    return rows;
}

// The reaching arms come from the proportions and not from a clip, so the shared walk still swings
// them from the raised rest position. Each zombie has its own build with a different raise, 75, 70
// and 80 degrees. Fur repeats the skin paint in each row, because the default Peach would
// otherwise show on the belly patch, and the blush is switched off.
const std::vector<Species>& ZombieRows() {
    static const std::vector<Species> rows{
        {.id = "Zombie_1",
         .kind = "zombie",
         .proportions = kShambler,
         .skin = Paint::Mint,
         .fur = Paint::Mint,
         .outfitPaint = Paint::Stone,
         .legs = Paint::Slate,
         .accent = Paint::Cocoa,
         .mouth = Mouth::Fangs,
         .outfit = Outfit::Rags,
         .eyes = EyeLook::Hollow,
         .cheeks = false},
        {.id = "Zombie_2",
         .kind = "zombie in a hat",
         .proportions = kShamblerStout,
         .skin = Paint::Leaf,
         .fur = Paint::Leaf,
         .outfitPaint = Paint::Brick,
         .legs = Paint::Cocoa,
         .accent = Paint::Stone,
         .hat = Hat::Beanie,
         .mouth = Mouth::Open,
         .outfit = Outfit::Rags,
         .eyes = EyeLook::Hollow,
         .cheeks = false},
        {.id = "Zombie_3",
         .kind = "tall zombie",
         .proportions = kShamblerSlim,
         .skin = Paint::Mint,
         .fur = Paint::Mint,
         .outfitPaint = Paint::VioletDark,
         .legs = Paint::Slate,
         .accent = Paint::Sand,
         .ears = Ears::Pointed,
         .mouth = Mouth::Flat,
         .outfit = Outfit::Rags,
         .eyes = EyeLook::Hollow,
         .cheeks = false},
    };
    return rows;
}

// The two soldiers share the Kite shape, helmet, armour and gun. What sets the flame soldier apart
// is the stouter build, the tank on the back, the shades and the Honey paints. Fur is left at its
// Peach default, which matches the skin in both rows.
const std::vector<Species>& SoldierRows() {
    static const std::vector<Species> rows{
        {.id = "Soldier_1",
         .kind = "soldier",
         .body = BodyShape::Kite,
         .skin = Paint::Peach,
         .outfitPaint = Paint::LeafDark,
         .legs = Paint::LeafDark,
         .accent = Paint::Leaf,
         .feet = Paint::Ink,
         .hat = Hat::Helmet,
         .mouth = Mouth::Flat,
         .outfit = Outfit::Armour,
         .hand = HandItem::Gun,
         .eyes = EyeLook::Angry},
        {.id = "Soldier_2",
         .kind = "flame soldier",
         .body = BodyShape::Kite,
         .proportions = kStout,
         .skin = Paint::Peach,
         .outfitPaint = Paint::Honey,
         .legs = Paint::Cocoa,
         .accent = Paint::HoneyDark,
         .feet = Paint::Ink,
         .hat = Hat::Helmet,
         .mouth = Mouth::Flat,
         .outfit = Outfit::Armour,
         .back = BackItem::Tank,
         .hand = HandItem::Gun,
         .eyes = EyeLook::Shades},
    };
    return rows;
}

}  // namespace

// A view of the static table, not a copy, so it costs nothing to call again and may be kept. It
// yields GuestKind where the other groups yield Species, because a guest also needs its looks.
std::span<const GuestKind> SpeciesBook::Guests() {
    return GuestRows();
}

// A lone Species and not a GuestKind, so it has no looks and can't be passed to Dressed; its hat
// and paints are fixed in this row. It is absent from Guests and from FindGuest, but All includes
// it, so Find("VIP") returns it.
const Species& SpeciesBook::Vip() {
    static const Species vip{.id = "VIP",
                             .kind = "star guest",
                             .body = BodyShape::Kite,
                             .skin = Paint::Sunflower,
                             .fur = Paint::Honey,
                             .outfitPaint = Paint::VioletDark,
                             .legs = Paint::Ink,
                             .accent = Paint::Sunflower,
                             .earPaint = Paint::Honey,
                             .ears = Ears::Round,
                             .hat = Hat::TopHat,
                             .mouth = Mouth::Grin,
                             .outfit = Outfit::Suit,
                             .back = BackItem::JetPack,
                             .eyes = EyeLook::Shades};
    return vip;
}

// This and the group getters below wrap a static vector in a span. The order is that of the table,
// so an index stays tied to the same character until rows are inserted or moved; add new rows at
// the end if callers may rely on position.
std::span<const Species> SpeciesBook::Skins() {
    return SkinRows();
}
std::span<const Species> SpeciesBook::Staff() {
    return StaffRows();
}
// These are pairs of names, not characters, so All leaves them out.
std::span<const StaffSlot> SpeciesBook::StaffSlots() {
    return SlotRows();
}
std::span<const Species> SpeciesBook::Pets() {
    return PetRows();
}
std::span<const Species> SpeciesBook::Bosses() {
    return BossRows();
}
std::span<const Species> SpeciesBook::Zombies() {
    return ZombieRows();
}
std::span<const Species> SpeciesBook::Soldiers() {
    return SoldierRows();
}

// Lays one look over a copy of the guest, leaving the table as it was. Customer_3 with look 1 gets
// a Coral outfit, a Sky accent and a beanie, and keeps its Overalls, muzzle and stout build. The
// id is not changed either, so the three looks of a guest all carry the same id and a caller that
// must tell them apart has to remember the look number.
Species SpeciesBook::Dressed(const GuestKind& kind, int look) {
    Species dressed = kind.species;
    // The valid range is 0 to 2. The bounds-checked at throws for anything else, and a negative
    // number fails as well, since the cast turns it into a huge index.
    const Look& chosen = kind.looks.at(static_cast<size_t>(look));
    dressed.outfitPaint = chosen.outfitPaint;
    dressed.accent = chosen.accent;
    // Copied even when the look says Hat::None, so a look can take off a hat that the base species
    // wears.
    dressed.hat = chosen.hat;
    return dressed;
}

// Compares the full id, with case, and returns null when there is no match. The result points into
// the static table, so the caller must not delete it. Use this and not Find when the looks are
// needed, because Find gives just the species inside the row.
const GuestKind* SpeciesBook::FindGuest(std::string_view id) {
    for (const GuestKind& kind : GuestRows())
        if (kind.species.id == id) return &kind;
    return nullptr;
}

const Species* SpeciesBook::Find(std::string_view id) {
    // All builds a new vector on every call, so fetch a species once and keep the pointer instead
    // of searching in a loop. The pointer outlives this temporary list, as it leads to the static
    // row. Were an id used twice, the first in All's order would win. A guest found this way is in
    // its base form, with no look applied.
    for (const Species* species : All())
        if (species->id == id) return species;
    return nullptr;
}

// Lists 46 species in a fixed order: 14 guests, the VIP, 6 skins, 5 staff, 8 pets, 7 bosses, 3
// zombies and 2 soldiers. The vector belongs to the caller, but what it points to belongs to the
// tables.
std::vector<const Species*> SpeciesBook::All() {
    std::vector<const Species*> all;
    // The loop variable must stay a reference: with a copy, the stored address would be that of a
    // local that is gone after each step. Guests need their own loop because their species sits
    // inside a GuestKind.
    for (const GuestKind& kind : GuestRows()) all.push_back(&kind.species);
    all.push_back(&Vip());
    // The braces work because these getters share one span type. Copying the spans is harmless,
    // since the addresses taken are those of the rows they view. A new group of plain species has
    // to be added to this list, or Find will not see it.
    for (auto rows : {Skins(), Staff(), Pets(), Bosses(), Zombies(), Soldiers()})
        for (const Species& species : rows) all.push_back(&species);
    return all;
}

}  // namespace content
