/*
 * Lays out trees of UI elements and turns each into a batch to draw. UpdateLayout fits an overlay
 * root to the screen and settles the rectangles below it; BuildBatch then reads those rectangles,
 * so it has to come second. The batch is built by a recursive walk that hands alpha, clip and mask
 * depth down the tree, converts each graphic's mesh into batch space and passes it to the batcher.
 * Nested canvases take their render mode, scale and coordinate space from the outermost enabled
 * canvas.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Passed by value down the tree, so what one object changes reaches its descendants but not its
// siblings. `clipRect` is in batch space and means something only while `clip` is set.
struct DrawState {
    float alpha = 1;
    bool clip = false;
    Rect clipRect;
    uint8_t maskDepth = 0;
};

// Builds one canvas's batch by walking its tree in draw order.
class BatchBuilder {
  public:
    BatchBuilder(const Canvas& canvas, Mat4 batchFromWorld, MeshContext context)
        : canvas_(canvas), batchFromWorld_(batchFromWorld), context_(context) {}

    // An object's own graphics come before its children, which therefore draw over it. An inactive
    // object ends the walk for its whole subtree.
    void Walk(const GameObject& object, DrawState state) {
        if (!object.activeInHierarchy()) return;
        // The canvas being built is exempt from this test; otherwise one with overrideSorting
        // would stop at its own object and yield an empty batch.
        if (&object != &canvas_.gameObject())
            if (const Canvas* nested = object.GetComponent<Canvas>();
                nested && nested->enabled() && nested->overrideSorting)
                return;
        // Groups multiply: 0.5 under an inherited 0.5 gives 0.25. With ignoreParentGroups the
        // result is 0.5, which also discards groups that come earlier on the same object.
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->enabled())
                state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        if (const RectMask2D* clipper = object.GetComponent<RectMask2D>(); clipper && clipper->enabled())
            if (const auto* rt = object.GetComponent<RectTransform>()) {
                // The clip applies to this object's own graphics too, as it is set before they are
                // emitted. Nested clips can only narrow; the first one is taken whole because
                // there is no rectangle yet to intersect with.
                const Rect box = BoundsInBatch(*rt);
                state.clipRect = state.clip ? state.clipRect.Intersect(box) : box;
                state.clip = true;
            }
        const Mask* mask = object.GetComponent<Mask>();
        Graphic* maskGraphic = mask ? mask->maskGraphic() : nullptr;
        // The depth is a uint8_t, and one more than 255 would wrap to 0. At that depth the mask's
        // graphic is drawn as an ordinary one and its children get no further masking.
        const bool masking = maskGraphic && state.maskDepth < 255;

        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            if (masking && graphic == maskGraphic)
                EmitMask(*graphic, *mask, state, false);
            else
                Emit(*graphic, state);
        }
        DrawState inner = state;
        // An outermost mask is written at depth 0 and its children draw at 1; a mask among them is
        // written at 1 and its children draw at 2.
        if (masking) ++inner.maskDepth;
        for (const Transform* child : object.transform().children()) Walk(child->gameObject(), inner);
        if (masking) EmitMask(*maskGraphic, *mask, inner, true);
    }

    CanvasBatcher& batcher() { return batcher_; }

  private:
    // Gives the upright box around the four corners, so a clipper rotated by 45 degrees clips to
    // more than its own shape: a square of side 100 yields a box of about 141.
    Rect BoundsInBatch(const RectTransform& rt) const {
        const auto corners = rt.GetWorldCorners();
        Vec2 lo(1e30f), hi(-1e30f);
        for (const Vec3& c : corners) {
            const Vec2 p(batchFromWorld_ * Vec4(c, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return Rect::MinMax(lo, hi);
    }

    // Leaves its result in `mesh_` and `vertices_`, which the next call overwrites. On false there
    // is nothing to draw and the callers must not go on to use them.
    bool Fill(Graphic& graphic, const Color& multiply, bool opaqueVertices) {
        mesh_.Clear();
        graphic.PopulateMesh(mesh_, context_);
        if (mesh_.empty()) return false;
        const Mat4 m = batchFromWorld_ * graphic.transform().localToWorldMatrix();
        vertices_.resize(0);
        vertices_.reserve(mesh_.vertices.size());
        for (const UiVertex& v : mesh_.vertices) {
            Color32 c = v.color;
            // `multiply` must lie within 0 to 1, which Clamp01 ensures in the callers, since a
            // product beyond 255 would not fit the byte. Adding 0.5 rounds to nearest: 255 at 0.5
            // gives 128.
            c.r = static_cast<uint8_t>(c.r * multiply.r + 0.5f);
            c.g = static_cast<uint8_t>(c.g * multiply.g + 0.5f);
            c.b = static_cast<uint8_t>(c.b * multiply.b + 0.5f);
            // A mask shape that is not shown gets full vertex alpha, so tint and group fading do
            // not thin it.
            c.a = opaqueVertices ? 255 : static_cast<uint8_t>(c.a * multiply.a + 0.5f);
            vertices_.push_back({Vec3(m * Vec4(v.position, 0, 1)), v.uv, c});
        }
        return true;
    }

    static Color Clamp01(Color c) {
        return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                std::clamp(c.a, 0.0f, 1.0f)};
    }

    void Emit(Graphic& graphic, const DrawState& state) {
        const Color multiply = Clamp01(graphic.tint().WithAlpha(graphic.tint().a * state.alpha));
        // Leaves before the mesh is built, so a fully faded group costs little. EmitMask has no
        // such test, because an invisible mask must still shape its children.
        if (multiply.a <= 0 || graphic.color.a <= 0) return;
        if (!Fill(graphic, multiply, false)) return;
        CanvasDrawState draw = Common(graphic, state);
        // Drops a graphic whose bounding box lies wholly outside the clip, such as one spanning
        // 150 to 200 under a clip of 0 to 100. One that overlaps in part is added whole, and the
        // clip rectangle goes along with the draw.
        if (state.clip) {
            Vec2 lo(vertices_[0].position), hi(lo);
            for (const BatchVertex& v : vertices_) {
                lo = glm::min(lo, Vec2(v.position));
                hi = glm::max(hi, Vec2(v.position));
            }
            if (!Rect::MinMax(lo, hi).Overlaps(state.clipRect)) return;
        }
        batcher_.Add(draw, vertices_, mesh_.indices);
    }

    // The mask's shape: written before its children (at the outer depth) and cleared
    // after them (at the inner depth), so that masks nest.
    void EmitMask(Graphic& graphic, const Mask& mask, const DrawState& state, bool clear) {
        // Colour is written at most once, in the pass before the children. The clearing pass
        // touches only the mask.
        const bool visible = mask.showMaskGraphic && !clear;
        const Color multiply = Clamp01(graphic.tint().WithAlpha(graphic.tint().a * state.alpha));
        // The clearing pass builds the mesh again, since the children have used the same buffers
        // in between.
        if (!Fill(graphic, multiply, !visible)) return;
        CanvasDrawState draw = Common(graphic, state);
        draw.writesMask = !clear;
        draw.clearsMask = clear;
        draw.writesColor = visible;
        draw.alphaCutoff = mask.alphaCutoff;
        batcher_.Add(draw, vertices_, mesh_.indices);
    }

    CanvasDrawState Common(const Graphic& graphic, const DrawState& state) const {
        CanvasDrawState draw;
        draw.texture = graphic.mainTexture();
        draw.material = graphic.material.get();
        draw.clip = state.clip;
        draw.clipRect = state.clipRect;
        draw.maskDepth = state.maskDepth;
        draw.additive = graphic.additive;
        return draw;
    }

    const Canvas& canvas_;
    Mat4 batchFromWorld_;
    MeshContext context_;
    CanvasBatcher batcher_;
    UiMesh mesh_;
    std::vector<BatchVertex> vertices_;
};

// Skips the same subtrees as BatchBuilder::Walk and visits the rest in the same order, so the two
// must change together. Unlike the walk, it keeps graphics that are fully transparent or clipped
// away.
void CollectGraphics(const GameObject& object, const GameObject& root, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    if (&object != &root)
        if (const Canvas* nested = object.GetComponent<Canvas>();
            nested && nested->enabled() && nested->overrideSorting)
            return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled()) out.push_back(graphic);
    for (const Transform* child : object.transform().children())
        CollectGraphics(child->gameObject(), root, out);
}

}  // namespace

void Canvas::Awake() {
    // Called for its effect of filling `rect_` early; the result is not needed.
    rectTransform();
    if (isRootCanvas()) UpdateLayout();
}

RectTransform& Canvas::rectTransform() {
    if (!rect_) rect_ = &RectTransform::Of(gameObject());
    return *rect_;
}

// A nested canvas answers with its root's factor, so a value set on it has no effect while an
// enabled canvas stands above it. The const_cast is there only because rootCanvas is not const.
float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled())
            return false;
    return true;
}

// The search goes on to the top instead of stopping at the nearest canvas: with A above B above C,
// C gets A. Disabled canvases are passed over.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled()) root = above;
    return root;
}

bool Canvas::drawsOwnBatch() const {
    return isRootCanvas() || overrideSorting;
}

// Both the render mode and the camera come from the root; those set on a nested canvas are
// ignored.
const Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root->worldCamera.Get()) return camera;
    return Camera::main();
}

Vec2 Canvas::ScreenSize() {
    if (World* world = World::Current())
        if (world->GetService<Input>()) return Input::screenSize();
    return Camera::ScreenSize();
}

void Canvas::ForceUpdateCanvases() {
    World* world = World::Current();
    if (!world) return;
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvas->UpdateLayout();
}

// The order matters: the scale decides the root's size, the anchors below depend on that size, and
// the layout rebuild works on the rectangles they give.
void Canvas::UpdateLayout() {
    RectTransform& rt = rectTransform();
    if (renderMode == RenderMode::ScreenSpaceOverlay && isRootCanvas()) {
        // A screen of zero size counts as 1 by 1, so the scaler is not handed a zero.
        const Vec2 screen = glm::max(ScreenSize(), Vec2(1));
        // Without an enabled scaler the factor keeps its last value.
        if (const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
            scaler && scaler->enabled())
            scaleFactor_ = scaler->ScaleFor(screen);
        const Vec3 scale{scaleFactor_, scaleFactor_, 1};
        if (transform().localScale() != scale) transform().SetLocalScale(scale);
        if (transform().localRotation() != Quat(1, 0, 0, 0)) transform().SetLocalRotation(Quat(1, 0, 0, 0));
        // With a central pivot, half the screen as position puts the bottom-left corner at the
        // origin. A 1920 by 1080 screen at factor 1.5 gives a size of 1280 by 720, placed at (960,
        // 540).
        if (rt.pivot() != Vec2(0.5f)) rt.SetPivot(Vec2(0.5f));
        if (rt.sizeDelta() != screen / scaleFactor_) rt.SetSizeDelta(screen / scaleFactor_);
        if (rt.anchoredPosition() != screen * 0.5f) rt.SetAnchoredPosition(screen * 0.5f);
    }
    rt.ApplyLayout();
    LayoutRebuilder::Rebuild(rt);
}

// World units of an overlay canvas are already pixels, hence the identity. Otherwise the point
// goes into the root's local space first and is then shifted: with a rectangle starting at x =
// -400, local -400 becomes 0.
Mat4 Canvas::BatchFromWorld() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return Mat4(1);
    const Rect r = const_cast<Canvas*>(root)->rectTransform().rect();
    return glm::translate(Mat4(1), Vec3(-r.x, -r.y, 0)) *
           glm::inverse(root->transform().localToWorldMatrix());
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    CollectGraphics(gameObject(), gameObject(), graphics);
    return graphics;
}

CanvasBatch Canvas::BuildBatch() {
    Canvas* root = rootCanvas();
    CanvasBatch batch;
    batch.sortingOrder = sortingOrder;
    batch.layer = gameObject().layer();
    if (root->renderMode == RenderMode::WorldSpace) {
        const Rect r = root->rectTransform().rect();
        batch.worldSpace = true;
        // The inverse of BatchFromWorld for this canvas; a change to one needs the matching change
        // to the other.
        batch.worldMatrix =
            root->transform().localToWorldMatrix() * glm::translate(Mat4(1), Vec3(r.x, r.y, 0));
        batch.size = r.size();
        batch.targetTexture = root->targetTexture.get();
    } else {
        batch.size = ScreenSize();
    }
    DrawState start;
    // Starts from the parent because the walk applies this object's own groups itself, and they
    // would otherwise count twice. Clips and masks above a nested canvas are not carried over: its
    // batch begins unclipped at depth 0.
    start.alpha = transform().parent() ? CanvasGroup::AlphaAt(transform().parent()->gameObject()) : 1.0f;
    BatchBuilder builder(*this, BatchFromWorld(),
                         MeshContext{root->scaleFactor(), root->referencePixelsPerUnit});
    builder.Walk(gameObject(), start);
    builder.batcher().Finish(batch);
    return batch;
}

}  // namespace engine
