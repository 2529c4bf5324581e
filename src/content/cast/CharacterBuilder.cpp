/*
 * Builds a character's meshes by running one fill function per joint and storing each result under
 * that joint's index. Every fill works in its own joint's space, with the joint at the origin, and
 * takes its sizes and paints from a single species row. The shared scale is applied around the
 * fill, so the shapes themselves are written unscaled. Face pieces find their depth on the same
 * squashed head ellipsoid, which keeps the separate head, eye and mouth meshes fitting together.
 * Ears, hair, hats and other extras come from Accessories and go through the same path.
 */
#include "content/cast/CharacterBuilder.h"

#include <cmath>
#include <functional>

#include "content/cast/Accessories.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Outline.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Multiplying an x offset or an angle by these values mirrors a piece, so paired parts are written
// once.
constexpr float kSides[] = {-1.0f, 1.0f};
// The head is a little wider than tall, the chunky toy look.
constexpr Vec3 kHeadSquash{1.08f, 0.95f, 1.0f};

// Torso outlines as (share of the half width, share of the height), bottom to top.
std::vector<Vec2> TorsoProfile(BodyShape shape) {
    // Each outline starts and ends at x = 0, which closes the turned shape at both ends. It starts
    // at -0.12 of the height, below the body joint, so the torso overlaps the hips and leaves no
    // gap when it leans.
    switch (shape) {
        case BodyShape::Bean:
            return {{0, -0.12f},    {0.7f, -0.1f},  {0.95f, 0.15f}, {1.0f, 0.42f},
                    {0.88f, 0.72f}, {0.62f, 0.94f}, {0, 1.0f}};
        case BodyShape::Barrel:
            return {{0, -0.12f},    {0.85f, -0.1f}, {1.0f, 0.12f}, {1.0f, 0.6f},
                    {0.95f, 0.86f}, {0.7f, 0.98f},  {0, 1.0f}};
        case BodyShape::Pear:
            return {{0, -0.12f},    {0.82f, -0.1f}, {1.0f, 0.2f}, {0.88f, 0.55f},
                    {0.62f, 0.86f}, {0.45f, 0.98f}, {0, 1.0f}};
        case BodyShape::Kite:
            return {{0, -0.12f},   {0.62f, -0.1f}, {0.7f, 0.22f}, {0.86f, 0.6f},
                    {1.0f, 0.84f}, {0.75f, 0.98f}, {0, 1.0f}};
    }
    // A shape without a case gives an empty outline, and Body would then have nothing to turn.
    return {};
}

// A point on the front of the head, `x` across and `y` up from its centre, pressed in a
// little so that what sits there looks attached.
Vec3 OnFace(float radius, float x, float y, float inset = 0.96f) {
    // Solves the head ellipsoid for z. With radius 1, x 0.34 and y 0.3 this is 1 - 0.099 - 0.100 =
    // 0.801, so z is 0.895 before the inset and 0.859 after it. The clamp keeps the root from
    // going NaN for a point outside the head's outline, which lands at z = 0. The z squash is 1
    // and has no term here; changing it would need one.
    const float zz = std::max(
        radius * radius - x * x / (kHeadSquash.x * kHeadSquash.x) - y * y / (kHeadSquash.y * kHeadSquash.y),
        0.0f);
    return {x, y, std::sqrt(zz) * inset};
}

// A crescent opening upward, `width` across: smiles.
std::vector<Vec2> Crescent(float width, float depth, int segments) {
    // The angles run from 1.1 pi to 1.9 pi, where the sine is negative, so the whole shape hangs
    // below y = 0 and its lowest point is near -depth. The tips lie at 0.95 of the half width.
    // `segments` divides, so it must be at least 1.
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float a =
            glm::pi<float>() * (1.1f + 0.8f * static_cast<float>(i) / static_cast<float>(segments));
        points.emplace_back(std::cos(a) * width * 0.5f, std::sin(a) * depth);
    }
    // The inner edge runs back from right to left and skips both end steps, so the two arcs meet
    // in the single points of the tips. Six segments give 7 + 5 = 12 points.
    for (int i = segments - 1; i >= 1; --i) {
        const float a =
            glm::pi<float>() * (1.1f + 0.8f * static_cast<float>(i) / static_cast<float>(segments));
        points.emplace_back(std::cos(a) * width * 0.42f, std::sin(a) * depth * 0.35f);
    }
    return points;
}

