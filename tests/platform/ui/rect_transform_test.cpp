// Rectangles from anchors, pivot, size and anchored position; canvas scaling; how the
// Transform's position and the anchored position stay one.

#include "platform/math/euler.h"
#include "ui_test_fixture.h"

namespace {

using engine::RectTransform;
using engine::Screen;
using engine::UiRect;
using testsupport::RectNear;

class RectTransformTest : public testsupport::UiTest {};

struct RectCase {
    const char* name;
    bool inPanel;  // under a 400 x 200 panel whose bottom-left corner is at (100, 100)
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect expected;  // screen pixels
};

const RectCase kRectCases[] = {
    {"centred", false, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
    {"bottom-left corner", false, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right corner", false, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}},
    {"stretched with margins", false, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
    {"top bar", false, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 980, 1920, 100}},
    {"pivot at its top-left",
     false,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {100, 50},
     {960, 490, 100, 50}},
    {"stretched, off-centre pivot",
     false,
     {0, 0},
     {1, 0},
     {0.25f, 0},
     {30, 5},
     {-100, 40},
     {55, 5, 1820, 40}},
    {"panel's bottom-right", true, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50}, {450, 100, 50, 50}},
    {"half of the panel", true, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 100, 200, 200}},
    {"panel centre, moved",
     true,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {-20, 30},
     {40, 40},
     {260, 210, 40, 40}},
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    RectTransform* panel = MakeRect("Panel", Root(), {100, 100}, {400, 200});
    // The children must not care about the parent's pivot: move it, keeping the panel in place.
    panel->SetPivot({0.3f, 0.8f});
    panel->SetAnchoredPosition({100 + 0.3f * 400, 100 + 0.8f * 200});
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = RectTransform::Create(c.name, c.inPanel ? *panel : Root());
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_THAT(rect->PixelRect(),
                    RectNear(c.expected.x, c.expected.y, c.expected.width, c.expected.height));
        EXPECT_EQ(rect->AnchoredPosition(), c.anchoredPosition);
        // The rect in its own space is relative to the pivot.
        EXPECT_THAT(rect->Rect(), RectNear(-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height,
                                           c.expected.width, c.expected.height));
    }
}

struct ScreenCase {
    int width, height;
    float scale;
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    const ScreenCase cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {2340, 1080, 1.103970f}};
    RectTransform* corner = RectTransform::Create("Corner", Root());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 100});
    corner->SetAnchoredPosition({-10, -10});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        const float s = c.scale;
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
        EXPECT_NEAR(Root().Size().x, static_cast<float>(c.width) / s, 0.05f);
        EXPECT_NEAR(Root().Size().y, static_cast<float>(c.height) / s, 0.05f);
        // The corner element follows the screen's corner, scaled.
        const UiRect pixels = corner->PixelRect();
        EXPECT_NEAR(pixels.XMax(), static_cast<float>(c.width) - 10 * s, 0.05f);
        EXPECT_NEAR(pixels.YMax(), static_cast<float>(c.height) - 10 * s, 0.05f);
        EXPECT_NEAR(pixels.width, 100 * s, 0.05f);
        EXPECT_EQ(corner->AnchoredPosition(), glm::vec2(-10, -10));
        // In canvas units it keeps its size and its distance from the corner.
        const UiRect units = corner->CanvasRect();
        EXPECT_NEAR(units.XMax(), Root().Size().x - 10, 0.05f);
        EXPECT_NEAR(units.width, 100, 0.05f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangle) {
    Screen::SetSize(1280, 720);  // world space is screen pixels, canvas units are 1.5 of them
    RectTransform* rect = MakeRect("Panel", Root(), {100, 100}, {200, 100});
    engine::Transform& t = rect->GetTransform();

    // A tween of the local position: the anchored position moves by the same amount.
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(50, -20, 0));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(150, 80));
    EXPECT_THAT(rect->CanvasRect(), RectNear(150, 80, 200, 100));

    // Setting the world position to a screen point puts the pivot there.
    t.SetPosition({640, 360, 0});
    EXPECT_THAT(rect->PixelRect(), RectNear(640, 360, 200 / 1.5f, 100 / 1.5f));

    // Changing the anchors keeps the anchored position, so the rectangle moves with them.
    const glm::vec2 anchored = rect->AnchoredPosition();
    rect->SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(rect->AnchoredPosition(), anchored);
    EXPECT_NEAR(rect->CanvasRect().x, Root().Size().x + anchored.x, 0.01f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoATurnedAndScaledRectangle) {
    RectTransform* rect = MakeRect("Dial", Root(), {500, 500}, {200, 100});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({500, 500});
    rect->GetTransform().SetLocalEulerAngles({0, 0, 90});
    rect->GetTransform().SetLocalScale({2, 2, 1});
    // Turned a quarter to the left and doubled: it spans 200 x 400 pixels around (500, 500).
    EXPECT_THAT(rect->PixelRect(), RectNear(400, 300, 200, 400));
    const auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 600, 0.01f);  // bottom-left corner is now at the right, bottom
    EXPECT_NEAR(corners[0].y, 300, 0.01f);

    glm::vec2 local;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {500, 580}, local));
    EXPECT_NEAR(local.x, 40, 0.01f);  // up the screen is along the rect's own +x
    EXPECT_NEAR(local.y, 0, 0.01f);
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {450, 690}));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {650, 500}));

    rect->GetTransform().SetLocalEulerAngles({90, 0, 0});  // seen edge-on
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {500, 500}, local));
}

TEST_F(RectTransformTest, OffsetsResizeAgainstTheAnchors) {
    RectTransform* rect = RectTransform::Create("Fill", Root());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_THAT(rect->PixelRect(), RectNear(10, 20, 1920 - 40, 1080 - 60));
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-30, -40));
}

}  // namespace
