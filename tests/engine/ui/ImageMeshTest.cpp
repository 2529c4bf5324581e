/*
 * Checks the triangles an Image produces for its sliced, filled and aspect-preserving modes, and
 * which points of it count as hit. The tests set up an image under a fresh canvas, take its mesh
 * straight from PopulateMesh through MeshOf, and compare positions, texture coordinates or total
 * area with numbers worked out by hand. Positions are local and centred on zero, so an image 300
 * wide runs from -150 to 150.
 */
#include <set>

#include "UiTestSupport.h"

namespace testui {
namespace {

class ImageMeshTest : public UiTest {
  protected:
    ImageMeshTest() { root = &MakeCanvas()->gameObject(); }

    Image* ImageOf(Vec2 size) { return Panel("Image", root, {0.5f, 0.5f}, {0, 0}, size); }

    static UiMesh MeshOf(Image& image) {
        UiMesh mesh;
        image.PopulateMesh(mesh, MeshContext{});
        return mesh;
    }
    // Sums the triangles' areas without regard to winding. Overlapping triangles count twice, so a
    // fill that covers a spot twice shows up as too much area.
    static float Area(const UiMesh& mesh) {
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[i]].position,
                       b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }

    GameObject* root;
};

SpritePtr BorderedSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(96, 96);
    // The sprite covers its whole texture, so a border of 30 pixels ends at texture coordinate 30
    // / 96.
    sprite->rect = {0, 0, 96, 96};
    sprite->border = {30, 20, 10, 40};  // left, bottom, right, top
    return sprite;
}

struct SliceCase {
    Vec2 size;
    bool fillCenter;
    std::vector<float> xs, ys;  // the grid lines in local space
    size_t quads;
};

// Corners keep their sprite size, edges and centre stretch; borders wider than the
// rectangle shrink together; texture coordinates follow the borders.
TEST_F(ImageMeshTest, NineSliceGrid) {
    // In the 300 x 200 cases the inner lines are -150 + 30 = -120 and 150 - 10 = 140 across, -100
    // + 20 = -80 and 100 - 40 = 60 up. In the small case the halved borders meet at x = 5 and y =
    // -5, so the middle column and row vanish and four corners remain.
    const SliceCase cases[] = {
        {{300, 200}, true, {-150, -120, 140, 150}, {-100, -80, 60, 100}, 9},
        {{300, 200}, false, {-150, -120, 140, 150}, {-100, -80, 60, 100}, 8},
        {{20, 30}, true, {-10, 5, 10}, {-15, -5, 15}, 4},  // 40 of border in 20: 15 and 5; 60 in 30
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        Image* image = ImageOf(c.size);
        image->sprite = BorderedSprite();
        image->type = Image::Type::Sliced;
        image->fillCenter = c.fillCenter;
        const UiMesh mesh = MeshOf(*image);
        EXPECT_EQ(mesh.indices.size(), c.quads * 6);
        // The sets sort the coordinates and merge repeated ones, which leaves one entry per grid
        // line whether or not quads share vertices.
        std::set<float> xs, ys;
        for (const UiVertex& v : mesh.vertices) {
            xs.insert(v.position.x);
            ys.insert(v.position.y);
            // Each grid line takes its texture coordinate from the border it stands for.
            if (v.position.x == c.xs[0]) {
                EXPECT_EQ(v.uv.x, 0);
            }
            if (v.position.x == c.xs.back()) {
                EXPECT_EQ(v.uv.x, 1);
            }
        }
        EXPECT_EQ(std::vector<float>(xs.begin(), xs.end()), c.xs);
        EXPECT_EQ(std::vector<float>(ys.begin(), ys.end()), c.ys);
        world.DestroyImmediate(&image->gameObject());
    }
    Image* image = ImageOf({300, 200});
    image->sprite = BorderedSprite();
    image->type = Image::Type::Sliced;
    std::set<float> us;
    // Binding the loop to a member of the returned mesh keeps the whole temporary alive until the
    // loop ends.
    for (const UiVertex& v : MeshOf(*image).vertices) us.insert(v.uv.x);
    // The right border starts at 96 - 10 = 86 pixels.
    EXPECT_EQ(std::vector<float>(us.begin(), us.end()), (std::vector<float>{0, 30 / 96.0f, 86 / 96.0f, 1}));
}

