/*
 * Builds a character's ears, horns, hat, hair, tail, wings and carried items from small painted
 * primitives, appended to the caller's MeshBuilder. Each method picks its shapes by an enum field
 * of Species and keeps no state between calls; AddHair also reads the hat. Head parts multiply
 * their lengths by the head radius, while tails, wings, back and hand items use fixed lengths, so
 * a change of head size moves only the former. Ears, horns and hair are laid out from the head's
 * centre but hats from about its crown, and the builder passed in must have the matching origin.
 * Front is +z, back is -z.
 */
#include "content/cast/Accessories.h"

#include <cmath>

#include "content/models/Outline.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Factor for x that puts a piece on either side of the middle. Leaning pieces flip their roll with
// it: a pointed ear at x 0.5r rolls -22 degrees and its partner at -0.5r rolls +22, so both tips
// lean outward.
constexpr float kSides[] = {-1.0f, 1.0f};

float HeadRadius(const Species& s) {
    return s.proportions.headRadius;
}

// A flat piece facing +z (extrusions face -z when unturned).
Placement FacingFront(Vec3 at, float roll = 0, Vec3 scale = Vec3(1)) {
    return {.position = at, .rotation = {0, 180, roll}, .scale = scale};
}

}  // namespace

// Runs the whole switch once per side, so a case describes a single ear. There is no default,
// which lets a compiler that checks enum switches report a new Ears value that has no case here.
void Accessories::AddEars(MeshBuilder& b, const Species& s) {
    const float r = HeadRadius(s);
    // An explicit ear paint wins over the skin, but only Round, Mouse, Pointed and Long ears use
    // the result. Floppy ears take the fur paint, fins the accent, and antennae are ink with
    // accent balls.
    const Paint skin = s.earPaint.value_or(s.skin);
    for (const float side : kSides) {
        switch (s.ears) {
            case Ears::None:
                break;
            case Ears::Round:
                // Both spheres are flattened in z. The outer one reaches forward to -0.05r + 0.24r
                // * 0.55 = 0.082r, the inner one to 0.06r + 0.14r * 0.4 = 0.116r. The inner must
                // end further forward, or the fur patch disappears inside the ear.
                b.Add(Sphere{.radius = 0.24f * r, .segments = 8, .rings = 5}, skin,
                      {.position = {0.66f * r * side, 0.74f * r, -0.05f * r}, .scale = {1, 1, 0.55f}});
                b.Add(Sphere{.radius = 0.14f * r, .segments = 6, .rings = 4}, s.fur,
                      {.position = {0.66f * r * side, 0.74f * r, 0.06f * r}, .scale = {1, 1, 0.4f}});
                break;
            case Ears::Mouse:
                // The quarter turn about x brings the disc's flat face to the front. A disc looks
                // alike from either side, so only x depends on `side` and no angle does.
                b.Add(Cylinder{.radius = 0.36f * r,
                               .height = 0.1f * r,
                               .bevel = 0.03f * r,
                               .segments = 9,
                               .bevelSegments = 1},
                      skin, {.position = {0.78f * r * side, 0.7f * r, -0.1f * r}, .rotation = {90, 0, 0}});
                b.Add(Cylinder{.radius = 0.24f * r, .height = 0.04f * r, .bevel = 0, .segments = 9},
                      Paint::Blush,
                      {.position = {0.78f * r * side, 0.7f * r, -0.03f * r}, .rotation = {90, 0, 0}});
                break;
            case Ears::Pointed:
                b.Add(Cone{.radius = 0.26f * r,
                           .height = 0.55f * r,
                           .tipRadius = 0.04f * r,
                           .segments = 5,
                           .bevelSegments = 1},
                      skin,
                      {.position = {0.5f * r * side, 0.7f * r, 0},
                       .rotation = {0, 0, -22 * side},
                       .scale = {1, 1, 0.55f}});
                // Repeats the outer cone's 22 degree lean. Change both together, or the lining
                // stands at an angle to the ear.
                b.Add(Cone{.radius = 0.15f * r, .height = 0.36f * r, .segments = 5, .bevelSegments = 1},
                      s.fur,
                      {.position = {0.5f * r * side, 0.74f * r, 0.07f * r},
                       .rotation = {0, 0, -22 * side},
                       .scale = {1, 1, 0.3f}});
                break;
            case Ears::Long:
                // Ear and lining take the same roll of -10 * side, so the lining stays in line
                // with the ear. It sits 0.08r further forward, a lead that has to grow if the ear
                // is made thicker.
                b.Add(Extrusion{.outline = Outline::Ellipse({0.4f * r, 1.3f * r}, 10),
                                .depth = 0.12f * r,
                                .bevel = 0.04f * r},
                      skin, FacingFront({0.32f * r * side, 1.45f * r, -0.05f * r}, -10 * side));
                b.Add(
                    Extrusion{
                        .outline = Outline::Ellipse({0.2f * r, 0.9f * r}, 8), .depth = 0.04f * r, .bevel = 0},
                    Paint::Blush, FacingFront({0.32f * r * side, 1.42f * r, 0.03f * r}, -10 * side));
                break;
            case Ears::Floppy:
                // The 180 in the roll turns the teardrop upside down beside the head, and 18 *
                // side splays the pair, giving rolls of 198 and 162 degrees.
                b.Add(Extrusion{.outline = Outline::Teardrop({0.42f * r, 0.95f * r}, 8),
                                .depth = 0.12f * r,
                                .bevel = 0.04f * r},
                      s.fur, FacingFront({0.95f * r * side, 0.05f * r, -0.05f * r}, 180 + 18 * side));
                break;
            case Ears::Fins:
                b.Add(
                    Extrusion{.outline = Outline::Leaf({0.32f * r, 0.8f * r}, 3),
                              .depth = 0.08f * r,
                              .bevel = 0.02f * r},
                    s.accent,
                    {.position = {1.02f * r * side, 0.25f * r, -0.1f * r}, .rotation = {0, 90, -40 * side}});
                break;
            case Ears::Antennae:
                b.Add(Capsule{.radius = 0.04f * r, .height = 0.7f * r, .segments = 5, .rings = 1}, Paint::Ink,
                      {.position = {0.32f * r * side, 1.1f * r, 0.1f * r}, .rotation = {-15, 0, -20 * side}});
                b.Add(Sphere{.radius = 0.11f * r, .segments = 6, .rings = 4}, s.accent,
                      {.position = {0.45f * r * side, 1.42f * r, 0.18f * r}});
                break;
        }
    }
}