// The letter is drawn in a unit square with bars 0.22 thick, then shifted by half so that it turns
// about its middle. At size 0.24 the corner (1, 1) lands at (0.12, 0.12).
std::vector<Vec2> LetterZ(float size) {
    const std::vector<Vec2> unit{{0, 0}, {1, 0}, {1, 0.22f}, {0.36f, 0.22f}, {1, 0.78f},
                                 {1, 1}, {0, 1}, {0, 0.78f}, {0.64f, 0.78f}, {0, 0.22f}};
    std::vector<Vec2> out;
    out.reserve(unit.size());
    for (const Vec2& p : unit) out.push_back((p - Vec2(0.5f)) * size);
    return out;
}

// The curve's x runs from -16 to 16, so dividing by 32 makes `size` the full width. The y range is
// not centred: the point at the bottom reaches -17/32 of the size. The loop stops before a full
// turn because that point would repeat the first one.
std::vector<Vec2> HeartShape(float size, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i < segments; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back(Vec2(x, y) * (size / 32.0f));
    }
    return out;
}

// A flat piece facing +z, where the face looks.
Placement Front(Vec3 at, float roll = 0, Vec3 scale = Vec3(1)) {
    // The half turn about y also carries the outline's +x to the model's -x, which matters for any
    // outline that is not symmetric.
    return {.position = at, .rotation = {0, 180, roll}, .scale = scale};
}

// Holds the fill functions for the joints of one species. They only add shapes to the builder they
// are given and keep no state between calls, so joints can be built in any order.
class Parts {
  public:
    explicit Parts(const Species& s) : s_(s), p_(s.proportions), r_(s.proportions.headRadius) {}

    // Wraps the fill in the species' scale, so every position and size it adds shrinks or grows
    // about the joint. A fill that adds no triangles gives a null mesh instead of an empty one,
    // and CharacterRig then makes that joint's object without a renderer.
    engine::MeshPtr Make(Joint joint, const std::function<void(MeshBuilder&)>& fill) const {
        MeshBuilder b(s_.id + "/" + std::string(Rig::Name(joint)));
        b.Push({.scale = Vec3(p_.scale)});
        fill(b);
        b.Pop();
        if (b.triangleCount() == 0) return nullptr;
        return b.Build();
    }

    // The centre is 0.9 radii above the joint while the squashed sphere reaches 0.95 radii down,
    // so the head dips 0.05 radii below its joint and overlaps the neck.
    void Head(MeshBuilder& b) const {
        const Vec3 centre{0, r_ * 0.9f, 0};
        b.Add(Sphere{.radius = r_, .segments = 12, .rings = 8}, s_.skin,
              {.position = centre, .scale = kHeadSquash});
        // From here until the Pop, positions count from the head's centre, the origin OnFace
        // assumes. The nose, hair and brows depend on this.
        b.Push({.position = centre});
        if (s_.cheeks) {
            for (const float side : kSides) {
                b.Add(IcoSphere{.radius = 0.13f * r_, .subdivisions = 0}, Paint::Blush,
                      {.position = OnFace(r_, 0.55f * r_ * side, -0.2f * r_, 0.93f),
                       .scale = {1.2f, 0.8f, 0.5f}});
            }
        }
        Nose(b);
        Accessories::AddHair(b, s_);
        // The brows belong to the head's mesh and not to the eyes', so a blink squashing the Eyes
        // joint leaves them as they are.
        if (s_.eyes == EyeLook::Angry) {
            for (const float side : kSides) {
                b.Add(RoundedBox{.size = {0.28f * r_, 0.07f * r_, 0.08f * r_}, .radius = 0}, Paint::Ink,
                      {.position = OnFace(r_, 0.34f * r_ * side, 0.3f * r_, 1.0f),
                       .rotation = {0, 0, -20 * side}});
            }
        }
        b.Pop();
    }

