/*
 * Paints the jigsaw's pictures pixel by pixel and registers them as makers that run when an
 * address is loaded. Register ties the addresses to Mask, to Card or to a sprite over a card's
 * texture; WarmUpJobs loads from the same addresses, so Register has to come before its jobs run.
 * Card works back to front on a square Canvas whose shapes are signed distances turned into pixel
 * coverage. Mask asks CellAt which cell owns each point, so neighbouring pieces agree on every
 * knob by reading one rule. Rows count from the bottom and y grows upward throughout.
 */
#include "content/sidegames/JigsawArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/cast/SpeciesBook.h"
#include "content/models/Palette.h"
#include "engine/assets/Resources.h"
#include "sidegames/puzzle/MiniGameJigsawConfig.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

namespace content {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vec2;
using MiniGameJigsaw::Scripts::MiniGameJigsawConfig;
using MiniGameJigsaw::Scripts::MiniGameJigsawSpriteUtils;

constexpr float kCell = MiniGameJigsawConfig::SpaceX / 2.0f;  // card pixels a cell spans
// The knob is a disc of radius 13 centred 9 past the edge, so it reaches 22 into the neighbour and
// crosses the edge in a neck sqrt(169 - 81) = 9.4 to either side. That neck, about 19 wide, is
// narrower than the 26 of the knob, which makes the pieces lock. Both numbers are bound to the
// mask's size: 132.5 + 2 * 22 = 176.5 still fits in kMaskPixels, 179.
constexpr float kKnobRadius = 13;
constexpr float kKnobReach = 9;  // from the edge to the knob's centre
constexpr std::array<const char*, 6> kCollections{"Collection_1", "Collection_2", "Collection_3",
                                                  "Collection_4", "Collection_5", "Collection_6"};

// Which way the knob of each inner edge points: true from the lower-numbered cell into
// the other. Vertical edges (between columns c and c + 1, in row r) and horizontal edges
// (between rows r and r + 1, in column c) alternate, as a cut jigsaw does.
bool VerticalKnobOut(int column, int row) {
    // For the centre cell, its right edge (1, 1) gives true and its left edge, asked as (0, 1),
    // gives false, so a knob leaves it on both sides.
    return (column + row) % 2 == 0;
}
bool HorizontalKnobOut(int column, int row) {
    // The opposite parity to the vertical edges. The centre cell's top edge (1, 1) gives false and
    // its bottom edge (1, 0) true, so there both knobs come in.
    return (column + row) % 2 == 1;
}

// Compares squares, so no root is needed; a point exactly on the rim counts as inside.
bool InDisc(Vec2 p, Vec2 centre) {
    const Vec2 d = p - centre;
    return d.x * d.x + d.y * d.y <= kKnobRadius * kKnobRadius;
}

// ---------------------------------------------------------------- card painting

struct Canvas {
    int size;
    // Row after row from y = 0, opaque black at the start.
    std::vector<Color> pixels;
    explicit Canvas(int side) : size(side), pixels(static_cast<size_t>(side * side), Color{0, 0, 0, 1}) {}
    // Lays `c` over the pixel with `coverage` (0..1).
    void Blend(int x, int y, Color c, float coverage) {
        // Shapes may hang over the border; without this test a coordinate off the canvas would
        // index a wrong pixel or none.
        if (x < 0 || y < 0 || x >= size || y >= size || coverage <= 0) return;
        Color& d = pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(size)];
        // Coverage and the colour's own alpha multiply: a pixel half covered by a colour of alpha
        // 0.6 moves 0.3 of the way to it. The result keeps alpha 1, so painting never makes a
        // hole.
        const float a = std::clamp(coverage, 0.0f, 1.0f) * c.a;
        d = {d.r + (c.r - d.r) * a, d.g + (c.g - d.g) * a, d.b + (c.b - d.b) * a, 1};
    }
    // Any shape given by a signed distance (negative inside), anti-aliased over a pixel.
    template <typename Distance>
    void Fill(Color c, Distance distance, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        // A negative end stands for the whole canvas; otherwise x1 and y1 are exclusive.
        if (x1 < 0) x1 = size;
        if (y1 < 0) y1 = size;
        // Coverage is 0.5 less the distance at the pixel's centre: full from half a pixel inside,
        // 0.5 on the outline, none from half a pixel outside.
        for (int y = std::max(0, y0); y < std::min(size, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(size, x1); ++x)
                Blend(x, y, c, 0.5f - distance(Vec2(x + 0.5f, y + 0.5f)));
    }
    void Ellipse(Color c, Vec2 centre, Vec2 radii) {
        const float r = std::min(radii.x, radii.y);
        // An approximation: exact across the short axis, too small along the long one, where the
        // edge comes out softer. The margin below allows for that; radii of 60 by 20 give 1 + 0.5
        // * 3 = 2.5 pixels.
        auto distance = [=](Vec2 p) {
            const Vec2 q = (p - centre) / radii;
            return (std::sqrt(q.x * q.x + q.y * q.y) - 1) * r;
        };
        if (r <= 0) return Fill(c, distance);
        // Only the box around it: beyond this margin the distance is over half a pixel,
        // which covers nothing.
        const float margin = 1 + 0.5f * std::max(radii.x, radii.y) / r;
        const int x0 = static_cast<int>(std::floor(centre.x - radii.x - margin));
        const int y0 = static_cast<int>(std::floor(centre.y - radii.y - margin));
        const int x1 = static_cast<int>(std::ceil(centre.x + radii.x + margin)) + 1;
        const int y1 = static_cast<int>(std::ceil(centre.y + radii.y + margin)) + 1;
        // Has to come before Fill, which would take a negative x1 or y1 as a request for the whole
        // canvas.
        if (x1 <= 0 || y1 <= 0 || x0 >= size || y0 >= size) return;
        Fill(c, distance, x0, y0, x1, y1);
    }
    void Disc(Color c, Vec2 centre, float radius) { Ellipse(c, centre, {radius, radius}); }
    // A triangle, by the distance to its three edges (points given counter-clockwise).
    void Triangle(Color c, Vec2 a, Vec2 b, Vec2 d) {
        // Signed distance to the line through `from` and `to`, positive on its right. With
        // counter-clockwise corners the right is the outside, so the largest of the three
        // distances is negative only within the triangle.
        auto edge = [](Vec2 p, Vec2 from, Vec2 to) {
            const Vec2 e = to - from;
            const Vec2 n = Vec2(e.y, -e.x) / std::sqrt(e.x * e.x + e.y * e.y);
            return (p.x - from.x) * n.x + (p.y - from.y) * n.y;
        };
        auto distance = [=](Vec2 p) { return std::max({edge(p, a, b), edge(p, b, d), edge(p, d, a)}); };
        // Past a corner the edge distance grows slower than the true one, by the sine of
        // half the corner's angle; the box's margin allows for the sharpest corner.
        auto halfAngleSine = [](Vec2 at, Vec2 u, Vec2 v) {
            // Uses sin(t / 2) = sqrt((1 - cos t) / 2). A 60 degree corner gives sqrt(0.25) = 0.5,
            // and so a margin of 1 + 0.5 / 0.5 = 2 pixels.
            const Vec2 e = glm::normalize(u - at), f = glm::normalize(v - at);
            return std::sqrt(std::max(0.0f, (1 - glm::dot(e, f)) * 0.5f));
        };
        const float sharpest =
            std::min({halfAngleSine(a, b, d), halfAngleSine(b, d, a), halfAngleSine(d, a, b)});
        // The margin grows without limit as the sine nears zero and is already 11 pixels at 0.05,
        // so a thinner triangle goes over the whole canvas. The negated test sends a NaN the same
        // way.
        if (!(sharpest > 0.05f)) return Fill(c, distance);
        const float margin = 1 + 0.5f / sharpest;
        const Vec2 low = glm::min(a, glm::min(b, d)) - margin, high = glm::max(a, glm::max(b, d)) + margin;
        const int x0 = static_cast<int>(std::floor(low.x)), y0 = static_cast<int>(std::floor(low.y));
        const int x1 = static_cast<int>(std::ceil(high.x)) + 1, y1 = static_cast<int>(std::ceil(high.y)) + 1;
        if (x1 <= 0 || y1 <= 0 || x0 >= size || y0 >= size) return;
        Fill(c, distance, x0, y0, x1, y1);
    }
};

Color Ink(content::Paint paint) {
    return Palette::Color(paint);
}

// Must run before the head is painted, since the head then covers the feet of the ears and horns.
// Offsets are in head radii, so everything scales with `r`.
void PaintEars(Canvas& canvas, const Species& s, Vec2 head, float r) {
    const Color ear = Ink(s.earPaint.value_or(s.skin));
    const Color inner = Ink(s.fur);
    for (const float side : {-1.0f, 1.0f}) {
        // 0.72 both ways is 0.72 * 1.414 = 1.02 radii from the centre, so this anchor sits on the
        // head's outline.
        const Vec2 at = head + Vec2(side * r * 0.72f, r * 0.72f);
        switch (s.ears) {
            case Ears::Pointed:
                canvas.Triangle(ear, at + Vec2(-side * r * 0.35f, -r * 0.2f),
                                at + Vec2(side * r * 0.35f, -r * 0.1f),
                                at + Vec2(side * r * 0.15f, r * 0.55f));
                canvas.Triangle(inner, at + Vec2(-side * r * 0.18f, -r * 0.1f),
                                at + Vec2(side * r * 0.2f, -r * 0.05f), at + Vec2(side * r * 0.1f, r * 0.3f));
                break;
            case Ears::Long:
            case Ears::Floppy: {
                // One ellipse serves both kinds, only shifted: its centre lies 0.72 + 0.3 = 1.02
                // radii above the head's centre for long ears, and 0.72 - 0.6 = 0.12 for floppy
                // ones, which hang beside the face.
                const float tilt = s.ears == Ears::Floppy ? -0.6f : 0.3f;
                canvas.Ellipse(ear, at + Vec2(side * r * 0.15f, r * tilt), {r * 0.22f, r * 0.55f});
                canvas.Ellipse(inner, at + Vec2(side * r * 0.15f, r * tilt), {r * 0.1f, r * 0.38f});
                break;
            }
            case Ears::Mouse:
                canvas.Disc(ear, at + Vec2(side * r * 0.1f, 0), r * 0.45f);
                canvas.Disc(inner, at + Vec2(side * r * 0.1f, 0), r * 0.28f);
                break;
            case Ears::Round:
                canvas.Disc(ear, at, r * 0.3f);
                canvas.Disc(inner, at, r * 0.17f);
                break;
            case Ears::Antennae:
                canvas.Disc(Ink(s.accent), at + Vec2(side * r * 0.15f, r * 0.5f), r * 0.12f);
                break;
            default:
                break;
        }
    }
    if (s.horns != Horns::None) {
        const Color horn = Ink(content::Paint::Sand);
        if (s.horns == Horns::Unicorn) {
            canvas.Triangle(Ink(content::Paint::Sunflower), head + Vec2(-r * 0.14f, r * 0.85f),
                            head + Vec2(r * 0.14f, r * 0.85f), head + Vec2(0, r * 1.45f));
        } else {
            // The first base point stays left of the second on either side and the tip stays
            // above, so the corners keep the counter-clockwise order Triangle relies on.
            for (const float side : {-1.0f, 1.0f})
                canvas.Triangle(horn, head + Vec2(side * r * 0.25f - r * 0.1f, r * 0.8f),
                                head + Vec2(side * r * 0.25f + r * 0.1f, r * 0.8f),
                                head + Vec2(side * r * 0.4f, r * 1.2f));
        }
    }
}

// Later shapes cover earlier ones, so the order of the calls is the layering. On a 400 pixel
// canvas the head is centred at (200, 208) with radius 96; the body's top, 40 + 86.4 = 126.4, lies
// above the head's bottom at 112, so no gap shows between them.
void PaintGuest(Canvas& canvas, const Species& s) {
    const float n = static_cast<float>(canvas.size);
    const Vec2 head{n * 0.5f, n * 0.52f};
    const float r = n * 0.24f;
    // Body and outfit below the head.
    canvas.Ellipse(Ink(s.outfitPaint), {n * 0.5f, n * 0.1f}, {r * 1.2f, r * 0.9f});
    canvas.Ellipse(Ink(s.accent), {n * 0.5f, n * 0.22f}, {r * 0.3f, r * 0.16f});
    PaintEars(canvas, s, head, r);
    // Four pixels larger than the skin disc that follows, which leaves a dark outline around the
    // head.
    canvas.Disc(Ink(content::Paint::Ink), head, r + 4);
    canvas.Disc(Ink(s.skin), head, r);
    canvas.Ellipse(Ink(s.fur), head + Vec2(0, -r * 0.35f), {r * 0.55f, r * 0.4f});
    // Eyes with a highlight, cheeks, nose and smile.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye = head + Vec2(side * r * 0.38f, r * 0.12f);
        canvas.Ellipse(Ink(content::Paint::Ink), eye, {r * 0.13f, r * 0.17f});
        // This offset isn't multiplied by `side`, so the highlight sits up and to the right in
        // both eyes.
        canvas.Disc(Ink(content::Paint::Snow), eye + Vec2(r * 0.04f, r * 0.06f), r * 0.05f);
        if (s.cheeks)
            canvas.Disc(Ink(content::Paint::Blush).WithAlpha(0.8f), head + Vec2(side * r * 0.62f, -r * 0.2f),
                        r * 0.13f);
    }
    canvas.Ellipse(Ink(content::Paint::Ink), head + Vec2(0, -r * 0.2f), {r * 0.12f, r * 0.08f});
    const Vec2 smile = head + Vec2(0, -r * 0.33f);
    // Beyond the ring's outer edge and a pixel and a half, the smile covers nothing.
    const float reach = r * 0.16f + 4;
    canvas.Fill(
        Ink(content::Paint::Ink),
        [=](Vec2 p) {
            // A ring 5 pixels thick around a circle of 0.16 r, 15.4 pixels at r = 96. Taking the
            // larger of the ring's distance and d.y cuts off the part above the centre and leaves
            // the lower arc.
            const Vec2 d = p - smile;
            const float ring = std::abs(std::sqrt(d.x * d.x + d.y * d.y) - r * 0.16f) - 2.5f;
            return d.y > 0 ? std::max(ring, d.y) : ring;
        },
        static_cast<int>(std::floor(smile.x - reach)), static_cast<int>(std::floor(smile.y - reach)),
        static_cast<int>(std::ceil(smile.x + reach)) + 1, static_cast<int>(std::ceil(smile.y + reach)) + 1);
}