// A single centred horn is finished in the first switch, which returns; paired horns pass through
// its default into the loop below. A centred kind added to the loop instead would be built twice,
// and a kind with no case in either switch silently gives no horns.
void Accessories::AddHorns(MeshBuilder& b, const Species& s) {
    const float r = HeadRadius(s);
    const Paint bone = Paint::Sand;
    switch (s.horns) {
        case Horns::None:
            return;
        case Horns::Unicorn:
            // The 25 degree pitch tips the point forward. It stands on the middle line, so x and
            // roll stay zero.
            b.Add(Cone{.radius = 0.13f * r,
                       .height = 0.6f * r,
                       .tipRadius = 0.02f * r,
                       .segments = 6,
                       .bevelSegments = 1},
                  Paint::Sunflower, {.position = {0, 0.78f * r, 0.4f * r}, .rotation = {25, 0, 0}});
            return;
        default:
            break;
    }
    for (const float side : kSides) {
        switch (s.horns) {
            case Horns::Nubs:
                b.Add(Cone{.radius = 0.12f * r,
                           .height = 0.25f * r,
                           .tipRadius = 0.05f * r,
                           .segments = 6,
                           .bevelSegments = 1},
                      bone,
                      {.position = {0.35f * r * side, 0.82f * r, 0.05f * r}, .rotation = {0, 0, -15 * side}});
                break;
            case Horns::Devil:
                b.Add(Cone{.radius = 0.14f * r,
                           .height = 0.55f * r,
                           .tipRadius = 0.02f * r,
                           .segments = 5,
                           .bevelSegments = 1},
                      Paint::CoralDark,
                      {.position = {0.45f * r * side, 0.75f * r, 0.05f * r}, .rotation = {0, 0, -35 * side}});
                break;
            case Horns::Ram:
                // The roll stands the ring upright with its hole facing sideways. Turning it the
                // other way would look the same, so the angle isn't multiplied by `side`.
                b.Add(Torus{.radius = 0.2f * r, .tubeRadius = 0.08f * r, .segments = 8, .sides = 5}, bone,
                      {.position = {0.88f * r * side, 0.45f * r, 0}, .rotation = {0, 0, 90}});
                break;
            case Horns::Antlers:
                // The main beam leans 30 degrees outward and carries two thinner tines, one
                // leaning 35 degrees inward and one 70 degrees outward. The opposite signs of the
                // two tine rolls are what make the fork.
                b.Add(Capsule{.radius = 0.05f * r, .height = 0.8f * r, .segments = 5, .rings = 1},
                      Paint::Honey,
                      {.position = {0.45f * r * side, 1.05f * r, 0}, .rotation = {0, 0, -30 * side}});
                b.Add(Capsule{.radius = 0.045f * r, .height = 0.4f * r, .segments = 5, .rings = 1},
                      Paint::Honey,
                      {.position = {0.48f * r * side, 1.2f * r, 0}, .rotation = {0, 0, 35 * side}});
                b.Add(Capsule{.radius = 0.045f * r, .height = 0.35f * r, .segments = 5, .rings = 1},
                      Paint::Honey,
                      {.position = {0.75f * r * side, 1.2f * r, 0}, .rotation = {0, 0, -70 * side}});
                break;
            default:
                break;
        }
    }
}