    // Works only inside Head's push, since its positions count from the head's centre. A nose kind
    // without a case adds nothing.
    void Nose(MeshBuilder& b) const {
        const Vec3 at = OnFace(r_, 0, -0.1f * r_, 0.97f);
        switch (s_.nose) {
            case Nose::Button:
                b.Add(Sphere{.radius = 0.07f * r_, .segments = 6, .rings = 4}, Paint::CoralDark,
                      {.position = at, .scale = {1.2f, 0.9f, 0.8f}});
                break;
            case Nose::Snout:
                b.Add(Cylinder{.radius = 0.2f * r_,
                               .height = 0.2f * r_,
                               .bevel = 0.05f * r_,
                               .segments = 10,
                               .bevelSegments = 1},
                      Paint::Blush, {.position = at, .rotation = {90, 0, 0}, .scale = {1.2f, 1, 0.85f}});
                // The nostrils sit 0.1 radii ahead of the snout's position, half its 0.2 height,
                // so they show on its front disc.
                for (const float side : kSides) {
                    b.Add(Sphere{.radius = 0.045f * r_, .segments = 5, .rings = 3}, Paint::CoralDark,
                          {.position = at + Vec3(0.08f * r_ * side, 0, 0.1f * r_)});
                }
                break;
            case Nose::Beak:
                b.Add(Cone{.radius = 0.18f * r_,
                           .height = 0.34f * r_,
                           .tipRadius = 0.05f * r_,
                           .segments = 6,
                           .bevelSegments = 1},
                      Paint::Sunflower,
                      {.position = at - Vec3(0, 0, 0.05f * r_),
                       .rotation = {90, 0, 0},
                       .scale = {1.3f, 1, 0.7f}});
                break;
            case Nose::Muzzle:
                b.Add(Sphere{.radius = 0.3f * r_, .segments = 7, .rings = 4}, s_.fur,
                      {.position = at - Vec3(0, 0.06f * r_, 0.08f * r_), .scale = {1.25f, 0.8f, 0.8f}});
                b.Add(Sphere{.radius = 0.1f * r_, .segments = 5, .rings = 3}, Paint::Ink,
                      {.position = at + Vec3(0, 0.04f * r_, 0.14f * r_), .scale = {1.3f, 0.9f, 0.9f}});
                break;
            case Nose::Trunk:
                b.Add(Capsule{.radius = 0.12f * r_, .height = 0.7f * r_, .segments = 7, .rings = 2}, s_.skin,
                      {.position = at + Vec3(0, -0.22f * r_, 0.16f * r_), .rotation = {-25, 0, 0}});
                break;
        }
    }