std::vector<Color32> ToBytes(const std::vector<Color>& pixels) {
    std::vector<Color32> out;
    out.reserve(pixels.size());
    // The clamp comes before the cast because a value past 1 would wrap around in a byte. 0.5
    // gives 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (const Color& c : pixels) out.push_back({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    return out;
}

}  // namespace

// Takes the plain square the point falls in, then looks for a knob pointing into that square.
// (140, 66.25) falls in column 1, row 0, but the knob of column 0 is centred at 132.5 + 9 = 141.5,
// only 1.5 away, so the answer is cell 0 and not 3. The discs sit at the middles of the edges, too
// far apart to overlap, so the order of the four tests doesn't matter.
int JigsawArt::CellAt(float x, float y) {
    if (x < 0 || y < 0 || x >= 3 * kCell || y >= 3 * kCell) return -1;
    // The limit of 2 covers a quotient that rounds up to 3 just below the card's far side.
    const int column = std::min(2, static_cast<int>(x / kCell));
    const int row = std::min(2, static_cast<int>(y / kCell));
    const Vec2 p{x, y};
    // A knob of a neighbour reaching into this cell takes the pixel.
    if (column > 0) {
        const bool out = VerticalKnobOut(column - 1, row);  // from column - 1 into column
        const Vec2 c{column * kCell + (out ? kKnobReach : -kKnobReach), (row + 0.5f) * kCell};
        if (out && InDisc(p, c)) return 3 * (column - 1) + row;
    }
    if (column < 2) {
        // On this side the knob matters when `out` is false: it then comes from column + 1,
        // centred 9 short of the shared edge. When `out` is true it is this cell's own knob, and
        // the neighbour's test above hands it back.
        const bool out = VerticalKnobOut(column, row);
        const Vec2 c{(column + 1) * kCell - kKnobReach, (row + 0.5f) * kCell};
        if (!out && InDisc(p, c)) return 3 * (column + 1) + row;
    }
    if (row > 0) {
        // An edge is numbered by its lower cell, hence row - 1 for the one below and `row` for the
        // one above.
        const bool out = HorizontalKnobOut(column, row - 1);
        const Vec2 c{(column + 0.5f) * kCell, row * kCell + kKnobReach};
        if (out && InDisc(p, c)) return 3 * column + row - 1;
    }
    if (row < 2) {
        const bool out = HorizontalKnobOut(column, row);
        const Vec2 c{(column + 0.5f) * kCell, (row + 1) * kCell - kKnobReach};
        if (!out && InDisc(p, c)) return 3 * column + row + 1;
    }
    return 3 * column + row;
}

