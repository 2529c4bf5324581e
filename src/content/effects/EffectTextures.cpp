/*
 * Paints the shapes that particles are drawn with into white textures whose alpha carries the
 * picture, and keeps them for reuse. Get looks in a shared shelf; an empty slot sends Paint over
 * the pixels, asking Opacity for the coverage at each pixel centre. Star, Z and bill turn a
 * distance to their outline into a soft edge, while heart, dot and spark use formulas. A world
 * reset empties the shelf, so the next request paints afresh.
 */
#include "content/effects/EffectTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/World.h"

namespace content {

namespace {

using engine::Vec2;

constexpr float kPi = 3.14159265f;

// Distance from p to the segment a-b.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // The clamp keeps the nearest point on the segment, so past an end the distance is to that
    // end, which gives strokes round caps. a and b must differ, since equal ends make the divisor
    // zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Inside a polygon, by the even-odd rule.
bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // The two y tests differ only when the edge crosses p's height, so a level edge is skipped
        // before b.y - a.y could divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Signed distance to a polygon's outline: negative inside.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& polygon) {
    float d = 1e9f;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        d = std::min(d, Segment(p, polygon[j], polygon[i]));
    }
    return Inside(p, polygon) ? -d : d;
}

// Opacity from a signed distance (in texture halves): solid inside, a soft edge of `soft`.
float Edge(float distance, float soft = 0.06f) {
    // With soft at 0.06 a distance of -0.03 gives 1, 0 gives 0.5 and 0.03 gives 0: a ramp about
    // two pixels wide at 64 a side.
    return std::clamp(0.5f - distance / soft, 0.0f, 1.0f);
}

std::vector<Vec2> StarOutline() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.92f : 0.42f;
        // Ten points 36 degrees apart from straight up, tips and notches by turns; the first lands
        // at (0, 0.86).
        const float a = kPi / 2 + kPi * static_cast<float>(i) / 5;
        points.emplace_back(std::cos(a) * r, std::sin(a) * r - 0.06f);
    }
    return points;
}

// Opacity at p in [-1, 1]², y up.
float Opacity(EffectTexture kind, Vec2 p) {
    switch (kind) {
        case EffectTexture::Square:
            return 1;
        case EffectTexture::SoftDot: {
            const float a = std::clamp(1 - glm::length(p), 0.0f, 1.0f);
            return a * a;
        }
        case EffectTexture::Star: {
            static const std::vector<Vec2> star = StarOutline();
            // Taking 0.04 off the distance swells the star and rounds its tips.
            return Edge(PolygonDistance(p, star) - 0.04f);
        }
        case EffectTexture::Heart: {
            // The classic heart curve, scaled to fill the square.
            const Vec2 q = p * 1.25f + Vec2(0, 0.15f);
            const float x2 = q.x * q.x, y3 = q.y * q.y * q.y;
            // f is negative inside the curve but is no true distance, so the soft edge, f from
            // about -0.083 to 0.083, varies in width.
            const float f = std::pow(x2 + q.y * q.y - 1, 3.0f) - x2 * y3;
            return std::clamp(0.5f - f * 6, 0.0f, 1.0f);
        }
        case EffectTexture::Z: {
            const float stroke = 0.17f;
            const float d = std::min({Segment(p, {-0.55f, 0.62f}, {0.55f, 0.62f}),
                                      Segment(p, {0.55f, 0.62f}, {-0.55f, -0.62f}),
                                      Segment(p, {-0.55f, -0.62f}, {0.55f, -0.62f})});
            return Edge(d - stroke);
        }
        case EffectTexture::Spark: {
            // A bright core and four soft rays.
            const float core = std::exp(-glm::dot(p, p) * 14);
            const float rays = std::exp(-std::abs(p.x) * 18) * std::max(0.0f, 1 - std::abs(p.y)) +
                               std::exp(-std::abs(p.y) * 18) * std::max(0.0f, 1 - std::abs(p.x));
            return std::clamp(core + rays, 0.0f, 1.0f);
        }
        case EffectTexture::Bill: {
            // A rounded note, wider than tall, with a darker band across its middle.
            const Vec2 half{0.9f, 0.5f};
            // Shrinking the half size by 0.15 here and taking 0.15 off the distance below rounds
            // the corners, while the sides stay at 0.9 and 0.5.
            const Vec2 q = glm::abs(p) - half + 0.15f;
            const float box = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - 0.15f;
            const float band = std::abs(p.x) < 0.2f ? 0.55f : 1.0f;
            return Edge(box) * band;
        }
    }
    return 0;
}

// Indexed by the enum's value, so the order must follow EffectTexture.
constexpr std::array<const char*, 7> kNames{"Square", "SoftDot", "Star", "Heart", "Z", "Spark", "Bill"};

engine::TexturePtr Paint(EffectTexture kind) {
    constexpr int n = EffectTextures::kSize;
    auto texture =
        std::make_shared<engine::Texture>(n, n, std::string("Effects/") + kNames[static_cast<size_t>(kind)]);
    texture->mipmaps = true;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Vec2 p{(x + 0.5f) / n * 2 - 1, (y + 0.5f) / n * 2 - 1};
            // White throughout, the shape in the alpha, so the particle's tint is its colour.
            const float a = Opacity(kind, p);
            const uint8_t alpha = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
            texture->SetPixel(x, y, {255, 255, 255, alpha});
        }
    }
    texture->Apply();
    return texture;
}

struct TextureShelf {
    std::array<engine::TexturePtr, 7> textures;
};

TextureShelf& Shelf() {
    static TextureShelf shelf;
    // The static's initialiser runs once, so a single hook is added however often Shelf is called.
    static const bool hooked = [] {
        engine::World::AddResetHook([] { shelf = TextureShelf{}; });
        return true;
    }();
    (void)hooked;
    return shelf;
}

}  // namespace

engine::TexturePtr EffectTextures::Get(EffectTexture texture) {
    if (texture == EffectTexture::Square) return nullptr;
    engine::TexturePtr& slot = Shelf().textures[static_cast<size_t>(texture)];
    if (!slot) slot = Paint(texture);
    return slot;
}

}  // namespace content
