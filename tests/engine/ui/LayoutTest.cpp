/*
 * Tests the layout groups and the size fitter by building small trees under one canvas, forcing an
 * update and comparing the resulting rectangles with figures worked out by hand. The fixture makes
 * the canvas object that parents each group, Child adds items with chosen layout wishes, and
 * InParent reads back where an item ended up. Order matters: group settings and child sizes go in
 * first, then the forced update lays everything out, and only then are rectangles read.
 */
#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace testui {
namespace {

class LayoutTest : public UiTest {
  protected:
    LayoutTest() { root = &MakeCanvas()->gameObject(); }

    // An argument left at -1 states no wish of that kind: Fixed in the row test passes no
    // flexibility and is expected to get no share of the spare width.
    GameObject* Child(GameObject* parent, const std::string& name, float preferredWidth = -1,
                      float flexibleWidth = -1, float preferredHeight = -1) {
        GameObject* child = CreateUiObject(name, &parent->transform());
        auto* element = child->AddComponent<LayoutElement>();
        element->preferredWidthValue = preferredWidth;
        element->flexibleWidthValue = flexibleWidth;
        element->preferredHeightValue = preferredHeight;
        return child;
    }
    // A child's rectangle in its parent's space, as the lower-left corner and size.
    static Rect InParent(GameObject* child) {
        const RectTransform& rt = RectTransform::Of(*child);
        const Rect r = rt.rect();
        // rect() is measured from the pivot and localPosition() is where the pivot sits in the
        // parent, so their sum is the corner. With a centred pivot at (-340, 5), a 300 x 130 child
        // has a minimum of (-150, -65) and lands at (-490, -60). Rotation and scale are not taken
        // into account.
        const Vec2 at = Vec2(child->transform().localPosition()) + r.min();
        return {at.x, at.y, r.width, r.height};
    }
    GameObject* root;
};

// A row sets widths from what children want: preferred first, what is left shared by
// flexibility; padding and spacing hold; the height fills the row between the padding.
TEST_F(LayoutTest, HorizontalRowSharesTheRestByFlexibility) {
    GameObject* row = Element("Row", root, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // Left, right, top, bottom: the first child starts 10 in, the last ends 20 short, and the
    // height left is 200 - 30 - 40 = 130.
    group->padding = {10, 20, 30, 40};
    group->spacing = 10;
    // Off, so that a child without flexibility is expected to stay at its preferred width.
    group->childForceExpandWidth = false;
    GameObject* fixed = Child(row, "Fixed", 300);
    GameObject* one = Child(row, "One", 100, 1);
    GameObject* three = Child(row, "Three", 100, 3);
    GameObject* ignored = Child(row, "Ignored", 100);
    // An ignored child takes neither width nor a gap: the other three make two gaps of 10, and its
    // 100 is absent from the 500 preferred.
    ignored->GetComponent<LayoutElement>()->ignore = true;
    RectTransform::Of(*ignored).SetSizeDelta({77, 77});
    Canvas::ForceUpdateCanvases();

    // 1000 - 30 padding - 20 spacing - 500 preferred = 450 left: 112.5 and 337.5.
    EXPECT_EQ(InParent(fixed), (Rect{-500 + 10, -100 + 40, 300, 130}));
    EXPECT_EQ(InParent(one), (Rect{-500 + 320, -100 + 40, 212.5f, 130}));
    // Three starts at 320 + 212.5 + 10 = 542.5 and ends at 980, which leaves exactly the right
    // padding.
    EXPECT_EQ(InParent(three), (Rect{-500 + 542.5f, -100 + 40, 437.5f, 130}));
    EXPECT_EQ(RectTransform::Of(*ignored).rect().size(), Vec2(77, 77)) << "ignored children keep their size";
}

TEST_F(LayoutTest, VerticalListAlignsWhenNothingIsFlexible) {
    GameObject* column = Element("Column", root, {0.5f, 0.5f}, {0, 0}, {400, 1000});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    // Width stays with the children, so the 200 and 100 set below survive and are only centred,
    // while the zero heights set with them give way to the preferred 100 and 300.
    group->childControlWidth = false;
    group->spacing = 20;
    group->childAlignment = TextAnchor::MiddleCenter;
    GameObject* a = Child(column, "A", -1, -1, 100);
    GameObject* b = Child(column, "B", -1, -1, 300);
    RectTransform::Of(*a).SetSizeDelta({200, 0});
    RectTransform::Of(*b).SetSizeDelta({100, 0});
    Canvas::ForceUpdateCanvases();
    // 420 of content centred in 1000: from 290 below the top.
    EXPECT_EQ(InParent(a), (Rect{-100, 500 - 290 - 100, 200, 100}));
    // B begins below A and the gap: 290 + 100 + 20 = 410 from the top.
    EXPECT_EQ(InParent(b), (Rect{-50, 500 - 410 - 300, 100, 300}));
}

struct GridCase {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Vec2> cells;  // lower-left corners of children 0..3 in the group's space
};

// Two cells need 2 * 100 + 50 = 250, a third would need 400. The 250 x 250 block sits at the
// group's upper left in every case; corner and axis only decide which child takes which cell, so
// LowerRight begins at x = 0 and not at 50.
TEST_F(LayoutTest, GridFillsFromItsCornerAlongItsAxis) {
    // A 300 x 300 group of 100 x 100 cells with 50 between: two columns fit.
    const GridCase cases[] = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {{-150, 50}, {0, 50}, {-150, -100}, {0, -100}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         {{-150, 50}, {-150, -100}, {0, 50}, {0, -100}}},
        {GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal,
         {{0, -100}, {-150, -100}, {0, 50}, {-150, 50}}},
    };
    for (const GridCase& c : cases) {
        GameObject* grid = Element("Grid", root, {0.5f, 0.5f}, {0, 0}, {300, 300});
        auto* group = grid->AddComponent<GridLayoutGroup>();
        group->cellSize = {100, 100};
        group->spacing = {50, 50};
        group->startCorner = c.corner;
        group->startAxis = c.axis;
        std::vector<GameObject*> cells;
        for (int i = 0; i < 4; ++i)
            cells.push_back(CreateUiObject("Cell" + std::to_string(i), &grid->transform()));
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message()
                         << "corner " << int(c.corner) << " axis " << int(c.axis) << " cell " << i);
            EXPECT_EQ(InParent(cells[i]), (Rect{c.cells[i].x, c.cells[i].y, 100, 100}));
        }
        // Removed before the next case, so each grid is laid out without the previous one beside
        // it.
        world.DestroyImmediate(grid);
    }
}

// A list's content grows with its items: a fitter on a vertical group takes the group's
// preferred height, which sums the items (a text's preferred height wraps at its width).
TEST_F(LayoutTest, ContentSizeFitterWrapsAGroupOfItems) {
    // The height starts at 0, so whatever is measured later came from the fitter.
    GameObject* content = Element("Content", root, {0.5f, 1}, {0, 0}, {600, 0});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Child(content, "Item" + std::to_string(i), -1, -1, 120);
    Text* note = CreateUiObject("Note", &content->transform())->AddComponent<Text>();
    note->text = "A long note that wraps onto more than one line at this width, surely more than one.";
    Canvas::ForceUpdateCanvases();
    // Read after the update, because the text wraps at a width it only has once the group has run.
    const float noteHeight = note->preferredHeight();
    EXPECT_GT(noteHeight, note->fontSize * 1.5f) << "wrapped at the 600 the group gave it";
    // Four children make three gaps, so the expected height is 395 plus the note.
    EXPECT_NEAR(RectTransform::Of(*content).rect().height, 10 + 3 * 120 + noteHeight + 3 * 5 + 10, 0.01f);
    EXPECT_EQ(note->rectTransform().rect().width, 600);
}

}  // namespace
}  // namespace testui