    void Eyes(MeshBuilder& b) const {
        // Eyes sit at y = 0 of their joint, so the blink squashes them about their middle.
        const float lift = r_ * 0.08f;
        // OnFace is asked for the depth at the eyes' real height, then that height is taken off
        // again. The Eyes joint must therefore supply it: a joint placed elsewhere would leave the
        // eyes floating or sunk.
        for (const float side : kSides) {
            const Vec3 at = OnFace(r_, 0.36f * r_ * side, lift, 0.95f) - Vec3(0, lift, 0);
            // The x offset is not multiplied by `side`, so both highlights fall on the same side
            // of their eyes, as from one light.
            const Vec3 glint = at + Vec3(-0.04f * r_, 0.06f * r_, 0.07f * r_);
            switch (s_.eyes) {
                // Angry eyes are the plain dots; the brows that set them apart are added in Head.
                case EyeLook::Dots:
                case EyeLook::Angry:
                    b.Add(Sphere{.radius = 0.14f * r_, .segments = 7, .rings = 4}, Paint::Ink,
                          {.position = at, .scale = {0.8f, 1.1f, 0.55f}});
                    b.Add(IcoSphere{.radius = 0.045f * r_, .subdivisions = 0}, Paint::Snow,
                          {.position = glint});
                    break;
                case EyeLook::Patches:
                    b.Add(Sphere{.radius = 0.22f * r_, .segments = 7, .rings = 4}, Paint::Ink,
                          {.position = at - Vec3(0, 0.03f * r_, 0.02f * r_),
                           .rotation = {0, 0, -25 * side},
                           .scale = {0.8f, 1.15f, 0.4f}});
                    b.Add(IcoSphere{.radius = 0.07f * r_, .subdivisions = 0}, Paint::Snow,
                          {.position = at + Vec3(0, 0, 0.07f * r_)});
                    break;
                // Each layer steps forward or the one behind would swallow it. The white's front
                // is 0.2 * 0.45 = 0.09 radii out, the pupil's 0.05 + 0.13 * 0.45 = 0.109, and the
                // glint is centred at 0.07 + 0.04 = 0.11.
                case EyeLook::Big:
                    b.Add(Sphere{.radius = 0.2f * r_, .segments = 7, .rings = 4}, Paint::Snow,
                          {.position = at, .scale = {0.9f, 1.1f, 0.45f}});
                    b.Add(
                        Sphere{.radius = 0.13f * r_, .segments = 7, .rings = 4}, Paint::Ink,
                        {.position = at + Vec3(0, -0.02f * r_, 0.05f * r_), .scale = {0.85f, 1.05f, 0.45f}});
                    b.Add(IcoSphere{.radius = 0.035f * r_, .subdivisions = 0}, Paint::Snow,
                          {.position = glint + Vec3(0, 0, 0.04f * r_)});
                    break;
                // The crescent hangs below its origin, so it is raised a little to sit nearer the
                // line the blink squashes towards.
                case EyeLook::Sleepy:
                    b.Add(
                        Extrusion{
                            .outline = Crescent(0.24f * r_, 0.1f * r_, 5), .depth = 0.05f * r_, .bevel = 0},
                        Paint::Ink, Front(at + Vec3(0, 0.04f * r_, 0)));
                    break;
                case EyeLook::Shades:
                    b.Add(RoundedBox{.size = {0.32f * r_, 0.2f * r_, 0.08f * r_}, .radius = 0}, Paint::Ink,
                          {.position = at + Vec3(0, 0, 0.03f * r_), .rotation = {0, 20 * side, 0}});
                    break;
                case EyeLook::Hollow:
                    b.Add(Sphere{.radius = 0.13f * r_, .segments = 7, .rings = 4}, Paint::Snow,
                          {.position = at, .scale = {1, 1, 0.5f}});
                    b.Add(IcoSphere{.radius = 0.04f * r_, .subdivisions = 0}, Paint::Ink,
                          {.position = at + Vec3(0.02f * r_ * side, 0, 0.06f * r_)});
                    break;
            }
        }
        // The bar joining the two lenses is added once, outside the loop over the sides.
        if (s_.eyes == EyeLook::Shades) {
            b.Add(RoundedBox{.size = {0.9f * r_, 0.06f * r_, 0.06f * r_}, .radius = 0}, Paint::Ink,
                  {.position = OnFace(r_, 0, lift, 1.0f) - Vec3(0, lift, 0)});
        }
    }