struct RadialCase {
    int origin;
    bool clockwise;
    float fill;
    Vec2 quadrantSign;  // where every vertex lies (0: either side)
};

// Radial fills sweep from their origin; at multiples of an eighth they cover exactly that
// share of the rectangle, whatever its aspect.
TEST_F(ImageMeshTest, RadialFillSweepsFromItsOrigin) {
    // Clockwise from the top enters the upper right quarter, and half a turn clockwise from the
    // right covers the lower half. An eighth from the top ends at the corner even in this 200 x
    // 100 rectangle: the triangle of 100 x 50 / 2 = 2500 is an eighth of 20000, where a true 45
    // degree cut would give just 1250.
    const RadialCase cases[] = {
        {Image::kRadialTop, true, 0.25f, {1, 1}},      {Image::kRadialTop, false, 0.25f, {-1, 1}},
        {Image::kRadialBottom, true, 0.25f, {-1, -1}}, {Image::kRadialRight, true, 0.5f, {0, -1}},
        {Image::kRadialTop, true, 0.125f, {1, 1}},     {Image::kRadialLeft, true, 0.75f, {0, 0}},
        {Image::kRadialTop, true, 1.0f, {0, 0}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " fill " << c.fill);
        Image* image = ImageOf({200, 100});
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Radial360;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.fill;
        const UiMesh mesh = MeshOf(*image);
        EXPECT_NEAR(Area(mesh), 200 * 100 * c.fill, 1e-2f);
        for (const UiVertex& v : mesh.vertices) {
            // Multiplying by the sign turns "left of" and "right of" into one comparison; the
            // small tolerance admits vertices on the axis itself.
            if (c.quadrantSign.x != 0) {
                EXPECT_GE(v.position.x * c.quadrantSign.x, -1e-4f);
            }
            if (c.quadrantSign.y != 0) {
                EXPECT_GE(v.position.y * c.quadrantSign.y, -1e-4f);
            }
            EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200, 1e-5f);  // texture follows position
        }
        world.DestroyImmediate(&image->gameObject());
    }
    Image* empty = ImageOf({200, 100});
    empty->type = Image::Type::Filled;
    empty->fillMethod = Image::FillMethod::Radial360;
    empty->fillAmount = 0;
    // An empty fill yields no geometry at all, not triangles of zero area.
    EXPECT_TRUE(MeshOf(*empty).empty());
}

TEST_F(ImageMeshTest, BarFillsFromEitherEnd) {
    Image* bar = ImageOf({400, 40});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::kOriginRight;
    bar->fillAmount = 0.25f;
    // Starting far above any real coordinate makes an empty mesh fail the checks below.
    float minX = 1e9f, minU = 1e9f;
    for (const UiVertex& v : MeshOf(*bar).vertices) {
        minX = std::min(minX, v.position.x);
        minU = std::min(minU, v.uv.x);
    }
    // A quarter of 400 is 100, filled leftwards from the right end at 200. The texture is cut, not
    // squeezed, so it starts at 0.75.
    EXPECT_FLOAT_EQ(minX, 100);
    EXPECT_FLOAT_EQ(minU, 0.75f);
    EXPECT_FLOAT_EQ(bar->AlphaAt({150, 0}), 1);
    EXPECT_FLOAT_EQ(bar->AlphaAt({50, 0}), 0) << "the empty part of a bar is not there";
}

TEST_F(ImageMeshTest, PreserveAspectAndAlphaHitTest) {
    Image* icon = ImageOf({200, 200});
    icon->sprite = DiscSprite(64);
    icon->sprite->rect = {0, 16, 64, 32};  // a 2:1 strip of the disc
    icon->preserveAspect = true;
    const UiMesh mesh = MeshOf(*icon);
    // The strip fills the width of 200 and is 100 high, centred. The checks rely on vertex 0 being
    // the lower left corner and vertex 2 the upper right.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-100, -50));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(100, 50));

    Image* round = ImageOf({200, 200});
    round->sprite = DiscSprite(64);
    round->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(round->IsRaycastLocationValid({0, 0}));
    // The point is about 134 from the centre, while a circle inside this square reaches 100.
    EXPECT_FALSE(round->IsRaycastLocationValid({95, 95})) << "the transparent corner of a round button";
}

}  // namespace
}  // namespace testui
