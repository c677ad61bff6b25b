// Layout groups and the content size fitter: where children end up, and that a query right
// after a change already sees the new layout.

#include "ui_test_fixture.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using testsupport::RectNear;

// Fills a panel with image children, sets up a layout group and reads the children's rectangles
// straight back. No test runs a frame between a change and the query, so the layout has to be
// brought up to date by the query itself. Y grows upwards, so stacking from the top means falling
// y values; the panel's top edge starts at 100 + 400 = 500.
class LayoutTest : public testsupport::UiTest {
protected:
    /// A 300 x 400 panel with its bottom-left corner at (100, 100), and `count` children of
    /// 100 x 50 (or `size`).
    template <class Group>
    Group* Panel(int count, glm::vec2 size = {100, 50}) {
        // Set before the loop because AddChild parents to it. The list of children is not emptied
        // here; a second call within one test has to clear it first.
        panel = MakeRect("Panel", Root(), {100, 100}, {300, 400});
        auto* group = panel->GetGameObject().AddComponent<Group>();
        for (int i = 0; i < count; ++i) AddChild(size);
        return group;
    }
    // The name takes the list's size before the child is added, so the first is "Row0". Only the
    // size is set; the place is left to the layout or the default anchors.
    RectTransform* AddChild(glm::vec2 size) {
        RectTransform* child = RectTransform::Create("Row" + std::to_string(children.size()), *panel);
        child->SetSizeDelta(size);
        child->GetGameObject().AddComponent<engine::Image>();
        children.push_back(child);
        return child;
    }

    RectTransform* panel = nullptr;
    std::vector<RectTransform*> children;
};

struct AlignCase {
    TextAnchor alignment;
    glm::vec2 firstChild;  // bottom-left corner in canvas units
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    // Inner area: x 110..390 (280 wide), y 120..480 (360 high); content 100 x 160.
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, {110, 430}},
        {TextAnchor::MiddleCenter, {200, 330}},
        {TextAnchor::LowerRight, {290, 230}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        RestartEngine();
        canvas = engine::Canvas::Create("Canvas");
        // These pointers belong to the scene before the restart, and AddChild appends; without
        // clearing, children[0] would still be the old one.
        children.clear();
        auto* group = Panel<engine::VerticalLayoutGroup>(3);
        group->padding = engine::RectOffset{10, 10, 20, 20};
        group->spacing = 5;
        // With both expansions off the children stay packed, and the surplus space is left to the
        // alignment.
        group->childForceExpandWidth = false;
        group->childForceExpandHeight = false;
        // UpperLeft puts the first child at y 480 - 50 = 430. MiddleCenter starts at x 110 + (280
        // - 100) / 2 = 200, and its block's top is 300 + 80 = 380, so y is 330. LowerRight has two
        // more rows of 55 below the first: 120 + 110 = 230.
        group->childAlignment = c.alignment;
        // Each row lies 55 lower than the one before: its height of 50 plus the spacing of 5.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_THAT(children[i]->CanvasRect(),
                        RectNear(c.firstChild.x, c.firstChild.y - 55.0f * static_cast<float>(i), 100, 50));
        }
    }
}

TEST_F(LayoutTest, ControlledSizesStretchAcrossAndShareTheSurplusAlong) {
    auto* group = Panel<engine::HorizontalLayoutGroup>(3);
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Off, so only the child with a flexible width takes the surplus; the fixed one stays at 60.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = true;
    group->spacing = 10;
    auto* fixed = children[0]->GetGameObject().AddComponent<engine::LayoutElement>();
    fixed->preferredWidth = 60;
    auto* flexible = children[1]->GetGameObject().AddComponent<engine::LayoutElement>();
    flexible->preferredWidth = 40;
    flexible->flexibleWidth = 1;
    auto* ignored = children[2]->GetGameObject().AddComponent<engine::LayoutElement>();
    // Drops the child from the sums as well: only one gap of 10 is counted, so the second child
    // starts at 100 + 60 + 10 = 170 and reaches the panel's right edge at 400.
    ignored->ignoreLayout = true;
    // 300 wide: 60, then 40 + the surplus (300 - 60 - 10 - 40 = 190); full height.
    EXPECT_THAT(children[0]->CanvasRect(), RectNear(100, 100, 60, 400));
    EXPECT_THAT(children[1]->CanvasRect(), RectNear(170, 100, 230, 400));
    // The ignored child keeps its own place (centred, 100 x 50).
    EXPECT_THAT(children[2]->CanvasRect(), RectNear(200, 275, 100, 50));
}

TEST_F(LayoutTest, GridFillsRowsOfCellsFromTheTopLeft) {
    auto* grid = Panel<engine::GridLayoutGroup>(5);
    // The cell size replaces the children's own 100 x 50. The first row's bottom is 500 - 80 =
    // 420, columns step by 110 and rows by 100.
    grid->cellSize = glm::vec2(100, 80);
    grid->spacing = glm::vec2(10, 20);
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    // Five children in two columns make three rows, the last with a single cell.
    grid->constraintCount = 2;
    const glm::vec2 expected[] = {{100, 420}, {210, 420}, {100, 320}, {210, 320}, {100, 220}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(children[i]->CanvasRect(), RectNear(expected[i].x, expected[i].y, 100, 80));
    }
    // Flexible columns fit as many cells as the width allows (two of 110 in 300).
    grid->constraint = engine::GridConstraint::Flexible;
    // Turns the filling direction but does not push the block to the right edge: the two columns
    // still take x 100 to 310, so the first child lands at 210.
    grid->startCorner = engine::GridCorner::UpperRight;
    EXPECT_THAT(children[0]->CanvasRect(), RectNear(210, 420, 100, 80));
    EXPECT_THAT(children[1]->CanvasRect(), RectNear(100, 420, 100, 80));
}

TEST_F(LayoutTest, FitterGrowsAListWithItsRowsAtOnce) {
    auto* group = Panel<engine::VerticalLayoutGroup>(2);
    group->padding = engine::RectOffset{0, 0, 10, 10};
    group->spacing = 4;
    panel->SetPivot({0, 1});  // grows downwards from its top edge
    auto* fitter = panel->GetGameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;
    // Read after the pivot change, which shifts the rectangle because the anchored position stays
    // the same.
    const float top = panel->CanvasRect().YMax();
    EXPECT_FLOAT_EQ(panel->Size().y, 10 + 50 + 4 + 50 + 10);

    AddChild({100, 30});
    EXPECT_FLOAT_EQ(panel->Size().y, 10 + 50 + 4 + 50 + 4 + 30 + 10);
    EXPECT_FLOAT_EQ(panel->CanvasRect().YMax(), top);
    // The new last row rests on the bottom padding: the panel is now 158 high, so its lower edge
    // is 148 below the top.
    EXPECT_FLOAT_EQ(children[2]->CanvasRect().YMin(), top - panel->Size().y + 10);

    // An inactive child gives up its row and its spacing, 158 - 54 = 104, but keeps its index in
    // the list.
    children[0]->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(panel->Size().y, 10 + 50 + 4 + 30 + 10);
    EXPECT_FLOAT_EQ(children[1]->CanvasRect().YMax(), top - 10);
}

}  // namespace
