/*
 * Collects a canvas's graphics and writes them out as one batch. Add copies the geometry into
 * shared arrays and notes offsets and bounds. Finish cuts the list at every stencil write or
 * clear, and FlushSegment reorders the graphics between two cuts to bring equal states side by
 * side. Emit then copies the geometry in that order, lengthening the last command where it can
 * instead of adding one. Finish empties the lists at the end, so the same object can collect
 * again.
 */
#include "engine/ui/CanvasBatcher.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Past this many graphics between two stencil operations, reordering costs more than the
// draws it saves; such runs only merge neighbours.
constexpr size_t kMaxReorderedSegment = 1024;

// Leaves indexCount for the caller to set. With clipping off the rectangle is zeroed, so a stale
// one never reaches the command.
CanvasCommand CommandFor(const CanvasDrawState& s, uint32_t firstIndex) {
    CanvasCommand command;
    command.texture = s.texture;
    command.firstIndex = firstIndex;
    command.clip = s.clip;
    command.clipRect =
        s.clip ? Vec4(s.clipRect.x, s.clipRect.y, s.clipRect.width, s.clipRect.height) : Vec4(0);
    command.writesMask = s.writesMask;
    command.clearsMask = s.clearsMask;
    command.maskDepth = s.maskDepth;
    command.writesColor = s.writesColor;
    command.alphaCutoff = s.alphaCutoff;
    command.additive = s.additive;
    command.material = s.material;
    return command;
}

}  // namespace

void CanvasBatcher::Add(const CanvasDrawState& state, const std::vector<BatchVertex>& vertices,
                        const std::vector<uint32_t>& indices) {
    // Leaving out empty graphics also keeps the read of vertices[0] below valid.
    if (vertices.empty() || indices.empty()) return;
    Item item{state,
              static_cast<uint32_t>(vertices_.size()),
              static_cast<uint32_t>(vertices.size()),
              static_cast<uint32_t>(indices_.size()),
              static_cast<uint32_t>(indices.size()),
              {}};
    Vec2 lo(vertices[0].position), hi(lo);
    for (const BatchVertex& v : vertices) {
        lo = glm::min(lo, Vec2(v.position));
        hi = glm::max(hi, Vec2(v.position));
    }
    item.bounds = Rect::MinMax(lo, hi);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(item);
}

void CanvasBatcher::Emit(const Item& item, CanvasBatch& batch) {
    const uint32_t base = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices_.begin() + item.firstVertex,
                          vertices_.begin() + item.firstVertex + item.vertexCount);
    const uint32_t firstIndex = static_cast<uint32_t>(batch.indices.size());
    // Indices are stored relative to their own graphic, so each is shifted by where its vertices
    // land in the batch: with 8 vertices already there, index 2 becomes 10.
    for (uint32_t i = 0; i < item.indexCount; ++i)
        batch.indices.push_back(base + indices_[item.firstIndex + i]);
    // Merge with the previous draw when the state matches.
    if (!batch.commands.empty() && !item.state.stencilOp()) {
        CanvasCommand& last = batch.commands.back();
        const bool same =
            last.texture == item.state.texture && last.material == item.state.material &&
            last.clip == item.state.clip &&
            (!last.clip || last.clipRect == Vec4(item.state.clipRect.x, item.state.clipRect.y,
                                                 item.state.clipRect.width, item.state.clipRect.height)) &&
            last.maskDepth == item.state.maskDepth && !last.writesMask && !last.clearsMask &&
            last.writesColor == item.state.writesColor && last.additive == item.state.additive;
        // A command covers a single run of indices, so the new run must start where the last one
        // ends: a command at 6 with 6 indices can only take a run that starts at 12.
        if (same && last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += item.indexCount;
            return;
        }
    }
    CanvasCommand command = CommandFor(item.state, firstIndex);
    command.indexCount = item.indexCount;
    batch.commands.push_back(command);
}

void CanvasBatcher::FlushSegment(size_t begin, size_t end, CanvasBatch& batch) {
    if (begin == end) return;
    std::vector<size_t> order(end - begin);
    std::iota(order.begin(), order.end(), begin);
    if (end - begin <= kMaxReorderedSegment) {
        // A graphic's depth: one more than any earlier overlapping graphic of another state,
        // the same as an earlier overlapping one of its own state. Graphics of one depth and
        // different states never overlap, so drawing by depth keeps the picture.
        std::vector<CanvasDrawState*> groups;
        // Say A has state 1, B has state 2 and overlaps A, and C has state 1 and touches neither.
        // Their depths are 0, 1 and 0, so the order becomes A, C, B and needs two draws instead of
        // three. If C overlapped B, its depth would be 2 and it would stay last.
        for (size_t i = begin; i < end; ++i) {
            Item& item = items_[i];
            int depth = 0;
            for (size_t j = begin; j < i; ++j) {
                const Item& earlier = items_[j];
                if (!earlier.bounds.Overlaps(item.bounds)) continue;
                depth = std::max(depth, earlier.depth + (earlier.state.SameDraw(item.state) ? 0 : 1));
            }
            item.depth = depth;
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const CanvasDrawState* g) { return g->SameDraw(item.state); });
            // Groups are numbered by first appearance; with no match, the distance to end() is the
            // number of the group added next. The stored pointers stay valid because items_ does
            // not grow here.
            item.stateGroup = static_cast<int>(it - groups.begin());
            if (it == groups.end()) groups.push_back(&item.state);
        }
        // Stable, since graphics of one depth and one state may overlap and must keep their order.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Item &x = items_[a], &y = items_[b];
            return x.depth != y.depth ? x.depth < y.depth : x.stateGroup < y.stateGroup;
        });
    }
    for (size_t i : order) Emit(items_[i], batch);
}

void CanvasBatcher::Finish(CanvasBatch& batch) {
    size_t segmentStart = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].state.stencilOp()) continue;
        // All that came before the stencil operation is written first, then the operation by
        // itself, so no graphic can cross it.
        FlushSegment(segmentStart, i, batch);
        Emit(items_[i], batch);
        segmentStart = i + 1;
    }
    FlushSegment(segmentStart, items_.size(), batch);
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
