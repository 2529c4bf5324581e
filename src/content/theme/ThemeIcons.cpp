/*
 * Draws the theme's icons in code instead of loading picture files. Each drawing function returns
 * a stack of coloured shapes on the unit square, listed from back to front, and kIcons ties it to
 * a name. Register turns every row into a sprite loader under the icon's path, and the shapes
 * become pixels only when such a loader runs. Load registers the whole table the first time a path
 * is missing, so callers need no setup.
 */
#include "content/theme/ThemeIcons.h"

#include <array>
#include <functional>

#include "content/theme/IconPicture.h"
#include "engine/assets/Resources.h"

namespace content {
namespace {

using engine::Vec2;
using S = IconShape;

// The name is a view of a string literal and so stays valid for the whole run. The picture isn't
// stored, only the function that makes it.
struct IconRow {
    std::string_view name;
    std::function<IconPicture()> draw;
};

// A layer that adds detail inside the silhouette without widening its outline.
IconLayer Detail(IconShape shape, Paint paint, float alpha = 1) {
    // The false is what sets a detail apart: layers written as plain {shape, paint} leave that
    // field at IconLayer's default.
    return {std::move(shape), paint, false, alpha};
}

IconPicture Cash() {
    // The front note is turned 12 degrees and the darker one behind it only 4, so its edge shows.
    // The frame is one box minus another 0.04 smaller on each side, turned by the same 12 degrees;
    // all three angles have to change together.
    const S bill = S::Box({0.5f, 0.5f}, {0.4f, 0.25f}, 0.05f, 12);
    return IconPicture({
        {S::Box({0.52f, 0.44f}, {0.4f, 0.25f}, 0.05f, 4), Paint::LeafDark},
        {bill, Paint::Cash},
        Detail(S::Box({0.5f, 0.5f}, {0.32f, 0.17f}, 0.04f, 12)
                   .Minus(S::Box({0.5f, 0.5f}, {0.28f, 0.13f}, 0.02f, 12)),
               Paint::LeafDark),
        Detail(S::Circle({0.5f, 0.5f}, 0.1f), Paint::LeafDark),
        Detail(S::Circle({0.5f, 0.5f}, 0.055f), Paint::Cash),
    });
}

IconPicture Gem() {
    // The dark base shows through where no facet covers it. The two lighter facets take the top
    // band and the middle of the lower part, which leaves dark sides running down to the point.
    const std::vector<Vec2> outline{
        {0.27f, 0.78f}, {0.73f, 0.78f}, {0.92f, 0.56f}, {0.5f, 0.1f}, {0.08f, 0.56f}};
    return IconPicture({
        {S::Polygon(outline, 0.02f), Paint::VioletDark},
        Detail(S::Polygon({{0.27f, 0.78f}, {0.73f, 0.78f}, {0.92f, 0.56f}, {0.08f, 0.56f}}), Paint::Violet),
        Detail(S::Polygon({{0.3f, 0.56f}, {0.7f, 0.56f}, {0.5f, 0.14f}}), Paint::Violet),
        Detail(S::Polygon({{0.32f, 0.74f}, {0.45f, 0.74f}, {0.38f, 0.6f}}), Paint::Snow, 0.85f),
    });
}

// The lighter disc is smaller and sits 0.04 higher, so the dark rim is 0.02 wide at the top and
// 0.10 at the bottom and reads as thickness. The arrow's shaft reaches up to 0.58, past the head's
// base at 0.54, so no gap opens between them.
IconPicture Token() {
    return IconPicture({
        {S::Circle({0.5f, 0.5f}, 0.42f), Paint::SkyDark},
        Detail(S::Circle({0.5f, 0.54f}, 0.36f), Paint::Sky),
        Detail(S::Polygon({{0.5f, 0.8f}, {0.74f, 0.54f}, {0.26f, 0.54f}}, 0.02f), Paint::Snow),
        Detail(S::Box({0.5f, 0.42f}, {0.09f, 0.16f}, 0.03f), Paint::Snow),
    });
}

// The inner star is raised by 0.02 as well as smaller, which leaves more of the darker one showing
// below.
IconPicture Star() {
    return IconPicture({
        {S::Star({0.5f, 0.48f}, 0.45f, 0.22f, 5, 0.04f), Paint::Honey},
        Detail(S::Star({0.5f, 0.5f}, 0.36f, 0.17f, 5, 0.03f), Paint::Sunflower),
    });
}

IconPicture AdTicket() {
    // The notches sit at the middles of the short edges and follow the tilt. Turning the
    // right-hand middle, 0.38 from the centre, by -10 degrees puts it near (0.87, 0.43), and the
    // notch is centred at (0.87, 0.44). A new angle needs new notch centres.
    const S ticket = S::Box({0.5f, 0.5f}, {0.38f, 0.25f}, 0.06f, -10)
                         .Minus(S::Circle({0.13f, 0.56f}, 0.08f))
                         .Minus(S::Circle({0.87f, 0.44f}, 0.08f));
    return IconPicture({
        {ticket, Paint::Sunflower},
        Detail(S::Polygon({{0.43f, 0.65f}, {0.64f, 0.5f}, {0.43f, 0.35f}}, 0.03f), Paint::CoralDark),
    });
}

IconPicture Lock() {
    // The box starts at y = 0.6, the ring's centre, so only the upper half of the ring is left.
    // The two strokes added below continue it downwards from x = 0.5 - 0.21 and 0.5 + 0.21 at the
    // ring's own width.
    const S shackle = S::Ring({0.5f, 0.6f}, 0.21f, 0.1f).Within(S::Box({0.5f, 0.8f}, {0.4f, 0.2f}));
    // The body comes after the shackle and reaches up to 0.6, hiding the ends of its legs. The
    // darker strip is a box minus another that covers all but its lowest part: from y = 0.12 to
    // 0.14 remains.
    return IconPicture({
        {shackle.Plus(S::Stroke({0.29f, 0.6f}, {0.29f, 0.45f}, 0.1f))
             .Plus(S::Stroke({0.71f, 0.6f}, {0.71f, 0.45f}, 0.1f)),
         Paint::Slate},
        {S::Box({0.5f, 0.34f}, {0.34f, 0.26f}, 0.07f), Paint::Honey},
        Detail(S::Box({0.5f, 0.3f}, {0.3f, 0.18f}, 0.05f).Minus(S::Box({0.5f, 0.34f}, {0.34f, 0.2f}, 0.05f)),
               Paint::HoneyDark),
        Detail(S::Circle({0.5f, 0.38f}, 0.065f).Plus(S::Stroke({0.5f, 0.36f}, {0.5f, 0.24f}, 0.06f)),
               Paint::Cocoa),
    });
}

IconPicture Check() {
    // Both strokes share the point (0.4, 0.26), where their round ends merge into a smooth corner.
    const S tick =
        S::Stroke({0.16f, 0.52f}, {0.4f, 0.26f}, 0.16f).Plus(S::Stroke({0.4f, 0.26f}, {0.84f, 0.76f}, 0.16f));
    return IconPicture({{tick, Paint::Leaf}});
}

IconPicture Cross() {
    const S cross = S::Stroke({0.22f, 0.22f}, {0.78f, 0.78f}, 0.17f)
                        .Plus(S::Stroke({0.22f, 0.78f}, {0.78f, 0.22f}, 0.17f));
    return IconPicture({{cross, Paint::Snow}});
}

IconPicture Gear() {
    // Each pass replaces the shape with its union with one more bar. The bars reach 0.42 from the
    // centre and the disc 0.3, so the teeth stand out by 0.12.
    S gear = S::Circle({0.5f, 0.5f}, 0.3f);
    // Four bars through the middle make eight teeth.
    for (int i = 0; i < 4; ++i)
        gear = gear.Plus(S::Box({0.5f, 0.5f}, {0.42f, 0.095f}, 0.035f, static_cast<float>(i) * 45));
    // The hole is cut after the bars are added; cut from the disc alone, it would be filled again
    // by the bars crossing the middle.
    return IconPicture({
        {gear.Minus(S::Circle({0.5f, 0.5f}, 0.12f)), Paint::Slate},
        Detail(S::Ring({0.5f, 0.5f}, 0.21f, 0.07f), Paint::Stone),
    });
}

IconPicture ShopBag() {
    // Made like the lock's shackle: half a ring with straight legs below it. The legs end at y =
    // 0.58, under the bag's top edge at 0.62, and the bag is drawn over them.
    const S handle = S::Ring({0.5f, 0.66f}, 0.15f, 0.07f).Within(S::Box({0.5f, 0.85f}, {0.3f, 0.19f}));
    return IconPicture({
        {handle.Plus(S::Stroke({0.35f, 0.66f}, {0.35f, 0.58f}, 0.07f))
             .Plus(S::Stroke({0.65f, 0.66f}, {0.65f, 0.58f}, 0.07f)),
         Paint::CoralDark},
        {S::Polygon({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.86f, 0.1f}, {0.14f, 0.1f}}, 0.04f), Paint::Coral},
        Detail(S::Box({0.5f, 0.56f}, {0.34f, 0.05f}), Paint::CoralDark),
        Detail(S::Circle({0.5f, 0.34f}, 0.1f), Paint::Sunflower),
    });
}

IconPicture Quest() {
    // The rolls are centred on the sheet's top and bottom edges, at 0.84 and 0.16, and come after
    // it to cover them.
    return IconPicture({
        {S::Box({0.5f, 0.5f}, {0.28f, 0.34f}, 0.03f), Paint::Cream},
        {S::Stroke({0.16f, 0.84f}, {0.84f, 0.84f}, 0.13f), Paint::Honey},
        {S::Stroke({0.16f, 0.16f}, {0.84f, 0.16f}, 0.13f), Paint::Honey},
        Detail(S::Stroke({0.34f, 0.64f}, {0.66f, 0.64f}, 0.05f), Paint::Cocoa),
        Detail(S::Stroke({0.34f, 0.5f}, {0.66f, 0.5f}, 0.05f), Paint::Cocoa),
        Detail(S::Stroke({0.34f, 0.36f}, {0.56f, 0.36f}, 0.05f), Paint::Cocoa),
    });
}

IconPicture Trophy() {
    // The circle gives the bowl and the box cuts it flat at y = 0.82. The rim is added after the
    // cut and is as wide as the circle, from x = 0.24 to 0.76.
    const S cup = S::Circle({0.5f, 0.62f}, 0.26f)
                      .Within(S::Box({0.5f, 0.52f}, {0.3f, 0.3f}))
                      .Plus(S::Box({0.5f, 0.76f}, {0.26f, 0.06f}));
    // Whole rings do for handles, because the cup is drawn later and hides their inner halves.
    const S handles = S::Ring({0.25f, 0.62f}, 0.1f, 0.05f).Plus(S::Ring({0.75f, 0.62f}, 0.1f, 0.05f));
    return IconPicture({
        {handles, Paint::HoneyDark},
        {S::Box({0.5f, 0.3f}, {0.06f, 0.08f}), Paint::HoneyDark},
        {S::Box({0.5f, 0.16f}, {0.2f, 0.07f}, 0.03f), Paint::Cocoa},
        {cup, Paint::Sunflower},
        Detail(S::Stroke({0.38f, 0.74f}, {0.38f, 0.56f}, 0.05f), Paint::Snow, 0.8f),
    });
}

IconPicture Heart() {
    // Two circles and a triangle pointing down. The circles reach x = 0.53 and 0.47, so they
    // overlap in the middle and leave the dip above. The lighter heart below is built the same way
    // at a smaller size, so a change of form has to be made in both.
    const S heart = S::Circle({0.34f, 0.62f}, 0.19f)
                        .Plus(S::Circle({0.66f, 0.62f}, 0.19f))
                        .Plus(S::Polygon({{0.17f, 0.56f}, {0.83f, 0.56f}, {0.5f, 0.14f}}, 0.03f));
    return IconPicture({
        {heart, Paint::CoralDark},
        Detail(S::Circle({0.36f, 0.64f}, 0.13f)
                   .Plus(S::Circle({0.64f, 0.64f}, 0.13f))
                   .Plus(S::Polygon({{0.24f, 0.58f}, {0.76f, 0.58f}, {0.5f, 0.24f}}, 0.02f)),
               Paint::Coral),
        Detail(S::Circle({0.32f, 0.68f}, 0.05f), Paint::Snow, 0.85f),
    });
}

IconPicture Clock() {
    // The long hand points straight up and the short one right and a little down, close to four
    // o'clock.
    return IconPicture({
        {S::Circle({0.5f, 0.5f}, 0.42f), Paint::SkyDark},
        Detail(S::Circle({0.5f, 0.5f}, 0.33f), Paint::Snow),
        Detail(S::Stroke({0.5f, 0.5f}, {0.5f, 0.74f}, 0.07f), Paint::Ink),
        Detail(S::Stroke({0.5f, 0.5f}, {0.66f, 0.42f}, 0.07f), Paint::Ink),
    });
}

IconPicture Play() {
    // The lighter disc is raised as on the token, leaving a rim of 0.02 above and 0.08 below. The
    // triangle runs from x = 0.4 to 0.72, which looks off centre but puts its centre of mass at
    // about 0.507.
    return IconPicture({
        {S::Circle({0.5f, 0.5f}, 0.42f), Paint::LeafDark},
        Detail(S::Circle({0.5f, 0.53f}, 0.37f), Paint::Leaf),
        Detail(S::Polygon({{0.4f, 0.72f}, {0.72f, 0.52f}, {0.4f, 0.32f}}, 0.03f), Paint::Snow),
    });
}

IconPicture PlusSign() {
    const S plus =
        S::Stroke({0.5f, 0.2f}, {0.5f, 0.8f}, 0.2f).Plus(S::Stroke({0.2f, 0.5f}, {0.8f, 0.5f}, 0.2f));
    return IconPicture({{plus, Paint::Snow}});
}

// A hand pointing up with its index finger, a cuff at the wrist.
IconPicture Hand() {
    // The finger starts at y = 0.5, inside the palm, which ends at 0.55, so their union has no
    // seam. The thumb stays a layer of its own beneath them, and the palm's edge lies over it.
    const S finger = S::Stroke({0.44f, 0.5f}, {0.44f, 0.8f}, 0.16f);
    const S palm = S::Box({0.53f, 0.38f}, {0.2f, 0.17f}, 0.1f);
    const S thumb = S::Stroke({0.36f, 0.36f}, {0.22f, 0.52f}, 0.13f);
    return IconPicture({
        {S::Box({0.55f, 0.16f}, {0.18f, 0.07f}, 0.03f), Paint::Sky},
        {thumb, Paint::Peach},
        {palm.Plus(finger), Paint::Peach},
        Detail(S::Stroke({0.55f, 0.5f}, {0.55f, 0.42f}, 0.03f), Paint::Brick, 0.7f),
        Detail(S::Stroke({0.64f, 0.49f}, {0.64f, 0.41f}, 0.03f), Paint::Brick, 0.7f),
        Detail(S::Stroke({0.39f, 0.76f}, {0.39f, 0.68f}, 0.03f), Paint::Snow, 0.7f),
    });
}

// A folded map of three panels with a path and a pin.
IconPicture Map() {
    // The points run along the top from left to right and back along the bottom, with the folds at
    // x = 0.38 and 0.62. The mint panel repeats the four fold points, so they have to be moved in
    // both places.
    const S sheet = S::Polygon({{0.12f, 0.78f},
                                {0.38f, 0.86f},
                                {0.62f, 0.78f},
                                {0.88f, 0.86f},
                                {0.88f, 0.22f},
                                {0.62f, 0.14f},
                                {0.38f, 0.22f},
                                {0.12f, 0.14f}},
                               0.02f);
    return IconPicture({
        {sheet, Paint::Sand},
        Detail(S::Polygon({{0.38f, 0.86f}, {0.62f, 0.78f}, {0.62f, 0.14f}, {0.38f, 0.22f}}), Paint::Mint),
        Detail(S::Stroke({0.22f, 0.3f}, {0.5f, 0.5f}, 0.04f)
                   .Plus(S::Stroke({0.5f, 0.5f}, {0.72f, 0.62f}, 0.04f)),
               Paint::Coral),
        Detail(S::Circle({0.72f, 0.64f}, 0.08f), Paint::CoralDark),
    });
}

// A pair of quavers.
IconPicture Music() {
    // The right note is the left one moved by (0.4, 0.08), stem included, and the beam climbs by
    // the same 0.08 to meet both stems. Each stem stands 0.1 right of its note's centre, within
    // the radius of 0.12.
    const S notes = S::Circle({0.3f, 0.28f}, 0.12f)
                        .Plus(S::Circle({0.7f, 0.36f}, 0.12f))
                        .Plus(S::Stroke({0.4f, 0.3f}, {0.4f, 0.78f}, 0.07f))
                        .Plus(S::Stroke({0.8f, 0.38f}, {0.8f, 0.86f}, 0.07f))
                        .Plus(S::Polygon({{0.37f, 0.82f}, {0.83f, 0.9f}, {0.83f, 0.74f}, {0.37f, 0.66f}}));
    return IconPicture({{notes, Paint::Violet}});
}

// A loudspeaker with two sound waves.
IconPicture Speaker() {
    const S body = S::Polygon(
        {{0.12f, 0.62f}, {0.3f, 0.62f}, {0.5f, 0.82f}, {0.5f, 0.18f}, {0.3f, 0.38f}, {0.12f, 0.38f}}, 0.03f);
    // The box begins at x = 0.54, just right of the speaker's front at 0.5, and so keeps only the
    // arcs on that side of the two full rings.
    const S waves = S::Ring({0.5f, 0.5f}, 0.18f, 0.06f)
                        .Plus(S::Ring({0.5f, 0.5f}, 0.32f, 0.06f))
                        .Within(S::Box({0.78f, 0.5f}, {0.24f, 0.3f}));
    return IconPicture({{body, Paint::Sky}, {waves, Paint::SkyDark}});
}

// A flag on a pole: where to go next.
IconPicture Flag() {
    // The cloth starts at x = 0.31, just inside the pole's right edge at 0.315, so they join
    // without a gap. The foot is drawn last, over the pole's lower end.
    return IconPicture({
        {S::Stroke({0.28f, 0.12f}, {0.28f, 0.88f}, 0.07f), Paint::Cocoa},
        {S::Polygon({{0.31f, 0.86f}, {0.84f, 0.72f}, {0.31f, 0.54f}}, 0.03f), Paint::Coral},
        {S::Box({0.28f, 0.12f}, {0.16f, 0.04f}, 0.02f), Paint::Stone},
    });
}

// A running shoe with speed lines.
IconPicture Boot() {
    // The toe points right and the speed lines end at x = 0.22, behind the heel at 0.3. The sole
    // comes after the shoe and covers its lower edge.
    return IconPicture({
        {S::Polygon(
             {{0.3f, 0.7f}, {0.5f, 0.7f}, {0.56f, 0.46f}, {0.86f, 0.36f}, {0.86f, 0.22f}, {0.3f, 0.22f}},
             0.05f),
         Paint::Coral},
        {S::Box({0.59f, 0.2f}, {0.29f, 0.04f}, 0.02f), Paint::Snow},
        {S::Stroke({0.14f, 0.6f}, {0.22f, 0.6f}, 0.05f), Paint::SkyDark},
        {S::Stroke({0.11f, 0.44f}, {0.22f, 0.44f}, 0.05f), Paint::SkyDark},
    });
}

// A broom, for cleaning.
IconPicture Broom() {
    // The handle ends at the middle of the bristles' upper edge, and the bristles are drawn over
    // that end.
    return IconPicture({
        {S::Stroke({0.72f, 0.88f}, {0.46f, 0.42f}, 0.07f), Paint::Honey},
        {S::Polygon({{0.36f, 0.5f}, {0.56f, 0.38f}, {0.5f, 0.1f}, {0.12f, 0.3f}}, 0.04f), Paint::Sunflower},
        Detail(S::Stroke({0.3f, 0.38f}, {0.52f, 0.26f}, 0.03f), Paint::HoneyDark),
    });
}

// A horseshoe magnet.
IconPicture Magnet() {
    // The box drops the ring above y = 0.54 and leaves the bend at the bottom. The arms are added
    // after that cut, since they go on up to 0.78; they start at 0.5 to overlap the bend.
    const S shoe = S::Ring({0.5f, 0.44f}, 0.24f, 0.16f)
                       .Within(S::Box({0.5f, 0.32f}, {0.42f, 0.22f}))
                       .Plus(S::Box({0.32f, 0.64f}, {0.08f, 0.14f}))
                       .Plus(S::Box({0.68f, 0.64f}, {0.08f, 0.14f}));
    return IconPicture({
        {shoe, Paint::Coral},
        Detail(S::Box({0.32f, 0.74f}, {0.08f, 0.05f}), Paint::Snow),
        Detail(S::Box({0.68f, 0.74f}, {0.08f, 0.05f}), Paint::Snow),
    });
}

// A travel bag with a strap.
IconPicture Bag() {
    // The strap's ring is cut at y = 0.64, exactly the bag's top edge (0.4 + 0.24), so it seems to
    // come out of the bag.
    return IconPicture({
        {S::Ring({0.5f, 0.62f}, 0.16f, 0.06f).Within(S::Box({0.5f, 0.8f}, {0.3f, 0.16f})), Paint::Cocoa},
        {S::Box({0.5f, 0.4f}, {0.34f, 0.24f}, 0.07f), Paint::Honey},
        Detail(S::Box({0.5f, 0.44f}, {0.34f, 0.03f}), Paint::HoneyDark),
        Detail(S::Box({0.5f, 0.44f}, {0.06f, 0.06f}, 0.02f), Paint::Sunflower),
    });
}

// The names are what callers pass to Load and what the paths are made of, so renaming one breaks
// its users. The order is the one Names() reports. The rows have to live as long as the program,
// because the loaders made in Register refer to them.
const std::array kIcons{
    IconRow{"cash", Cash},   IconRow{"gem", Gem},      IconRow{"token", Token}, IconRow{"star", Star},
    IconRow{"ad", AdTicket}, IconRow{"lock", Lock},    IconRow{"check", Check}, IconRow{"cross", Cross},
    IconRow{"gear", Gear},   IconRow{"shop", ShopBag}, IconRow{"quest", Quest}, IconRow{"trophy", Trophy},
    IconRow{"heart", Heart}, IconRow{"clock", Clock},  IconRow{"play", Play},   IconRow{"plus", PlusSign},
    IconRow{"hand", Hand},   IconRow{"map", Map},      IconRow{"music", Music}, IconRow{"sound", Speaker},
    IconRow{"flag", Flag},   IconRow{"boot", Boot},    IconRow{"broom", Broom}, IconRow{"magnet", Magnet},
    IconRow{"bag", Bag},
};

// Has to stay below kIcons: within one source file such objects are initialised in order of
// definition, and this one reads the rows.
const std::array<std::string_view, kIcons.size()> kNames = [] {
    std::array<std::string_view, kIcons.size()> names{};
    for (size_t i = 0; i < kIcons.size(); ++i) names[i] = kIcons[i].name;
    return names;
}();

}  // namespace

std::span<const std::string_view> ThemeIcons::Names() {
    return kNames;
}

// Register and Load both build the key here, so the two can't drift apart.
std::string ThemeIcons::Path(std::string_view name) {
    return "UI/Icons/" + std::string(name);
}

void ThemeIcons::Register() {
    // Capturing by reference is sound because row is an element of kIcons itself and not a copy
    // local to the loop; the loader may run long after this function returns.
    for (const IconRow& row : kIcons)
        engine::Resources::Register<engine::Sprite>(Path(row.name), [&row] {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = Path(row.name);
            // The costly step, which waits until the icon is first asked for; registering draws
            // nothing.
            sprite->texture = row.draw().Rasterise(sprite->name, kSize);
            // Icons are mostly drawn smaller than their pixels.
            sprite->texture->mipmaps = true;
            sprite->rect = {0, 0, kSize, kSize};
            return sprite;
        });
}

engine::SpritePtr ThemeIcons::Load(std::string_view name) {
    const std::string path = Path(name);
    // One missing path registers every icon, so this normally happens once. A name that isn't in
    // kIcons is still unregistered afterwards, and the answer is then up to Resources::Load.
    if (!engine::Resources::IsRegistered<engine::Sprite>(path)) Register();
    return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace content
