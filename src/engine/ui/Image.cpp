/*
 * Builds an image's mesh as one stretched quad, nine slices, repeated tiles or a partial fill, and
 * answers layout and hit-test questions about it. PopulateMesh picks the builder by type, and each
 * takes its texture coordinates from SpriteUv. AlphaAt goes the other way, from a local point back
 * to a texel, so a change to how filled or sliced images are drawn needs a matching change there.
 * Sizes in canvas units come from sprite pixels divided by the pixels per unit.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Tiling a large rectangle with a tiny sprite would make a huge mesh; past this many
// tiles they grow instead.
constexpr int kMaxTiles = 4096;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The point on the border of the square [-1, 1]^2 in the direction of `degrees`.
Vec2 SquarePoint(float degrees) {
    // Dividing by the larger component pushes the direction out to the border: 45 degrees gives
    // (1, 1) and 0 gives (1, 0). Sine and cosine are not both zero, so the divisor is positive.
    const Vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Angles run anticlockwise from the right. An origin not listed starts at the bottom.
float StartAngle(int origin) {
    switch (origin) {
        case Image::kRadialRight:
            return 0;
        case Image::kRadialTop:
            return 90;
        case Image::kRadialLeft:
            return 180;
        default:
            return 270;
    }
}

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays negative here and becomes 270 on the next line.
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace

const TexturePtr& Image::mainTexture() const {
    if (sprite && sprite->texture) return sprite->texture;
    return Graphic::mainTexture();
}

float Image::PixelsPerUnitFor(float referencePixelsPerUnit) const {
    const float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    // A sprite of 200 on a canvas of 100 gives 2, so 64 sprite pixels cover 32 units. The lower
    // limits keep this and later divisions by the result away from zero.
    return std::max(spritePpu / std::max(referencePixelsPerUnit, 1e-4f) * pixelsPerUnitMultiplier, 1e-4f);
}

// For layout and hit tests, which get no MeshContext; without a canvas the reference is 100.
float Image::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return PixelsPerUnitFor(c ? c->referencePixelsPerUnit : 100.0f);
}

Vec2 Image::NativeSize(float ppu) const {
    if (!sprite) return Vec2(0);
    return Vec2(sprite->rect.z, sprite->rect.w) / ppu;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(NativeSize(pixelsPerUnit()));
}

Vec4 Image::SpriteUv() const {
    if (!sprite || !sprite->texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(sprite->texture->width());
    const float h = static_cast<float>(sprite->texture->height());
    const Vec4& r = sprite->rect;
    // A sprite rectangle with no area stands for the whole texture. Otherwise a rectangle at (64,
    // 0) of 32 by 32 in a 128 by 64 texture gives (0.5, 0, 0.75, 0.5).
    if (r.z <= 0 || r.w <= 0) return {0, 0, 1, 1};
    return {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
}

// Fits the sprite's aspect inside the rectangle and shares the spare room by the pivot. A 2:1
// sprite in 100 by 100 becomes 50 high and, with pivot 0.5, moves up by 25. AlphaAt uses it too,
// so hits follow the drawn area.
Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0 || rect.empty()) return rect;
    const float spriteAspect = sprite->rect.z / sprite->rect.w;
    const float rectAspect = rect.width / rect.height;
    Rect out = rect;
    const Vec2 pivot = rectTransform().pivot();
    if (spriteAspect > rectAspect) {
        out.height = rect.width / spriteAspect;
        out.y += (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * spriteAspect;
        out.x += (rect.width - out.width) * pivot.x;
    }
    return out;
}

Vec4 Image::BorderUnits(float ppu, const Rect& rect) const {
    Vec4 border = sprite ? sprite->border / ppu : Vec4(0);
    // Borders wider than the rectangle shrink together so that the corners still meet.
    for (int axis = 0; axis < 2; ++axis) {
        // Border components are left, bottom, right, top, so axis and axis + 2 are opposite sides.
        // Two borders of 30 in a width of 40 shrink by 2/3 to 20 each.
        const float sum = border[axis] + border[axis + 2];
        const float room = axis == 0 ? rect.width : rect.height;
        if (sum > room && sum > 0) {
            const float shrink = std::max(room, 0.0f) / sum;
            border[axis] *= shrink;
            border[axis + 2] *= shrink;
        }
    }
    return border;
}

void Image::PopulateMesh(UiMesh& mesh, const MeshContext& context) {
    const Rect rect = rectTransform().rect();
    if (rect.empty()) return;
    const Color32 c = ToColor32(color);
    const float ppu = PixelsPerUnitFor(context.referencePixelsPerUnit);
    const bool hasBorder = sprite && sprite->border != Vec4(0);
    // Only Simple and Filled images keep the sprite's aspect; the other types cover the full
    // rectangle. AlphaAt chooses its rectangle by the same split.
    switch (type) {
        case Type::Simple:
            Simple(mesh, DrawRect(rect), c);
            break;
        case Type::Sliced:
            if (hasBorder)
                Sliced(mesh, rect, c, ppu);
            else
                Simple(mesh, rect, c);
            break;
        case Type::Tiled:
            if (hasBorder)
                Sliced(mesh, rect, c, ppu);  // tiling a sliced centre is not supported
            else
                Tiled(mesh, rect, c, ppu);
            break;
        case Type::Filled:
            Filled(mesh, DrawRect(rect), c);
            break;
    }
}

void Image::Simple(UiMesh& mesh, const Rect& rect, Color32 color) const {
    const Vec4 uv = SpriteUv();
    mesh.AddQuad(rect.min(), rect.max(), {uv.x, uv.y}, {uv.z, uv.w}, color);
}

// Needs a sprite, which PopulateMesh ensures by calling it only when there is a border.
void Image::Sliced(UiMesh& mesh, const Rect& rect, Color32 color, float ppu) const {
    const Vec4 uv = SpriteUv();
    const Vec4 border = BorderUnits(ppu, rect);
    const float texW = static_cast<float>(sprite->texture ? sprite->texture->width() : 1);
    const float texH = static_cast<float>(sprite->texture ? sprite->texture->height() : 1);
    const Vec4& sr = sprite->rect;
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    // The cuts in the texture use the sprite's own border pixels, not the scaled or shrunken units
    // above, so a shrunken corner still shows its whole piece of the sprite.
    const float us[4] = {uv.x, (sr.x + sprite->border.x) / texW, (sr.x + sr.z - sprite->border.z) / texW,
                         uv.z};
    const float vs[4] = {uv.y, (sr.y + sprite->border.y) / texH, (sr.y + sr.w - sprite->border.w) / texH,
                         uv.w};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // Skips slices with no area, such as those of a zero border or a centre squeezed out
            // by shrunken borders.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                         {us[col + 1], vs[row + 1]}, color);
        }
}

void Image::Tiled(UiMesh& mesh, const Rect& rect, Color32 color, float ppu) const {
    const Vec4 uv = SpriteUv();
    Vec2 tile = sprite ? NativeSize(ppu) : rect.size();
    // The loops below advance by the tile size, so it has to be positive.
    if (tile.x <= 0 || tile.y <= 0) return;
    const float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
    // Both sides grow by the square root of the excess: 16384 tiles are 4 times the limit, so each
    // side doubles and a quarter as many remain.
    if (count > kMaxTiles) tile *= std::sqrt(count / kMaxTiles);
    for (float y = rect.y; y < rect.y + rect.height; y += tile.y) {
        const float h = std::min(tile.y, rect.y + rect.height - y);
        for (float x = rect.x; x < rect.x + rect.width; x += tile.x) {
            const float w = std::min(tile.x, rect.x + rect.width - x);
            // A tile cut off at the far edge shows a matching part of the sprite instead of
            // squeezing it: 10 units left of a 30 unit tile use a third of its width.
            const Vec2 uvMax{uv.x + (uv.z - uv.x) * (w / tile.x), uv.y + (uv.w - uv.y) * (h / tile.y)};
            mesh.AddQuad({x, y}, {x + w, y + h}, {uv.x, uv.y}, uvMax, color);
        }
    }
}

void Image::Filled(UiMesh& mesh, const Rect& rect, Color32 color) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Vec4 uv = SpriteUv();
    // n is a point of the drawn rectangle in 0..1 on both axes.
    auto add = [&](Vec2 n) {
        // Texture coordinates follow the same 0..1 point as the position, so a fill uncovers the
        // sprite without stretching it.
        return mesh.AddVertex(rect.min() + n * rect.size(),
                              {uv.x + (uv.z - uv.x) * n.x, uv.y + (uv.w - uv.y) * n.y}, color);
    };
    auto addQuad = [&](Vec2 lo, Vec2 hi) {
        const uint32_t a = add(lo), b = add({lo.x, hi.y}), c = add(hi), d = add({hi.x, lo.y});
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, d, a);
    };
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == kOriginRight)
            addQuad({1 - amount, 0}, {1, 1});
        else
            addQuad({0, 0}, {amount, 1});
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == kOriginTop)
            addQuad({0, 1 - amount}, {1, 1});
        else
            addQuad({0, 0}, {1, amount});
        return;
    }
    // A full radial fill is the plain rectangle and needs no fan.
    if (amount >= 1) {
        addQuad({0, 0}, {1, 1});
        return;
    }
    // Radial: a fan from the centre over the border of the square between the start and
    // end angles, taking in the corners passed on the way. Angles are measured in the
    // square, so a quarter fill always reaches a corner, whatever the aspect.
    const float start = StartAngle(fillOrigin);
    const float sweep = amount * 360.0f;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    // Angles swept from the start, in degrees: 0, the corners passed, then the end. From the top,
    // clockwise, a fill of 0.25 sweeps 90 and passes the corner at 45, giving 0, 45, 90 and two
    // triangles.
    std::vector<float> steps{0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float t = Wrap360((corner - start) * direction);
        // A corner exactly at the end is left out, since the end point pushed below already covers
        // it and a repeat would add an empty triangle.
        if (t > 0 && t < sweep) steps.push_back(t);
    }
    // The corners are found in a fixed order, not in the order the sweep meets them, and the fan
    // needs them in sweep order.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    const uint32_t centre = add({0.5f, 0.5f});
    // Maps the -1..1 square to the 0..1 coordinates that add expects.
    uint32_t previous = add(SquarePoint(start) * 0.5f + 0.5f);
    for (size_t i = 1; i < steps.size(); ++i) {
        const uint32_t next = add(SquarePoint(start + direction * steps[i]) * 0.5f + 0.5f);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

// Gives the texture's alpha under a local point, from 0 to 1, and 0 outside the drawn rectangle or
// the filled part. The graphic's own colour and tint play no part.
float Image::AlphaAt(Vec2 localPoint) const {
    const Rect full = rectTransform().rect();
    const Rect rect = type == Type::Simple || type == Type::Filled ? DrawRect(full) : full;
    if (rect.empty() || !rect.Contains(localPoint)) return 0;
    const Vec2 n = (localPoint - rect.min()) / rect.size();
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        bool inside = true;
        if (fillMethod == FillMethod::Horizontal)
            inside = fillOrigin == kOriginRight ? n.x >= 1 - amount : n.x <= amount;
        else if (fillMethod == FillMethod::Vertical)
            inside = fillOrigin == kOriginTop ? n.y >= 1 - amount : n.y <= amount;
        else if (amount < 1) {
            // Angles are taken in the stretched square, as Filled does, so the tested edge matches
            // the drawn one at any aspect.
            const Vec2 q = n * 2.0f - 1.0f;
            const float angle = std::atan2(q.y, q.x) / kDegrees;
            const float t = Wrap360((angle - StartAngle(fillOrigin)) * (fillClockwise ? -1.0f : 1.0f));
            inside = t <= amount * 360.0f;
        }
        if (!inside) return 0;
    }
    // An image without a texture is drawn solid white, so it counts as opaque.
    if (!sprite || !sprite->texture) return 1;
    const Texture& texture = *sprite->texture;
    const Vec4 uv = SpriteUv();
    Vec2 t = n;  // 0..1 across the sprite rectangle
    if (type == Type::Sliced && sprite->border != Vec4(0)) {
        const Vec4 border = BorderUnits(pixelsPerUnit(), rect);
        const Vec2 spriteSize(sprite->rect.z, sprite->rect.w);
        for (int axis = 0; axis < 2; ++axis) {
            // Undoes the slicing on one axis, from canvas units to sprite pixels. With a 100 pixel
            // sprite, borders of 20 pixels drawn 10 units wide and a size of 200, p = 5 gives
            // pixel 10, and p = 100 gives 20 + 90 / 180 * 60 = 50.
            const float p = localPoint[axis] - rect.min()[axis];
            const float size = rect.size()[axis];
            const float lo = border[axis], hi = border[axis + 2];
            const float loPx = sprite->border[axis], hiPx = sprite->border[axis + 2];
            float px;
            if (p < lo)
                px = lo > 0 ? p / lo * loPx : 0;
            else if (p > size - hi)
                px = spriteSize[axis] - (hi > 0 ? (size - p) / hi * hiPx : 0);
            else {
                const float middle = size - lo - hi;
                px = loPx + (middle > 0 ? (p - lo) / middle : 0) * (spriteSize[axis] - loPx - hiPx);
            }
            t[axis] = spriteSize[axis] > 0 ? px / spriteSize[axis] : 0;
        }
    } else if (type == Type::Tiled) {
        const Vec2 tile = NativeSize(pixelsPerUnit());
        if (tile.x > 0 && tile.y > 0) t = glm::fract((localPoint - rect.min()) / tile);
    }
    const float u = uv.x + (uv.z - uv.x) * t.x, v = uv.y + (uv.w - uv.y) * t.y;
    // A coordinate of exactly 1 would index one past the last texel, so both are clamped: in a
    // width of 512, 512 becomes 511.
    const int x = std::clamp(static_cast<int>(u * texture.width()), 0, texture.width() - 1);
    const int y = std::clamp(static_cast<int>(v * texture.height()), 0, texture.height() - 1);
    return texture.GetPixel(x, y).a / 255.0f;
}

bool Image::IsRaycastLocationValid(Vec2 localPoint) const {
    // With no threshold the whole rectangle catches raycasts, including margins left by
    // preserveAspect, and no texel is read.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    return AlphaAt(localPoint) >= alphaHitTestMinimumThreshold;
}

float Image::minWidth() const {
    // Below this width BorderUnits would have to shrink the borders: 20 and 20 pixels at 2 pixels
    // per unit need 20 units.
    if (type == Type::Sliced && sprite) return (sprite->border.x + sprite->border.z) / pixelsPerUnit();
    return 0;
}
// Sliced images also prefer the sprite's full native size, not just their borders; without a
// sprite there is no preference beyond 0.
float Image::preferredWidth() const {
    return sprite ? NativeSize(pixelsPerUnit()).x : 0;
}
float Image::minHeight() const {
    if (type == Type::Sliced && sprite) return (sprite->border.y + sprite->border.w) / pixelsPerUnit();
    return 0;
}
float Image::preferredHeight() const {
    return sprite ? NativeSize(pixelsPerUnit()).y : 0;
}

}  // namespace engine
