/*
 * Checks where the layout components put their children and how large they make them. A test
 * builds a group, sets up its layout component, adds children and runs a layout pass, either
 * directly through RebuildLayout or as part of a stepped frame. The helpers then turn world bounds
 * into cells relative to the group, which are compared with positions worked out by hand. The
 * settings and the children have to be in place before the pass that is meant to use them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::uitest {
namespace {

// Each case lays out children in a 400 x 300 group whose upper-left corner is at (0, 0) in the
// group's own top-down coordinates; expected cells are (x, y-down, width, height).
class LayoutTest : public UiFixture {
protected:
    RectTransform& MakeGroup(Vector2 size = {400, 300}) {
        RectTransform& group = MakeRect("Group", &root(), {0, 0}, size);
        return group;
    }
    // New children go after those the group already has, and only the new ones are returned.
    // Numbering restarts at Child0 with each call, so names may repeat within a group.
    std::vector<RectTransform*> MakeChildren(RectTransform& group, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(&MakeRect("Child" + std::to_string(i), &group, {0, 0}, sizes[i]));
        }
        return children;
    }
    // A child's rectangle measured from the group's upper-left corner, y downwards.
    static Rect CellOf(const RectTransform& group, const RectTransform& child) {
        // World y points up, so the distance downwards is the group's top edge minus the child's.
        // World bounds are in pixels, so the expected numbers hold at a canvas scale of 1.
        const Rect g = group.GetWorldBounds();
        const Rect c = child.GetWorldBounds();
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }
    void ExpectCells(const RectTransform& group, const std::vector<RectTransform*>& children,
                     const std::vector<Rect>& expected) {
        // Guards the indexing of expected below. A failed ASSERT returns from this helper only,
        // not from the calling test.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < children.size(); ++i) {
            const Rect cell = CellOf(group, *children[i]);
            EXPECT_NEAR(cell.x, expected[i].x, 1e-3f) << "child " << i;
            EXPECT_NEAR(cell.y, expected[i].y, 1e-3f) << "child " << i;
            EXPECT_NEAR(cell.width, expected[i].width, 1e-3f) << "child " << i;
            EXPECT_NEAR(cell.height, expected[i].height, 1e-3f) << "child " << i;
        }
    }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    RectTransform& group = MakeGroup();
    auto& layout = group.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The children start at y = 5 and follow at 5 + 40 + 8
    // = 53 and 53 + 50 + 8 = 111; the first has x = 10 + (370 - 100) / 2 = 145.
    layout.padding = {10, 20, 5, 0};
    layout.spacing = 8;
    layout.childAlignment = TextAnchor::UpperCenter;
    const auto children = MakeChildren(group, {{100, 40}, {200, 50}, {50, 30}});
    canvas->RebuildLayout();
    // Inner width 370 starting at 10: each child is centred in it.
    ExpectCells(group, children, {{145, 5, 100, 40}, {95, 53, 200, 50}, {170, 111, 50, 30}});
}

TEST_F(LayoutTest, HorizontalGroupCentresTheRowAndSkipsInactiveChildren) {
    RectTransform& group = MakeGroup();
    auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = TextAnchor::MiddleCenter;
    auto children = MakeChildren(group, {{100, 40}, {60, 60}, {80, 20}});
    // An inactive child takes neither its width nor a spacing. If it did, the row would be 260
    // wide and start at 70 instead of 105.
    children[1]->gameObject().SetActive(false);
    canvas->RebuildLayout();
    // Row of 100 + 10 + 80 = 190 centred in 400.
    ExpectCells(group, {children[0], children[2]}, {{105, 130, 100, 40}, {215, 140, 80, 20}});
}

TEST_F(LayoutTest, ControlledChildrenShareTheWidthByFlexibility) {
    RectTransform& group = MakeGroup();
    auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.padding = {10, 10, 10, 10};
    layout.spacing = 20;
    layout.childControlWidth = layout.childControlHeight = true;
    layout.childForceExpandHeight = true;
    // The children have no size of their own, so the widths can come only from the LayoutElements,
    // and the height of 280 from the forced expansion over 300 - 10 - 10.
    const auto children = MakeChildren(group, {{0, 0}, {0, 0}});
    auto& first = children[0]->gameObject().AddComponent<LayoutElement>();
    first.preferredWidth = 100;
    auto& second = children[1]->gameObject().AddComponent<LayoutElement>();
    second.preferredWidth = 50;
    second.flexibleWidth = 1;
    canvas->RebuildLayout();
    // 380 inner - 20 spacing - 150 preferred = 210 spare, all to the flexible child.
    ExpectCells(group, children, {{10, 10, 100, 280}, {130, 10, 260, 280}});
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    RectTransform& group = MakeGroup();
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 60};
    grid.spacing = {10, 5};
    grid.padding = {15, 0, 10, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    // The grid sets the size of its children, so their own 1 x 1 must not show up. Columns are 100
    // + 10 apart and rows 60 + 5, which puts the fourth child at (15, 75).
    const auto children = MakeChildren(group, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    canvas->RebuildLayout();
    ExpectCells(
        group, children,
        {{15, 10, 100, 60}, {125, 10, 100, 60}, {235, 10, 100, 60}, {15, 75, 100, 60}, {125, 75, 100, 60}});
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    RectTransform& group = MakeGroup();
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {120, 50};
    grid.spacing = {25, 10};
    grid.childAlignment = TextAnchor::UpperCenter;
    const auto children = MakeChildren(group, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    canvas->RebuildLayout();
    // Three columns would need 410 of the 400; two (265 wide) fit and are centred.
    ExpectCells(group, children,
                {{67.5f, 0, 120, 50}, {212.5f, 0, 120, 50}, {67.5f, 60, 120, 50}, {212.5f, 60, 120, 50}});

    // Exactly enough room for three.
    grid.spacing = {20, 10};
    canvas->RebuildLayout();
    // 3 * 120 + 2 * 20 is exactly 400, so an exact fit still counts as fitting. The fourth child
    // stays at x = 0: the alignment centres the block of columns, not a row that is only partly
    // filled.
    ExpectCells(group, children, {{0, 0, 120, 50}, {140, 0, 120, 50}, {280, 0, 120, 50}, {0, 60, 120, 50}});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListWithItsRows) {
    // The initial height of 10 is far too small for the rows, so the expected height can come only
    // from the fitter.
    RectTransform& list = MakeGroup({400, 10});
    list.SetPivot({0.5f, 1.f});
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.padding = {0, 0, 12, 8};
    layout.spacing = 4;
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    MakeChildren(list, {{400, 50}, {400, 50}, {400, 50}});
    canvas->RebuildLayout();
    // The top and bottom padding, three rows and the two gaps between them make 178. The row added
    // next brings its 30 and one more gap of 4, which makes 212.
    EXPECT_NEAR(list.rect().height, 12 + 50 * 3 + 4 * 2 + 8, 1e-3f);

    MakeChildren(list, {{400, 30}});
    canvas->RebuildLayout();
    EXPECT_NEAR(list.rect().height, 12 + 50 * 3 + 30 + 4 * 3 + 8, 1e-3f);
}

TEST_F(LayoutTest, AnUnchangedLayoutLeavesAMovedChildAlone) {
    RectTransform& group = MakeGroup();
    group.gameObject().AddComponent<VerticalLayoutGroup>();
    const auto children = MakeChildren(group, {{100, 40}, {100, 40}});
    // Step runs whole frames here instead of calling RebuildLayout, because what is tested is that
    // the regular layout pass leaves the children alone when nothing has changed.
    harness.Step();
    const Vector2 placed = children[0]->anchoredPosition();

    // A hop tween moves the child; the next frames' layout passes must not undo it.
    children[0]->SetAnchoredPosition(placed + Vector2(0.f, 25.f));
    harness.Step(3);
    EXPECT_EQ(children[0]->anchoredPosition(), placed + Vector2(0.f, 25.f));

    // A change of the layout itself places every child again.
    MakeChildren(group, {{100, 40}});
    harness.Step();
    EXPECT_EQ(children[0]->anchoredPosition(), placed);
}

}  // namespace
}  // namespace engine::uitest
