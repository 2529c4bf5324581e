/*
 * Draws canvas batches on the CPU into a buffer of straight-alpha float colours, with a stencil
 * count per pixel. Draw walks the commands in order and hands their index triples to Triangle,
 * which tests pixel centres against clip rectangle, triangle and stencil, then samples, updates
 * the mask and blends. Order matters: a mask's shape must raise the stencil before its content can
 * match it. Pixel and SavePng turn the stored colours back into bytes.
 */
#include "CanvasRaster.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using namespace engine;

namespace testui {
namespace {

Vec4 ToVec(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Bilinear, clamped at the edges, texel centres at half coordinates.
Vec4 Sample(const Texture* texture, Vec2 uv) {
    if (!texture) return Vec4(1);
    const float x = uv.x * texture->width() - 0.5f, y = uv.y * texture->height() - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) { return ToVec(texture->GetPixel(px, py)); };
    if (!texture->filterLinear) return at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    // Interpolate premultiplied, so transparent texels of another colour do not bleed in.
    auto pre = [](Vec4 c) { return Vec4(Vec3(c) * c.a, c.a); };
    // The fractions weight the four texels: at x = 2.25, texel 2 counts 0.75 and texel 3 counts
    // 0.25.
    Vec4 c = pre(at(x0, y0)) * (1 - fx) * (1 - fy) + pre(at(x0 + 1, y0)) * fx * (1 - fy) +
             pre(at(x0, y0 + 1)) * (1 - fx) * fy + pre(at(x0 + 1, y0 + 1)) * fx * fy;
    // Triangle blends straight alpha, so the premultiplying is undone; a fully transparent sample
    // stays zero, as it cannot be divided.
    if (c.a > 0) c = Vec4(Vec3(c) / c.a, c.a);
    return c;
}

// Twice the signed area of a, b, p: positive when p lies left of the line from a to b, with y up.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Pixels on an edge shared by two triangles belong to exactly one of them.
bool OwnsTie(Vec2 a, Vec2 b) {
    // Two triangles of equal winding run along their shared edge in opposite directions, so d
    // changes sign and just one of them gets true.
    const Vec2 d = b - a;
    return d.y > 0 || (d.y == 0 && d.x < 0);
}

}  // namespace

CanvasRaster::CanvasRaster(int width, int height, Color32 clear)
    : width_(width),
      height_(height),
      color_(static_cast<size_t>(width) * height, ToVec(clear)),
      stencil_(static_cast<size_t>(width) * height, 0) {}

void CanvasRaster::Draw(const CanvasBatch& batch) {
    // Masks do not carry over between batches, but colours do, so a later batch draws over an
    // earlier one.
    std::fill(stencil_.begin(), stencil_.end(), 0);
    for (const CanvasCommand& command : batch.commands)
        for (uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            const uint32_t first = command.firstIndex + i;
            Triangle(batch.vertices[batch.indices[first]], batch.vertices[batch.indices[first + 1]],
                     batch.vertices[batch.indices[first + 2]], command);
        }
}

void CanvasRaster::Triangle(const BatchVertex& va, const BatchVertex& vb, const BatchVertex& vc,
                            const CanvasCommand& command) {
    Vec2 a(va.position), b(vb.position), c(vc.position);
    const BatchVertex *pa = &va, *pb = &vb, *pc = &vc;
    float area = Edge(a, b, c);
    if (area == 0) return;
    // Both windings are drawn. Swapping two corners makes the inside weights positive, and the
    // vertex pointers swap along so colours and texture coordinates stay with their corners.
    if (area < 0) {
        std::swap(b, c);
        std::swap(pb, pc);
        area = -area;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const Texture* texture = command.texture.get();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            if (command.clip) {
                const Vec4& r = command.clipRect;
                if (p.x < r.x || p.y < r.y || p.x > r.x + r.z || p.y > r.y + r.w) continue;
            }
            // Each weight comes from the edge opposite its corner. The three add up to area, so
            // the shares below sum to 1.
            const float w0 = Edge(b, c, p), w1 = Edge(c, a, p), w2 = Edge(a, b, p);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !OwnsTie(b, c)) || (w1 == 0 && !OwnsTie(c, a)) || (w2 == 0 && !OwnsTie(a, b)))
                continue;
            const size_t at = static_cast<size_t>(y) * width_ + x;
            // A mask at depth 0 raises its pixels to 1, content at depth 1 draws there, and a
            // clear at depth 1 lowers them to 0. A raised pixel no longer matches, so overlapping
            // triangles of one mask count once.
            if (stencil_[at] != command.maskDepth) continue;
            const float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            const Vec2 uv = pa->uv * l0 + pb->uv * l1 + pc->uv * l2;
            const Vec4 vertex = ToVec(pa->color) * l0 + ToVec(pb->color) * l1 + ToVec(pc->color) * l2;
            const Vec4 src = Sample(texture, uv) * vertex;
            if ((command.writesMask || command.clearsMask) && src.a < command.alphaCutoff) continue;
            if (command.writesMask) ++stencil_[at];
            if (command.clearsMask) --stencil_[at];
            if (!command.writesColor) continue;
            Vec4& dst = color_[at];
            if (command.additive) {
                dst = glm::min(Vec4(Vec3(dst) + Vec3(src) * src.a, dst.a), Vec4(1));
            } else {
                // Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; dividing by that keeps the
                // stored colour straight.
                const float outA = src.a + dst.a * (1 - src.a);
                const Vec3 rgb =
                    outA > 0 ? (Vec3(src) * src.a + Vec3(dst) * dst.a * (1 - src.a)) / outA : Vec3(0);
                dst = Vec4(rgb, outA);
            }
        }
}

Color32 CanvasRaster::Pixel(int x, int y) const {
    const Vec4 c =
        color_[static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int CanvasRaster::StencilAt(int x, int y) const {
    return stencil_[static_cast<size_t>(y) * width_ + x];
}

bool CanvasRaster::SavePng(const std::string& path) const {
    std::vector<Color32> rows(color_.size());
    // PNG rows run from the top, so y = 0 goes into the last row.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            rows[static_cast<size_t>(height_ - 1 - y) * width_ + x] = Pixel(x, y);
    return stbi_write_png(path.c_str(), width_, height_, 4, rows.data(), width_ * 4) != 0;
}

}  // namespace testui