// Here y = 0 lies at about the crown of the head, so hats that wrap it use negative heights: the
// helmet's rim is at -0.75r, while the top hat starts at just -0.07r. A height borrowed from the
// ear or hair code counts from the head's centre and needs about 1r taken off.
void Accessories::AddHat(MeshBuilder& b, const Species& s) {
    const float r = HeadRadius(s);
    const Paint a = s.accent;
    // A dome that hugs the top of the head; `height` above the crown.
    auto dome = [&](float radius, float height, Paint paint, float base = 0) {
        // The height is measured from `base`, and the skirt starts 0.05r below that. For the
        // beanie, base -0.5r and height 0.62r give a shell from y -0.55r to 0.12r, with a radius
        // of about 0.94r at -0.22r.
        b.Add(Lathe{.profile = {{0, base - 0.05f * r},
                                {radius, base - 0.05f * r},
                                {radius * 0.92f, base + height * 0.45f},
                                {radius * 0.6f, base + height * 0.9f},
                                {0, base + height}},
                    .segments = 12},
              paint);
    };
    switch (s.hat) {
        case Hat::None:
            break;
        case Hat::Cap:
            // Starts and ends at radius 0, as the other lathe profiles here do, which closes the
            // shell underneath and on top. The points run from the underside outward and then up.
            b.Add(Lathe{.profile = {{0, -0.45f * r},
                                    {1.0f * r, -0.45f * r},
                                    {0.95f * r, -0.2f * r},
                                    {0.68f * r, 0.02f * r},
                                    {0, 0.12f * r}},
                        .segments = 12},
                  a);
            // The peak is 0.5r deep around z 1.05r, so it starts near 0.8r. The shell is almost 1r
            // in radius at this height, which buries the rear edge and leaves no gap.
            b.Add(RoundedBox{.size = {0.8f * r, 0.05f * r, 0.5f * r}, .radius = 0}, a,
                  {.position = {0, -0.4f * r, 1.05f * r}, .rotation = {-8, 0, 0}});
            b.Add(Sphere{.radius = 0.08f * r, .segments = 6, .rings = 3}, Paint::Snow,
                  {.position = {0, 0.13f * r, 0}});
            break;
        case Hat::Beanie:
            dome(1.02f * r, 0.62f * r, a, -0.5f * r);
            // The ring hides the dome's lower edge: a 0.1r tube around a radius of 0.98r reaches
            // 1.08r, outside the dome's 1.02r.
            b.Add(Torus{.radius = 0.98f * r, .tubeRadius = 0.1f * r, .segments = 10, .sides = 4}, Paint::Snow,
                  {.position = {0, -0.48f * r, 0}});
            b.Add(IcoSphere{.radius = 0.18f * r, .subdivisions = 0}, Paint::Snow,
                  {.position = {0, 0.16f * r, 0}});
            break;
        case Hat::TopHat:
            // Two points at one radius make an upright wall and two at one height a flat ring. So
            // 0.62r is the edge of the brim and 0.4r the wall of the tube above it.
            b.Add(Lathe{.profile = {{0, -0.07f * r},
                                    {0.62f * r, -0.07f * r},
                                    {0.62f * r, -0.01f * r},
                                    {0.4f * r, -0.01f * r},
                                    {0.4f * r, 0.68f * r},
                                    {0, 0.68f * r}},
                        .segments = 12},
                  Paint::Ink);
            // 0.01r wider than the tube, so the band covers it. At equal radii the two surfaces
            // would coincide and flicker.
            b.Add(Cylinder{.radius = 0.41f * r, .height = 0.12f * r, .bevel = 0, .segments = 12}, a,
                  {.position = {0, 0.08f * r, 0}});
            break;
        case Hat::Crown:
            b.Add(Cylinder{.radius = 0.42f * r, .height = 0.2f * r, .bevel = 0, .segments = 10},
                  Paint::Sunflower, {.position = {0, 0.02f * r, 0}});
            // Five points at 72 degree steps on a circle of 0.36r, inside the band's 0.42r. Sine
            // goes to x and cosine to z, so the first point stands at the front above the gem, and
            // the second at x 0.34r, z 0.11r.
            for (int i = 0; i < 5; ++i) {
                const float angle = glm::radians(72.0f * static_cast<float>(i));
                const Vec3 at{0.36f * r * std::sin(angle), 0.1f * r, 0.36f * r * std::cos(angle)};
                b.Add(Cone{.radius = 0.1f * r,
                           .height = 0.28f * r,
                           .tipRadius = 0.03f * r,
                           .segments = 4,
                           .bevelSegments = 1},
                      Paint::Sunflower, {.position = at});
            }
            // Centred on the band's own radius of 0.42r, so about half of the gem stands out in
            // front.
            b.Add(IcoSphere{.radius = 0.07f * r, .subdivisions = 0}, Paint::Coral,
                  {.position = {0, 0.03f * r, 0.42f * r}});
            break;
        case Hat::Bow:
            // The bow sits off the middle, at x 0.32r. Here `side` moves the halves by only 0.02r,
            // to 0.30r and 0.34r, and turns them in opposite directions; the ball at 0.32r covers
            // the joint.
            for (const float side : kSides) {
                b.Add(Cone{.radius = 0.2f * r, .height = 0.3f * r, .segments = 6, .bevelSegments = 1}, a,
                      {.position = {0.32f * r + 0.02f * r * side, 0.0f, 0.2f * r},
                       .rotation = {0, 0, -90 * side},
                       .scale = {1, 1, 0.5f}});
            }
            b.Add(Sphere{.radius = 0.09f * r, .segments = 6, .rings = 4}, a,
                  {.position = {0.32f * r, 0, 0.2f * r}});
            break;
        case Hat::Flower:
            // The petals ring the point (0.3r, 0.08r) in the x-y plane, so the flower faces
            // forward; the first one sits at x 0.45r. The centre uses the same point but lies
            // 0.05r further forward, to show in front of the petals. Move both together.
            for (int i = 0; i < 5; ++i) {
                const float angle = glm::radians(72.0f * static_cast<float>(i));
                b.Add(Sphere{.radius = 0.12f * r, .segments = 6, .rings = 4}, a,
                      {.position = {0.3f * r + 0.15f * r * std::cos(angle),
                                    0.08f * r + 0.15f * r * std::sin(angle), 0.25f * r},
                       .scale = {1, 1, 0.5f}});
            }
            b.Add(Sphere{.radius = 0.09f * r, .segments = 6, .rings = 4}, Paint::Sunflower,
                  {.position = {0.3f * r, 0.08f * r, 0.3f * r}});
            break;
        case Hat::Propeller:
            dome(0.6f * r, 0.28f * r, a, -0.16f * r);
            b.Add(
                Cylinder{
                    .radius = 0.03f * r, .height = 0.2f * r, .bevel = 0, .segments = 5, .bevelSegments = 1},
                Paint::Ink, {.position = {0, 0.2f * r, 0}});
            for (const float side : kSides) {
                // A blade 0.5r long and centred 0.26r out has its inner end at 0.01r, inside the
                // shaft's radius of 0.03r, so the two meet without a gap. The opposite 8 degree
                // rolls raise both outer ends.
                b.Add(RoundedBox{.size = {0.5f * r, 0.03f * r, 0.14f * r}, .radius = 0},
                      side < 0 ? Paint::Sky : Paint::Sunflower,
                      {.position = {0.26f * r * side, 0.3f * r, 0}, .rotation = {0, 0, 8 * side}});
            }
            break;
        case Hat::Cowboy:
            b.Add(Lathe{.profile = {{0, -0.08f * r},
                                    {0.95f * r, -0.08f * r},
                                    {0.98f * r, 0.0f},
                                    {0.5f * r, 0.02f * r},
                                    {0.5f * r, 0.3f * r},
                                    {0.35f * r, 0.44f * r},
                                    {0, 0.4f * r}},
                        .segments = 12},
                  a, {.scale = {1, 1, 0.85f}});
            // Radius 0.51r clears the crown's 0.5r, but only because the band repeats the 0.85
            // squeeze in z. With a different squeeze it would sink into the oval crown or stand
            // away from it.
            b.Add(Cylinder{.radius = 0.51f * r, .height = 0.08f * r, .bevel = 0, .segments = 12},
                  Paint::Cocoa, {.position = {0, 0.06f * r, 0}, .scale = {1, 1, 0.85f}});
            break;
        case Hat::Witch:
            b.Add(Lathe{.profile = {{0, -0.08f * r},
                                    {0.9f * r, -0.08f * r},
                                    {0.9f * r, -0.03f * r},
                                    {0.5f * r, -0.03f * r},
                                    {0.05f * r, 1.0f * r},
                                    {0, 1.02f * r}},
                        .segments = 12},
                  a, {.rotation = {-8, 0, 0}});
            // Shares the cone's -8 degree tilt, which tips the point backward. The cone narrows
            // from 0.5r at -0.03r to 0.05r at 1.0r, so at the band's height of 0.05r its radius is
            // about 0.465r, just under the band's 0.47r. Raising the band leaves it loose,
            // lowering it lets the cone through.
            b.Add(Cylinder{.radius = 0.47f * r, .height = 0.1f * r, .bevel = 0, .segments = 12},
                  Paint::Sunflower, {.position = {0, 0.05f * r, 0}, .rotation = {-8, 0, 0}});
            break;
        case Hat::Chef:
            b.Add(Cylinder{.radius = 0.48f * r,
                           .height = 0.3f * r,
                           .bevel = 0.03f * r,
                           .segments = 12,
                           .bevelSegments = 1},
                  Paint::Snow, {.position = {0, 0.1f * r, 0}});
            // Squashed to 0.6, the radius of 0.55r becomes 0.33r upright. The puff then spans
            // 0.12r to 0.78r, and its underside sinks into the band.
            b.Add(Sphere{.radius = 0.55f * r, .segments = 10, .rings = 6}, Paint::Snow,
                  {.position = {0, 0.45f * r, 0}, .scale = {1, 0.6f, 1}});
            break;
        case Hat::Helmet:
            // The outer rim is lower than the middle of the underside, -0.75r against -0.68r, and
            // the widest ring of 1.1r lies a little above that rim.
            b.Add(Lathe{.profile = {{0, -0.68f * r},
                                    {1.05f * r, -0.75f * r},
                                    {1.1f * r, -0.58f * r},
                                    {1.0f * r, -0.18f * r},
                                    {0.65f * r, 0.1f * r},
                                    {0, 0.18f * r}},
                        .segments = 12},
                  a);
            b.Add(Cylinder{.radius = 0.16f * r, .height = 0.08f * r, .bevel = 0, .segments = 8},
                  Paint::Sunflower, {.position = {0, -0.3f * r, 0.95f * r}, .rotation = {80, 0, 0}});
            break;
        case Hat::Headset:
            b.Add(RoundedBox{.size = {1.3f * r, 0.1f * r, 0.18f * r}, .radius = 0}, Paint::Ink,
                  {.position = {0, 0.04f * r, 0}});
            for (const float side : kSides) {
                // The arms join the band to the ear pads. With a 30 degree roll, an arm 0.6r long
                // around x 0.85r runs from about 0.70r at the top, near the band's end at 0.65r,
                // to 1.0r at the bottom, next to the pad at 1.1r.
                b.Add(RoundedBox{.size = {0.1f * r, 0.6f * r, 0.18f * r}, .radius = 0}, Paint::Ink,
                      {.position = {0.85f * r * side, -0.35f * r, 0}, .rotation = {0, 0, 30 * side}});
                b.Add(Cylinder{.radius = 0.24f * r,
                               .height = 0.16f * r,
                               .bevel = 0.03f * r,
                               .segments = 8,
                               .bevelSegments = 1},
                      a, {.position = {1.1f * r * side, -0.88f * r, 0}, .rotation = {0, 0, 90}});
            }
            // The boom and its ball belong to the +x side alone, so they stay outside the loop
            // over both sides.
            b.Add(Capsule{.radius = 0.04f * r, .height = 0.75f * r, .segments = 5, .rings = 1}, Paint::Ink,
                  {.position = {0.9f * r, -1.15f * r, 0.45f * r}, .rotation = {0, 50, 80}});
            b.Add(Sphere{.radius = 0.09f * r, .segments = 6, .rings = 3}, a,
                  {.position = {0.62f * r, -1.2f * r, 0.75f * r}});
            break;
        case Hat::Bandana:
            dome(1.04f * r, 0.5f * r, a, -0.42f * r);
            // The two knot ends differ in length, pitch and yaw, so they hang unevenly. Pitches
            // beyond -90 degrees point them back and down.
            b.Add(Cone{.radius = 0.16f * r, .height = 0.45f * r, .segments = 5, .bevelSegments = 1}, a,
                  {.position = {0.1f * r, -0.4f * r, -0.95f * r},
                   .rotation = {-130, 20, 0},
                   .scale = {1, 1, 0.4f}});
            b.Add(Cone{.radius = 0.16f * r, .height = 0.4f * r, .segments = 5, .bevelSegments = 1}, a,
                  {.position = {-0.1f * r, -0.4f * r, -0.95f * r},
                   .rotation = {-150, -20, 0},
                   .scale = {1, 1, 0.4f}});
            break;
        case Hat::Visor:
            // A ring without a dome: the top of the head stays open, and AddHair keeps the fringe
            // for this hat.
            b.Add(Torus{.radius = 1.0f * r, .tubeRadius = 0.09f * r, .segments = 12, .sides = 4}, a,
                  {.position = {0, -0.5f * r, 0}, .scale = {1.05f, 1, 1}});
            b.Add(RoundedBox{.size = {0.9f * r, 0.06f * r, 0.55f * r}, .radius = 0}, a,
                  {.position = {0, -0.5f * r, 1.15f * r}, .rotation = {-12, 0, 0}});
            break;
        case Hat::Beret:
            // Flattened to 0.3, the sphere is 0.21r high on either side of its centre, so its top
            // is near 0.19r and the stalk at 0.2r grows out of it. Both share the 0.12r shift in
            // x.
            b.Add(Sphere{.radius = 0.7f * r, .segments = 10, .rings = 5}, a,
                  {.position = {0.12f * r, -0.02f * r, 0}, .rotation = {0, 0, -12}, .scale = {1, 0.3f, 1}});
            b.Add(
                Cylinder{
                    .radius = 0.04f * r, .height = 0.14f * r, .bevel = 0, .segments = 5, .bevelSegments = 1},
                a, {.position = {0.12f * r, 0.2f * r, 0}});
            break;
        case Hat::Leaf:
            b.Add(
                Cylinder{
                    .radius = 0.04f * r, .height = 0.3f * r, .bevel = 0, .segments = 5, .bevelSegments = 1},
                Paint::LeafDark, {.position = {0, 0.1f * r, 0}});
            for (const float side : kSides) {
                // The roll of -60 * side leans each leaf away from the stem, 60 degrees off
                // upright.
                b.Add(Extrusion{.outline = Outline::Leaf({0.22f * r, 0.5f * r}, 3),
                                .depth = 0.04f * r,
                                .bevel = 0.01f * r},
                      Paint::Leaf,
                      {.position = {0.2f * r * side, 0.32f * r, 0}, .rotation = {0, 0, -60 * side}});
            }
            break;
    }
}