    // Uses the same trick as Eyes: the depth is taken 0.32 radii below the head's centre, then the
    // drop is added back so the mouth lies at y = 0 of its joint and scales about it. With radius
    // 1 the depth is 0.942 * 0.985 = 0.927.
    void Mouth(MeshBuilder& b) const {
        const float drop = r_ * 0.32f;
        const Vec3 at = OnFace(r_, 0, -drop, 0.985f) + Vec3(0, drop, 0);
        switch (s_.mouth) {
            case Mouth::Smile:
                b.Add(
                    Extrusion{.outline = Crescent(0.3f * r_, 0.12f * r_, 6), .depth = 0.04f * r_, .bevel = 0},
                    Paint::CoralDark, Front(at));
                break;
            case Mouth::Open:
                b.Add(Extrusion{.outline = Outline::Ellipse({0.2f * r_, 0.16f * r_}, 10),
                                .depth = 0.04f * r_,
                                .bevel = 0.01f * r_},
                      Paint::CoralDark, Front(at));
                break;
            case Mouth::Grin:
                b.Add(
                    Extrusion{
                        .outline = Crescent(0.42f * r_, 0.18f * r_, 7), .depth = 0.04f * r_, .bevel = 0},
                    Paint::Ink, Front(at));
                // The teeth fill the hollow of the crescent. In the middle its dark band spans
                // about -0.18 to -0.06 radii, and this bar covers -0.06 to -0.01, slightly further
                // forward.
                b.Add(RoundedBox{.size = {0.3f * r_, 0.05f * r_, 0.03f * r_}, .radius = 0}, Paint::Snow,
                      {.position = at + Vec3(0, -0.035f * r_, 0.02f * r_)});
                break;
            case Mouth::Fangs:
                b.Add(
                    Extrusion{
                        .outline = Crescent(0.34f * r_, 0.12f * r_, 6), .depth = 0.04f * r_, .bevel = 0},
                    Paint::Ink, Front(at));
                // The half turn about x makes the cones point down from the mouth.
                for (const float side : kSides) {
                    b.Add(Cone{.radius = 0.04f * r_, .height = 0.1f * r_, .segments = 4, .bevelSegments = 1},
                          Paint::Snow,
                          {.position = at + Vec3(0.1f * r_ * side, -0.05f * r_, 0.02f * r_),
                           .rotation = {180, 0, 0}});
                }
                break;
            case Mouth::Flat:
                b.Add(RoundedBox{.size = {0.26f * r_, 0.05f * r_, 0.04f * r_}, .radius = 0}, Paint::Ink,
                      {.position = at});
                break;
        }
    }