// Frames count from 1 to 9 in reading order from the top left, while rows count from the bottom:
// frame 1 is column 0, row 2 (cell 2), frame 6 is column 2, row 1 (cell 7) and frame 9 is cell 6.
engine::TexturePtr JigsawArt::Mask(int frame) {
    const int column = (frame - 1) % 3;
    const int row = 2 - (frame - 1) / 3;
    const int cell = 3 * column + row;
    const auto offset = MiniGameJigsawSpriteUtils::CardOffset(column, row);
    // Pixels beyond the mask count as outside, so a shape touching its border still gets a rim.
    // Where the mask hangs off the card, CellAt gives -1, which matches no cell.
    auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kMaskPixels || y >= kMaskPixels) return false;
        return CellAt(static_cast<float>(x + offset.x) + 0.5f, static_cast<float>(y + offset.y) + 0.5f) ==
               cell;
    };
    // Clear pixels are white as well, so smoothing across the edge changes only the alpha and
    // brings in no dark fringe.
    std::vector<Color32> pixels(static_cast<size_t>(kMaskPixels * kMaskPixels), Color32{255, 255, 255, 0});
    for (int y = 0; y < kMaskPixels; ++y) {
        for (int x = 0; x < kMaskPixels; ++x) {
            if (!inside(x, y)) continue;
            // A pixel is rim when one of its four direct neighbours is outside; diagonal ones
            // don't count.
            const bool rim = !inside(x + 1, y) || !inside(x - 1, y) || !inside(x, y + 1) || !inside(x, y - 1);
            pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(kMaskPixels)] = {
                255, 255, 255, static_cast<uint8_t>(rim ? 128 : 255)};
        }
    }
    auto texture = std::make_shared<engine::Texture>(kMaskPixels, kMaskPixels,
                                                     MiniGameJigsawSpriteUtils::FramePath(frame));
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