// Builds a cap and a fringe shared by the styles, then the pieces of the chosen one. Only the
// fringe depends on the hat; the cap and the style's pieces are added under any hat. On a round
// head of radius r, the cap's front at height 0.2r is at z -0.1r + 1.02r = 0.92r, behind the
// head's own 0.98r, while its top at 1.06r stands clear. Changing the offset or the scale alone
// can bring hair over the face.
void Accessories::AddHair(MeshBuilder& b, const Species& s) {
    if (s.hair == Hair::None) return;
    const float r = HeadRadius(s);
    const Paint p = s.hairPaint;
    // A cap over the top and back of the head; it dips below the surface above the brow,
    // so the face stays clear.
    b.Add(Sphere{.radius = r, .segments = 10, .rings = 6}, p,
          {.position = {0, 0.2f * r, -0.1f * r}, .scale = {1.12f, 0.86f, 1.02f}});
    // A swept fringe, unless a hat that wraps the head would show it through.
    const bool wrapped =
        s.hat == Hat::Cap || s.hat == Hat::Beanie || s.hat == Hat::Bandana || s.hat == Hat::Helmet;
    // A new hat that comes down over the forehead has to join the list above, or the fringe, which
    // reaches well forward at z 0.68r, pokes through it.
    if (!wrapped) {
        b.Add(Sphere{.radius = 0.3f * r, .segments = 6, .rings = 4}, p,
              {.position = {0.28f * r, 0.62f * r, 0.68f * r},
               .rotation = {0, 0, 30},
               .scale = {1.4f, 0.6f, 0.8f}});
    }
    switch (s.hair) {
        case Hair::None:
        // Short hair is the cap and fringe alone. None has already returned at the top and is
        // named here to keep the switch complete.
        case Hair::Short:
            break;
        case Hair::Bob:
            for (const float side : kSides) {
                b.Add(Sphere{.radius = 0.36f * r, .segments = 6, .rings = 4}, p,
                      {.position = {0.88f * r * side, -0.15f * r, -0.1f * r}, .scale = {0.7f, 1.2f, 1}});
            }
            break;
        case Hair::Bun:
            b.Add(Sphere{.radius = 0.3f * r, .segments = 8, .rings = 5}, p,
                  {.position = {0, 1.0f * r, -0.35f * r}});
            break;
        case Hair::Spiky:
            for (int i = 0; i < 4; ++i) {
                // Centres the four spikes on the middle: k is -1.5, -0.5, 0.5, 1.5. That gives x
                // from -0.45r to 0.45r and rolls of 27, 9, -9 and -27 degrees, so the spikes fan
                // outward.
                const float k = static_cast<float>(i) - 1.5f;
                b.Add(Cone{.radius = 0.2f * r, .height = 0.45f * r, .segments = 4, .bevelSegments = 1}, p,
                      {.position = {0.3f * r * k, 0.85f * r, 0.1f * r}, .rotation = {20, 0, -18 * k}});
            }
            break;
        case Hair::Curly:
            for (int i = 0; i < 5; ++i) {
                // Five curls on an arc from -60 to 60 degrees, where 0 is straight up. The middle
                // one sits at y 0.75r + 0.1r = 0.85r, the end ones at x about 0.74r either way and
                // y 0.475r.
                const float angle = glm::radians(-60.0f + 30.0f * static_cast<float>(i));
                b.Add(IcoSphere{.radius = 0.26f * r, .subdivisions = 0}, p,
                      {.position = {0.85f * r * std::sin(angle), 0.75f * r * std::cos(angle) + 0.1f * r,
                                    0.2f * r}});
            }
            break;
        case Hair::Ponytail:
            b.Add(Capsule{.radius = 0.16f * r, .height = 0.8f * r, .segments = 6, .rings = 2}, p,
                  {.position = {0, 0.2f * r, -1.05f * r}, .rotation = {25, 0, 0}});
            break;
    }
}