    // The outline is turned into a round body and then squashed in z to the torso's depth. With
    // width 0.8 and depth 0.6 the ratio is 0.75, so the radius of 0.4 becomes 0.3, half the depth.
    // The width divides, so it must not be zero.
    void Body(MeshBuilder& b) const {
        const float h = p_.torsoHeight, hw = p_.torsoWidth * 0.5f, depth = p_.torsoDepth / p_.torsoWidth;
        std::vector<Vec2> profile;
        for (const Vec2& q : TorsoProfile(s_.body)) profile.emplace_back(q.x * hw, q.y * h);
        const bool dressed = s_.outfit != Outfit::None;
        b.Add(Lathe{.profile = profile, .segments = 10}, dressed ? s_.outfitPaint : s_.skin,
              {.scale = {1, 1, depth}});
        // Outfit pieces are placed at a share of this below 1, so they sink partly into the curved
        // torso instead of hovering before it.
        const float front = p_.torsoDepth * 0.5f;
        switch (s_.outfit) {
            case Outfit::None:
                b.Add(Sphere{.radius = hw * 0.7f, .segments = 8, .rings = 5}, s_.fur,
                      {.position = {0, h * 0.38f, front * 0.72f}, .scale = {1, 1.1f, 0.45f}});
                break;
            // A shirt is just the torso's paint and the belt added after the switch.
            case Outfit::Shirt:
                break;
            case Outfit::Apron:
                b.Add(RoundedBox{.size = {hw * 1.3f, h * 0.75f, 0.06f}, .radius = 0.03f, .segments = 1},
                      Paint::Snow, {.position = {0, h * 0.33f, front * 0.93f}, .rotation = {-6, 0, 0}});
                b.Add(RoundedBox{.size = {hw * 0.5f, 0.12f, 0.04f}, .radius = 0}, s_.accent,
                      {.position = {0, h * 0.35f, front * 0.98f + 0.03f}});
                break;
            case Outfit::Vest:
                for (const float side : kSides) {
                    b.Add(RoundedBox{.size = {hw * 0.62f, h * 0.72f, 0.05f}, .radius = 0}, s_.accent,
                          {.position = {hw * 0.45f * side, h * 0.5f, front * 0.9f},
                           .rotation = {-8, -18 * side, 0}});
                }
                break;
            // The bib and straps take the legs' paint, so they read as one garment with the hips
            // and legs.
            case Outfit::Overalls:
                b.Add(RoundedBox{.size = {hw * 1.0f, h * 0.5f, 0.06f}, .radius = 0}, s_.legs,
                      {.position = {0, h * 0.3f, front * 0.92f}});
                for (const float side : kSides) {
                    b.Add(RoundedBox{.size = {0.07f, h * 0.5f, 0.05f}, .radius = 0}, s_.legs,
                          {.position = {hw * 0.4f * side, h * 0.7f, front * 0.8f}, .rotation = {-15, 0, 0}});
                }
                break;
            case Outfit::Suit:
                b.Add(Extrusion{.outline = {{-hw * 0.32f, 0}, {hw * 0.32f, 0}, {0, -h * 0.45f}},
                                .depth = 0.04f,
                                .bevel = 0.01f},
                      Paint::Snow, Front({0, h * 0.98f, front * 0.88f}, 0, {1, 1, 1}));
                // The tie is placed further forward than the white shirt front, which would
                // otherwise cover it.
                b.Add(
                    Extrusion{
                        .outline = {{-0.04f, 0}, {0.04f, 0}, {0.06f, -0.26f}, {0, -0.33f}, {-0.06f, -0.26f}},
                        .depth = 0.04f,
                        .bevel = 0.01f},
                    s_.accent, Front({0, h * 0.96f, front * 0.92f + 0.02f}));
                break;
            case Outfit::Rags:
                b.Add(RoundedBox{.size = {hw * 0.6f, h * 0.3f, 0.05f}, .radius = 0}, s_.accent,
                      {.position = {hw * 0.3f, h * 0.3f, front * 0.92f}, .rotation = {-5, 0, 14}});
                b.Add(Extrusion{.outline = {{-hw, 0},
                                            {-hw * 0.5f, -0.1f},
                                            {0, 0.02f},
                                            {hw * 0.5f, -0.12f},
                                            {hw, 0},
                                            {hw, 0.08f},
                                            {-hw, 0.08f}},
                                .depth = 0.06f,
                                .bevel = 0.01f},
                      s_.outfitPaint, Front({0, -0.02f, front * 0.85f}));
                break;
            case Outfit::Armour:
                b.Add(RoundedBox{.size = {hw * 1.5f, h * 0.55f, 0.12f}, .radius = 0.05f, .segments = 1},
                      s_.accent, {.position = {0, h * 0.55f, front * 0.85f}, .rotation = {-6, 0, 0}});
                // The shoulder plates have a fixed radius of 0.15 and do not follow the torso's
                // size; only their places do.
                for (const float side : kSides) {
                    b.Add(Sphere{.radius = 0.15f, .segments = 8, .rings = 4}, s_.accent,
                          {.position = {hw * 0.95f * side, h * 0.86f, 0}, .scale = {1, 0.7f, 1}});
                }
                break;
        }
        // The belt is 2% larger than the torso's full width and depth, so its faces do not
        // coincide with the torso's widest points.
        if (s_.outfit == Outfit::Shirt || s_.outfit == Outfit::Suit || s_.outfit == Outfit::Vest) {
            b.Add(RoundedBox{.size = {hw * 2.04f, 0.07f, p_.torsoDepth * 1.02f}, .radius = 0}, Paint::Cocoa,
                  {.position = {0, 0.02f, 0}});
        }
    }

    // A unit sphere scaled by half sizes. It stays narrower and shallower than the torso, whose
    // lower end overlaps it.
    void Hips(MeshBuilder& b) const {
        const float hw = p_.torsoWidth * 0.5f;
        b.Add(Sphere{.radius = 1, .segments = 8, .rings = 4}, s_.outfit == Outfit::None ? s_.skin : s_.legs,
              {.position = {0, -0.02f, 0}, .scale = {hw * 0.92f, 0.14f, p_.torsoDepth * 0.45f}});
    }