// Needs a non-empty id, as its last character picks the guest: "Collection_3" gives index 2 and
// Customer_11. Characters below '1' count as 0, and the remainder wraps '7' round to 0.
engine::TexturePtr JigsawArt::Card(const std::string& collectionId) {
    Canvas canvas(kCardPixels);
    const size_t index = static_cast<size_t>(std::max(0, collectionId.back() - '1')) % kCollections.size();
    const std::string guest = "Customer_" + std::to_string(9 + index);
    // May find nothing; the card then gets sunflower rays and no guest, but is still a complete
    // picture.
    const Species* species = SpeciesBook::Find(guest);
    const Color rayA = Ink(species ? species->accent : content::Paint::Sunflower);
    const Color rayB = Ink(content::Paint::Cream);
    const float n = static_cast<float>(kCardPixels);
    // Sixteen rays about the head, and a soft ring of light behind it.
    // Both colours in one pass over the pixels, each ray's angle worked out once.
    const Color rayOver = rayB.WithAlpha(0.85f);
    for (int y = 0; y < canvas.size; ++y)
        for (int x = 0; x < canvas.size; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            // Eight waves around the circle make sixteen half-waves, one a ray. The factor 40
            // drives the coverage to 0 or 1 except in a thin band at each border. Because 8 is
            // whole, the sine meets itself where atan2 jumps from pi to -pi, so no seam shows.
            const float ray = std::sin(std::atan2(p.y - n * 0.52f, p.x - n * 0.5f) * 8) * 40;
            canvas.Blend(x, y, rayA, 0.5f - ray);
            canvas.Blend(x, y, rayOver, 0.5f + ray);
        }
    canvas.Disc(Ink(content::Paint::Snow).WithAlpha(0.6f), {n * 0.5f, n * 0.52f}, n * 0.34f);
    if (species) PaintGuest(canvas, *species);
    // A frame around the picture.
    canvas.Fill(Ink(content::Paint::HoneyDark), [&](Vec2 p) {
        const float edge = std::min({p.x, p.y, n - p.x, n - p.y});
        return edge - 8;
    });
    auto texture = std::make_shared<engine::Texture>(kCardPixels, kCardPixels,
                                                     MiniGameJigsawSpriteUtils::CardPath(collectionId));
    texture->SetPixels(ToBytes(canvas.pixels));
    texture->Apply();
    return texture;
}