// The origin is where the tail meets the body, and the pieces extend from there towards -z. The
// lengths are fixed and this method applies no scale of its own, so a species' proportions don't
// alter them here.
void Accessories::AddTail(MeshBuilder& b, const Species& s) {
    // Despite its name this holds the skin paint, so that tails match the body. The curly tail
    // takes the real fur paint from `s.fur`, and the puff is always snow.
    const Paint fur = s.skin;
    switch (s.tail) {
        case Tail::None:
            break;
        case Tail::Puff:
            b.Add(IcoSphere{.radius = 0.13f, .subdivisions = 1}, Paint::Snow, {.position = {0, 0, -0.05f}});
            break;
        case Tail::Stub:
            b.Add(Sphere{.radius = 0.09f, .segments = 6, .rings = 4}, fur, {.position = {0, 0, -0.04f}});
            break;
        case Tail::Long:
            // Two capsules at different pitches form the bend: the first slopes back at -50
            // degrees, the second stands nearly upright at -10. The accent ball marks the end, so
            // it has to move with the second one.
            b.Add(Capsule{.radius = 0.05f, .height = 0.55f, .segments = 5, .rings = 2}, fur,
                  {.position = {0, 0.12f, -0.2f}, .rotation = {-50, 0, 0}});
            b.Add(Capsule{.radius = 0.05f, .height = 0.35f, .segments = 5, .rings = 2}, fur,
                  {.position = {0, 0.42f, -0.33f}, .rotation = {-10, 0, 0}});
            b.Add(Sphere{.radius = 0.07f, .segments = 6, .rings = 3}, s.accent,
                  {.position = {0, 0.58f, -0.33f}});
            break;
        case Tail::Bushy:
            // Stretched to 1.6, the sphere reaches 0.32 along its length. Pitched -40 degrees from
            // (y 0.22, z -0.25), its end lies near y 0.47, z -0.46, and the white ball at y 0.48,
            // z -0.4 covers it as the tip.
            b.Add(Sphere{.radius = 0.2f, .segments = 7, .rings = 5}, fur,
                  {.position = {0, 0.22f, -0.25f}, .rotation = {-40, 0, 0}, .scale = {0.8f, 1.6f, 0.8f}});
            b.Add(Sphere{.radius = 0.11f, .segments = 6, .rings = 4}, Paint::Snow,
                  {.position = {0, 0.48f, -0.4f}, .scale = {1, 1.2f, 1}});
            break;
        case Tail::Curly:
            b.Add(Torus{.radius = 0.08f, .tubeRadius = 0.03f, .segments = 8, .sides = 4}, s.fur,
                  {.position = {0, 0.05f, -0.08f}, .rotation = {0, 90, 90}});
            break;
        case Tail::Spiky:
            // A pitch of -105 degrees points the cone backward and 15 degrees below level.
            b.Add(
                Cone{.radius = 0.13f, .height = 0.6f, .tipRadius = 0.02f, .segments = 5, .bevelSegments = 1},
                fur, {.position = {0, 0.02f, 0}, .rotation = {-105, 0, 0}});
            // The spikes step down as they go back, following the cone's slope: the first is at y
            // 0.1, z -0.15 and the second at y 0.07, z -0.33.
            for (int i = 0; i < 2; ++i) {
                b.Add(Cone{.radius = 0.05f, .height = 0.14f, .segments = 4, .bevelSegments = 1}, s.accent,
                      {.position = {0, 0.1f - 0.03f * static_cast<float>(i),
                                    -0.15f - 0.18f * static_cast<float>(i)},
                       .rotation = {-30, 0, 0}});
            }
            break;
    }
}