    // The raise turns the capsule about the shoulder, which is the origin. It is baked into the
    // mesh and not into the joint, so the hand joint's resting place has to agree with it. Both
    // arms use this same shape. Rags leave the arms bare, so they take the skin's paint.
    void Arm(MeshBuilder& b) const {
        const Paint sleeve =
            s_.outfit == Outfit::None || s_.outfit == Outfit::Rags ? s_.skin : s_.outfitPaint;
        const float length = p_.armLength;
        b.Push({.rotation = {-p_.armRaise, 0, 0}});
        // The capsule is centred half the arm's length down, and the added radius makes it overrun
        // both ends, which hides the seams at shoulder and hand.
        b.Add(Capsule{.radius = p_.armRadius, .height = length + p_.armRadius, .segments = 6, .rings = 2},
              sleeve, {.position = {0, -length * 0.5f, 0}});
        b.Pop();
    }

    // A third wider than the arm, so it covers the arm's end.
    void Hand(MeshBuilder& b) const {
        b.Add(Sphere{.radius = p_.armRadius * 1.35f, .segments = 6, .rings = 3}, s_.skin);
    }

    // Hangs from the hip joint like the arm from the shoulder, overrunning both ends into the hips
    // and the foot.
    void Leg(MeshBuilder& b) const {
        const float length = p_.legLength;
        b.Add(Capsule{.radius = p_.legRadius, .height = length + p_.legRadius, .segments = 6, .rings = 2},
              s_.outfit == Outfit::None ? s_.skin : s_.legs, {.position = {0, -length * 0.5f, 0}});
    }

    void Foot(MeshBuilder& b) const {
        // The sole touches the floor: the foot joint rests footHeight above it.
        const float ankle = p_.footHeight;
        // Centring the foot at `half - ankle` puts its lowest point exactly at -ankle whatever the
        // height. With footHeight 0.1, half is 0.075 and the foot spans -0.1 to 0.05, so its top
        // overlaps the leg. Changing the scale without the position would lift or sink the sole.
        const float half = ankle * 0.55f + 0.02f;
        b.Add(Sphere{.radius = 1, .segments = 6, .rings = 3}, s_.feet,
              {.position = {0, -ankle + half, 0.05f},
               .scale = {p_.legRadius * 1.25f, half, p_.legRadius * 1.8f}});
    }

    // The second letter is larger, higher and off to one side, so the pair seems to drift up and
    // grow.
    void Zs(MeshBuilder& b) const {
        const float sizes[] = {0.24f, 0.36f};
        for (int i = 0; i < 2; ++i) {
            const float k = static_cast<float>(i);
            b.Add(Extrusion{.outline = LetterZ(sizes[i]), .depth = 0.06f, .bevel = 0},
                  i == 1 ? Paint::Snow : Paint::Sky,
                  {.position = {0.18f * k, 0.35f * k, 0}, .rotation = {0, 180, 8 - 10 * k}});
        }
    }

    // A quilt over the front of the body up to the chest, falling past the arms
    // at the sides, with the sheet turned down over its top edge; the lying clip turns the
    // front upwards, so it reads as covers on the mattress.
    void Blanket(MeshBuilder& b) const {
        // Heights here add up from the floor, so the Blanket joint has to rest at floor level.
        // With foot 0.1, leg 0.3 and torso 0.5 the top edge is at 0.71.
        const float top = p_.footHeight + p_.legLength + p_.torsoHeight * 0.62f;
        const float width = p_.torsoWidth + p_.armRadius * 2 + 0.34f;
        const float depth = p_.torsoDepth * 0.5f + 0.2f;
        const float front = p_.torsoDepth * 0.5f + 0.08f;
        // It runs on past the feet, down the mattress.
        const float bottom = -0.55f;
        // The box's front is 0.08 ahead of the belly, and its back comes out at z = -0.12 for any
        // torso depth, because half the depth cancels out.
        b.Add(RoundedBox{.size = {width, top - bottom, depth}, .radius = 0}, Paint::Sky,
              {.position = {0, (top + bottom) * 0.5f, front - depth * 0.5f}});
        // The fold reaches 0.04 above the quilt's edge and 0.12 below it, and stands out by 0.015
        // on each side so that it covers the blue.
        b.Add(RoundedBox{.size = {width + 0.03f, 0.16f, depth + 0.03f}, .radius = 0}, Paint::Snow,
              {.position = {0, top - 0.04f, front - depth * 0.5f}});
    }