// Each job holds its own copy of the path, so it can run after this returns. Loading a card's
// sprite also paints the texture beneath it, through the maker set in Register. The loaded picture
// is dropped here: the jobs are run for the painting alone.
std::vector<std::function<void()>> JigsawArt::WarmUpJobs() {
    std::vector<std::function<void()>> jobs;
    for (const char* id : kCollections)
        jobs.emplace_back([path = MiniGameJigsawSpriteUtils::CardPath(id)] {
            engine::Resources::Load<engine::Sprite>(path);
        });
    for (int frame = 1; frame <= MiniGameJigsawConfig::Pieces; ++frame)
        jobs.emplace_back([path = MiniGameJigsawSpriteUtils::FramePath(frame)] {
            engine::Resources::Load<engine::Texture>(path);
        });
    return jobs;
}

// Nothing is painted here; the lambdas do that when they are called. They copy `frame` and `id`,
// which are gone by then.
void JigsawArt::Register() {
    for (int frame = 1; frame <= MiniGameJigsawConfig::Pieces; ++frame)
        engine::Resources::Register<engine::Texture>(MiniGameJigsawSpriteUtils::FramePath(frame),
                                                     [frame] { return Mask(frame); });
    for (size_t i = 0; i < kCollections.size(); ++i) {
        const std::string id = kCollections[i];
        engine::Resources::Register<engine::Texture>(MiniGameJigsawSpriteUtils::CardPath(id),
                                                     [id] { return Card(id); });
        // The same address as the texture above, told apart by the type asked for; the sprite is
        // made from that texture.
        engine::Resources::Register<engine::Sprite>(MiniGameJigsawSpriteUtils::CardPath(id), [id] {
            return MiniGameJigsawSpriteUtils::WholeSprite(
                engine::Resources::Load<engine::Texture>(MiniGameJigsawSpriteUtils::CardPath(id)));
        });
        // Has to follow the same 9 + index rule as Card, or a guest's address would show somebody
        // else's card. The addresses run from Customer_9 to Customer_14.
        const std::string guest = "Customer_" + std::to_string(9 + i);
        engine::Resources::Register<engine::Sprite>(
            std::string(MiniGameJigsawSpriteUtils::kCustomerFolder) + guest + ".png", [id] {
                // The guest as the card paints it, without waiting for a drawn frame.
                return MiniGameJigsawSpriteUtils::WholeSprite(
                    engine::Resources::Load<engine::Texture>(MiniGameJigsawSpriteUtils::CardPath(id)));
            });
    }
}

}  // namespace content