// Adds one wing per side, starting from a point off the middle of the back. Lengths are fixed, as
// for tails, and don't depend on the head.
void Accessories::AddWings(MeshBuilder& b, const Species& s) {
    for (const float side : kSides) {
        // Read by the bat wing alone. Feather and bug wings spell out their own placements, so an
        // edit here leaves them as they are.
        const Placement at{.position = {0.28f * side, 0.1f, -0.05f},
                           .rotation = {0, 90 - 35 * side, -25 * side},
                           .scale = {side, 1, 1}};
        switch (s.wings) {
            case Wings::None:
                break;
            case Wings::Feather:
                b.Add(
                    Extrusion{.outline = Outline::Teardrop({0.35f, 0.7f}, 6), .depth = 0.05f, .bevel = 0},
                    Paint::Snow,
                    {.position = {0.35f * side, 0.15f, -0.08f}, .rotation = {0, 90 - 30 * side, -60 * side}});
                break;
            case Wings::Bat: {
                // The points walk once round the wing's edge, and the inward ones, such as (0.45,
                // 0.15) and (0.22, -0.05), cut the scallops. Keep them in order along the edge,
                // since swapping two makes the outline cross itself.
                const std::vector<Vec2> outline{{0, 0},         {0.7f, 0.45f},  {0.62f, 0.1f},
                                                {0.45f, 0.15f}, {0.4f, -0.15f}, {0.22f, -0.05f},
                                                {0.12f, -0.3f}};
                b.Add(Extrusion{.outline = outline, .depth = 0.04f, .bevel = 0}, Paint::VioletDark, at);
                break;
            }
            case Wings::Bug:
                b.Add(
                    Extrusion{.outline = Outline::Ellipse({0.32f, 0.6f}, 8), .depth = 0.03f, .bevel = 0},
                    Paint::Sky,
                    {.position = {0.22f * side, 0.15f, -0.06f}, .rotation = {0, 90 - 35 * side, -40 * side}});
                break;
        }
    }
}