    void Heart(MeshBuilder& b) const {
        b.Add(Extrusion{.outline = HeartShape(0.5f, 10), .depth = 0.14f, .bevel = 0}, Paint::Coral,
              Front(Vec3(0)));
    }

  private:
    // These refer to the caller's species, so a Parts must not outlive it.
    const Species& s_;
    const Proportions& p_;
    float r_;
};

}  // namespace

// Fills the model for one species. The layout and the meshes come from the same proportions, so
// they must change together. Joints not set here, such as Look, keep a null piece and only carry
// their children.
CharacterModel CharacterBuilder::Build(const Species& species) {
    CharacterModel model;
    model.id = species.id;
    model.layout = Rig::LayOut(species.proportions);
    const Parts parts(species);
    // Make runs the fill before this returns, so the lambdas below may capture by reference.
    auto set = [&](Joint joint, const std::function<void(MeshBuilder&)>& fill) {
        model.parts[static_cast<size_t>(joint)] = parts.Make(joint, fill);
    };
    set(Joint::Hips, [&](MeshBuilder& b) { parts.Hips(b); });
    set(Joint::Body, [&](MeshBuilder& b) { parts.Body(b); });
    set(Joint::Head, [&](MeshBuilder& b) { parts.Head(b); });
    set(Joint::Eyes, [&](MeshBuilder& b) { parts.Eyes(b); });
    set(Joint::Mouth, [&](MeshBuilder& b) { parts.Mouth(b); });
    set(Joint::Ears, [&](MeshBuilder& b) {
        // Ears and horns share one mesh and so move together.
        Accessories::AddEars(b, species);
        Accessories::AddHorns(b, species);
    });
    set(Joint::Hat, [&](MeshBuilder& b) { Accessories::AddHat(b, species); });
    set(Joint::ArmL, [&](MeshBuilder& b) { parts.Arm(b); });
    set(Joint::ArmR, [&](MeshBuilder& b) { parts.Arm(b); });
    set(Joint::HandL, [&](MeshBuilder& b) { parts.Hand(b); });
    set(Joint::HandR, [&](MeshBuilder& b) { parts.Hand(b); });
    set(Joint::HandSlot, [&](MeshBuilder& b) { Accessories::AddHandItem(b, species); });
    set(Joint::Back, [&](MeshBuilder& b) {
        // The back item and the wings also become a single piece, so no clip can move one without
        // the other.
        Accessories::AddBackItem(b, species);
        Accessories::AddWings(b, species);
    });
    set(Joint::LegL, [&](MeshBuilder& b) { parts.Leg(b); });
    set(Joint::LegR, [&](MeshBuilder& b) { parts.Leg(b); });
    set(Joint::FootL, [&](MeshBuilder& b) { parts.Foot(b); });
    set(Joint::FootR, [&](MeshBuilder& b) { parts.Foot(b); });
    set(Joint::Tail, [&](MeshBuilder& b) { Accessories::AddTail(b, species); });
    set(Joint::Zs, [&](MeshBuilder& b) { parts.Zs(b); });
    set(Joint::Heart, [&](MeshBuilder& b) { parts.Heart(b); });
    set(Joint::Blanket, [&](MeshBuilder& b) { parts.Blanket(b); });
    return model;
}

}  // namespace content
