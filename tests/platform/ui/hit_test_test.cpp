// Which element a screen point hits: draw order, raycast targets, active flags, canvas groups,
// masks and canvas sorting order.

#include "ui_test_fixture.h"

#include <functional>

namespace {

using engine::CanvasGroup;
using engine::Graphic;
using engine::Image;
using engine::UiSystem;

// Builds two overlapping images in a panel and asks which of them a screen point hits, by name
// through HitAt or as a full list through RaycastAll. The table test rebuilds the scene for each
// case, applies one change and probes a point that both images cover. The last test checks that
// the draw list keeps the same order and carries group alpha and clip rectangles.
class HitTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Build();
    }
    // Positions count from the parent's corner: Bottom covers 100 to 300 on both axes and Top 150
    // to 350, so they share 150 to 300. Top is made last and is therefore drawn above Bottom.
    void Build() {
        panel = MakeRect("Panel", Root(), {100, 100}, {300, 300});
        bottom = MakeImage("Bottom", *panel, {0, 0}, {200, 200});
        top = MakeImage("Top", *panel, {50, 50}, {200, 200});
    }

public:
    // Gives "none" when nothing is hit, so that a miss can stand in the case table like any other
    // name.
    std::string HitAt(glm::vec2 point) {
        const Graphic* g = UiSystem::RaycastTop(point);
        return g ? g->GetGameObject().Name() : "none";
    }

    engine::RectTransform* panel = nullptr;
    Image* bottom = nullptr;
    Image* top = nullptr;
};

struct HitCase {
    const char* name;
    std::function<void(HitTest&)> change;
    const char* expected;  // at a point both images cover
};

TEST_F(HitTest, TopMostElementThatCatchesPointersWins) {
    const glm::vec2 overlap{200, 200};
    const std::vector<HitCase> cases = {
        {"later sibling is on top", [](HitTest&) {}, "Top"},
        {"raycastTarget off lets it through", [](HitTest& t) { t.top->raycastTarget = false; }, "Bottom"},
        {"inactive object is ignored", [](HitTest& t) { t.top->GetGameObject().SetActive(false); }, "Bottom"},
        {"disabled graphic is ignored", [](HitTest& t) { t.top->SetEnabled(false); }, "Bottom"},
        {"transparent image still catches", [](HitTest& t) { t.top->color.w = 0; }, "Top"},
        {"moved first, drawn first", [](HitTest& t) { t.top->GetTransform().SetAsFirstSibling(); }, "Bottom"},
        {"group lets pointers through",
         [](HitTest& t) { t.top->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Bottom"},
        {"group on the parent covers both",
         [](HitTest& t) { t.panel->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "none"},
        {"ignoring parent groups catches again",
         [](HitTest& t) {
             t.panel->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
             // Top leaves the parent group's rule and catches again, while Bottom would still let
             // the pointer through.
             t.top->GetGameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         "Top"},
        {"masked outside the mask's rectangle",
         [](HitTest& t) {
             // The mask covers 100 to 200 on both axes. The probe point (200, 200) lies on its
             // right and top edges, which do not count as inside.
             auto* viewport = t.MakeRect("Viewport", *t.panel, {0, 0}, {100, 100});
             viewport->GetGameObject().AddComponent<engine::RectMask2D>();
             // Only Top moves under the mask; Bottom stays a direct child of the panel and catches
             // the point instead.
             t.top->GetTransform().SetParent(&viewport->GetTransform(), true);
         },
         "Bottom"},
        {"a higher canvas wins though made earlier",
         [](HitTest& t) {
             // The other canvas's image covers the whole 1920 x 1080 screen, so both canvases
             // offer a hit and order 5 against 1 decides.
             t.canvas->sortingOrder = 5;
             auto* other = engine::Canvas::Create("Other", 1);
             t.MakeImage("OtherCanvasImage", other->GetRectTransform(), {0, 0}, {1920, 1080});
         },
         "Top"},
        {"a canvas of higher order made later is above",
         [](HitTest& t) {
             auto* other = engine::Canvas::Create("Other", 1);
             t.MakeImage("OtherCanvasImage", other->GetRectTransform(), {0, 0}, {1920, 1080});
         },
         "OtherCanvasImage"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes alter flags, parents and canvases, so each case gets a new engine. Build
        // needs the new canvas first and replaces the three member pointers.
        RestartEngine();
        canvas = engine::Canvas::Create("Canvas");
        Build();
        c.change(*this);
        EXPECT_EQ(HitAt(overlap), c.expected);
    }
}

TEST_F(HitTest, RaycastAllListsTopMostFirstAndMissesOutside) {
    const auto hits = UiSystem::RaycastAll({200, 200});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic.Get(), top);
    EXPECT_EQ(hits[1].graphic.Get(), bottom);
    // A larger depth means nearer to the viewer.
    EXPECT_GT(hits[0].depth, hits[1].depth);
    // Inside Bottom, but left of and below Top, which starts at 150.
    EXPECT_EQ(HitAt({120, 120}), "Bottom");
    EXPECT_EQ(HitAt({90, 90}), "none");
    // Edges: the left and bottom edges are inside, the right and top ones are not.
    EXPECT_EQ(HitAt({100, 100}), "Bottom");
    // Top's right edge is 100 + 50 + 200 = 350, and Bottom already ends at 300.
    EXPECT_EQ(HitAt({350, 200}), "none");
}

TEST_F(HitTest, DrawListFollowsTheSameOrderWithGroupAlphaAndClip) {
    auto* viewport = MakeRect("Viewport", Root(), {1000, 100}, {100, 100});
    viewport->GetGameObject().AddComponent<engine::RectMask2D>();
    // Spans 1050 to 1250 across while its viewport ends at 1100, so part of it is cut off.
    Image* inside = MakeImage("Inside", *viewport, {50, 50}, {200, 200});
    panel->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    top->color = {1, 0, 0, 0.8f};

    const auto items = UiSystem::BuildDrawList();
    // The panel and the viewport have no graphic of their own and add no items.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, bottom);
    EXPECT_EQ(items[1].graphic, top);
    EXPECT_EQ(items[2].graphic, inside);
    // The image's alpha times the group's: 0.8 x 0.5 = 0.4.
    EXPECT_NEAR(items[1].color.w, 0.4f, 1e-6f);
    EXPECT_FALSE(items[1].clipped);
    EXPECT_TRUE(items[2].clipped);
    EXPECT_THAT(items[2].clip, testsupport::RectNear(1000, 100, 100, 100));
    // The item keeps the full, uncut rectangle; the clip travels beside it.
    EXPECT_THAT(items[2].rect, testsupport::RectNear(1050, 150, 200, 200));
}

}  // namespace