// Items sit around an origin on the back, with negative z leading away from the body. Pieces that
// reach slightly into positive z are sunk into the body, so no gap opens behind them.
void Accessories::AddBackItem(MeshBuilder& b, const Species& s) {
    switch (s.back) {
        case BackItem::None:
            break;
        case BackItem::Backpack:
            b.Add(RoundedBox{.size = {0.42f, 0.42f, 0.2f}, .radius = 0.07f, .segments = 1}, s.accent,
                  {.position = {0, 0.0f, -0.08f}});
            // The flap is 0.02 wider and deeper than the bag, which keeps its sides from
            // coinciding with the bag's. It also rises to 0.16 + 0.08 = 0.24, above the bag's top
            // at 0.21.
            b.Add(RoundedBox{.size = {0.44f, 0.16f, 0.22f}, .radius = 0}, Paint::HoneyDark,
                  {.position = {0, 0.16f, -0.09f}});
            break;
        case BackItem::JetPack:
            for (const float side : kSides) {
                b.Add(Capsule{.radius = 0.12f, .height = 0.5f, .segments = 6, .rings = 2}, Paint::Stone,
                      {.position = {0.14f * side, 0.02f, -0.14f}});
                // This cone and the yellow one below it are turned 180 degrees to point down. Both
                // are part of the mesh, so they show whether or not the VIP guest's separate jet
                // particles are switched on.
                b.Add(Cone{.radius = 0.1f, .height = 0.12f, .bevel = 0, .segments = 6}, Paint::Slate,
                      {.position = {0.14f * side, -0.22f, -0.14f}, .rotation = {180, 0, 0}});
                b.Add(Cone{.radius = 0.07f, .height = 0.22f, .bevel = 0, .segments = 5}, Paint::Sunflower,
                      {.position = {0.14f * side, -0.33f, -0.14f}, .rotation = {180, 0, 0}});
            }
            b.Add(RoundedBox{.size = {0.2f, 0.24f, 0.12f}, .radius = 0}, Paint::Coral,
                  {.position = {0, 0.05f, -0.08f}});
            break;
        case BackItem::Cape:
            // Needs no half turn: an unturned extrusion faces -z, which is the outer side of
            // something worn on the back. The outline widens from 0.52 at the shoulders to 0.8
            // near the hem, whose middle point hangs lowest.
            b.Add(
                Extrusion{
                    .outline = {{-0.26f, 0.3f}, {0.26f, 0.3f}, {0.4f, -0.55f}, {0, -0.62f}, {-0.4f, -0.55f}},
                    .depth = 0.04f,
                    .bevel = 0},
                s.accent, {.position = {0, -0.05f, -0.03f}, .rotation = {-8, 0, 0}});
            break;
        case BackItem::Shell:
            // Flattened to 0.55, the sphere is 0.22 deep either way, so from z -0.02 it stands out
            // to -0.24 behind while its front half is buried in the body.
            b.Add(Sphere{.radius = 0.4f, .segments = 10, .rings = 6}, s.accent,
                  {.position = {0, -0.05f, -0.02f}, .scale = {1, 1.1f, 0.55f}});
            break;
        case BackItem::Tank:
            b.Add(Capsule{.radius = 0.14f, .height = 0.5f, .segments = 8, .rings = 2}, Paint::LeafDark,
                  {.position = {0, 0, -0.14f}});
            break;
    }
}

// Coordinates are relative to the hand, so a piece near the origin is what the character appears
// to grip. Moving an item along its own length changes where it is held.
void Accessories::AddHandItem(MeshBuilder& b, const Species& s) {
    switch (s.hand) {
        case HandItem::None:
            break;
        case HandItem::Mop:
            // Held by the middle of the handle, the mop head just clear of the floor.
            b.Add(
                Cylinder{.radius = 0.03f, .height = 1.1f, .bevel = 0.01f, .segments = 6, .bevelSegments = 1},
                Paint::Honey, {.position = {0, 0.3f, 0.05f}});
            b.Add(Sphere{.radius = 0.16f, .segments = 8, .rings = 4}, Paint::Snow,
                  {.position = {0, -0.22f, 0.05f}, .scale = {1, 0.6f, 1}});
            break;
        case HandItem::Sponge:
            b.Add(RoundedBox{.size = {0.2f, 0.12f, 0.14f}, .radius = 0.04f, .segments = 1}, Paint::Sunflower,
                  {.position = {0, -0.04f, 0.04f}});
            break;
        case HandItem::Clipboard:
            b.Add(RoundedBox{.size = {0.26f, 0.34f, 0.03f}, .radius = 0}, Paint::Honey,
                  {.position = {0, -0.02f, 0.08f}, .rotation = {-60, 0, 0}});
            // The sheet must clear the board. With both pitched -60 degrees, its offset of 0.02 up
            // and 0.02 forward comes to about 0.027 along the board's normal, more than the 0.02
            // taken by half of both thicknesses, so the sheet lies on top.
            b.Add(RoundedBox{.size = {0.2f, 0.24f, 0.01f}, .radius = 0}, Paint::Snow,
                  {.position = {0, 0.0f, 0.1f}, .rotation = {-60, 0, 0}});
            break;
        case HandItem::Plunger:
            b.Add(
                Cylinder{.radius = 0.025f, .height = 0.6f, .bevel = 0.01f, .segments = 6, .bevelSegments = 1},
                Paint::Honey, {.position = {0, 0.05f, 0}});
            // The cup carries its heights in the profile and has no placement, so it turns about
            // the line x = 0, z = 0. That is why the handle above has no forward offset, unlike
            // the mop's.
            b.Add(Lathe{.profile = {{0, -0.3f}, {0.13f, -0.3f}, {0.08f, -0.2f}, {0.02f, -0.18f}, {0, -0.18f}},
                        .segments = 8},
                  Paint::CoralDark);
            break;
        case HandItem::Gun:
            b.Add(RoundedBox{.size = {0.12f, 0.16f, 0.5f}, .radius = 0}, Paint::Slate,
                  {.position = {0, 0.0f, 0.15f}});
            // Pitched 90 degrees to lie along z. Its 0.3 length around z 0.5 begins at 0.35,
            // inside the body, which ends at 0.15 + 0.25 = 0.4.
            b.Add(
                Cylinder{.radius = 0.035f, .height = 0.3f, .bevel = 0.01f, .segments = 6, .bevelSegments = 1},
                Paint::Ink, {.position = {0, 0.03f, 0.5f}, .rotation = {90, 0, 0}});
            b.Add(RoundedBox{.size = {0.08f, 0.16f, 0.08f}, .radius = 0}, Paint::Cocoa,
                  {.position = {0, -0.1f, 0.02f}});
            break;
        case HandItem::Wand:
            b.Add(
                Cylinder{.radius = 0.025f, .height = 0.5f, .bevel = 0.01f, .segments = 5, .bevelSegments = 1},
                Paint::Cocoa, {.position = {0, 0, 0.15f}, .rotation = {70, 0, 0}});
            // Placed at the stick's far end: half of its 0.5 length at 70 degrees adds about 0.09
            // up and 0.23 forward to z 0.15, which comes to y 0.09, z 0.38. A longer or steeper
            // stick needs a new position for the star.
            b.Add(Extrusion{.outline = Outline::Star(5, 0.14f, 0.06f), .depth = 0.05f, .bevel = 0},
                  Paint::Sunflower, FacingFront({0, 0.1f, 0.4f}));
            break;
        case HandItem::Sword:
            // The blade's centre lies well ahead of the hand. At 70 degrees, half of its 0.7
            // length takes the near end back to about y -0.02, z 0.07, where the guard sits with
            // the same pitch.
            b.Add(RoundedBox{.size = {0.08f, 0.7f, 0.03f}, .radius = 0}, Paint::Stone,
                  {.position = {0, 0.1f, 0.4f}, .rotation = {70, 0, 0}});
            b.Add(RoundedBox{.size = {0.28f, 0.05f, 0.06f}, .radius = 0}, Paint::Sunflower,
                  {.position = {0, 0.0f, 0.08f}, .rotation = {70, 0, 0}});
            break;
        case HandItem::Cone:
            // Turned over so that the point faces down and the wide end holds the ball, whose
            // centre is 0.04 higher than the cone's position.
            b.Add(Cone{.radius = 0.09f, .height = 0.25f, .segments = 6, .bevelSegments = 1}, Paint::Honey,
                  {.position = {0, 0.12f, 0.05f}, .rotation = {180, 0, 0}});
            b.Add(Sphere{.radius = 0.1f, .segments = 6, .rings = 4}, Paint::Blush,
                  {.position = {0, 0.16f, 0.05f}});
            break;
    }
}

}  // namespace content
