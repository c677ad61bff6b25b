// Scroll views: dragging or the mouse wheel moves the content, clamped at both ends; a drag that
// starts on a button in the list scrolls instead of clicking; the viewport clips the content.

#include "ui_test_fixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::UiSystem;

class ScrollRectTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 400 x 300 view at (100, 100) over a 1000-high list pinned to its top.
        view = MakeImage("Scroll View", Root(), {100, 100}, {400, 300});
        view->GetGameObject().AddComponent<engine::RectMask2D>();
        scroll = view->GetGameObject().AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", view->GetRectTransform());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        row = MakeImage("Row", *content, {0, 900}, {400, 100});  // the top row, fully visible
        button = row->GetGameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    float ContentTop() const { return content->PixelRect().YMax(); }
    void Wheel(glm::vec2 mouse, float notches) {
        engine::Input::QueueMousePosition(mouse);
        engine::Input::QueueMouseScroll({0, notches});
        Pump();
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        Move(from + (to - from) * 0.5f);
        Move(to);
        Release(to);
    }

    engine::Image* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    engine::Image* row = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

struct DragCase {
    float dragUp;           // pixels; negative drags down
    float expectedMovedUp;  // how far the content's top went up
};

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsBounds) {
    const DragCase cases[] = {{200, 200}, {2000, 700}, {-150, 0}, {50, 50}};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.dragUp);
        content->SetAnchoredPosition({0, 0});
        Drag({300, 150}, {300, 150 + c.dragUp});
        EXPECT_NEAR(ContentTop() - 400, c.expectedMovedUp, 0.01f);
        EXPECT_NEAR(content->PixelRect().x, 100, 0.01f);  // no horizontal scrolling
    }
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentTop() - 400, 700, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop() - 400, 350, 0.01f);
}

TEST_F(ScrollRectTest, ShortContentRestsAtTheTop) {
    content->SetSizeDelta({0, 120});
    Drag({300, 350}, {300, 200});
    scroll->Clamp();
    EXPECT_NEAR(ContentTop(), 400, 0.01f);
    Drag({300, 200}, {300, 330});
    EXPECT_NEAR(ContentTop(), 400, 0.01f);
}

TEST_F(ScrollRectTest, DragStartingOnAButtonScrollsWithoutClicking) {
    const glm::vec2 onRow = UiSystem::ScreenPositionOf(*row);
    Drag(onRow, onRow + glm::vec2(0, 80));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentTop() - 400, 80, 0.01f);
    // A plain tap still clicks, and the scrolled-away part is clipped: the row now reaches
    // above the view, where it no longer catches pointers.
    Tap(glm::vec2(300, 390));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiSystem::RaycastTop({300, 410}), nullptr);
    EXPECT_EQ(UiSystem::RaycastTop({300, 390}), row);
}

TEST_F(ScrollRectTest, TheWheelOverARowScrollsTheViewAroundItClamped) {
    scroll->scrollSensitivity = 100;
    int changes = 0;
    scroll->onValueChanged.AddListener([&](glm::vec2) { ++changes; });
    const glm::vec2 onRow = UiSystem::ScreenPositionOf(*row);
    // Towards the user shows the rows further down; whole and touchpad fractions alike.
    const std::pair<float, float> turns[] = {{-1, 100}, {-2.5f, 350}, {1, 250}, {-10, 700}, {20, 0}};
    for (auto [notches, expectedMovedUp] : turns) {
        SCOPED_TRACE(notches);
        Wheel(UiSystem::ScreenPositionOf(*scroll), notches);
        EXPECT_NEAR(ContentTop() - 400, expectedMovedUp, 0.01f);
    }
    EXPECT_EQ(changes, 5);
    // Over the row's button, the nearest scroll view above it takes the wheel; the button is
    // not pressed.
    Wheel(onRow, -1);
    EXPECT_NEAR(ContentTop() - 400, 100, 0.01f);
    EXPECT_EQ(clicks, 0);
    // Outside the view nothing moves.
    Wheel({50, 50}, -1);
    EXPECT_NEAR(ContentTop() - 400, 100, 0.01f);
}

TEST_F(ScrollRectTest, ASidewaysListTakesTheVerticalWheel) {
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->scrollSensitivity = 50;
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1000, 0});
    content->SetAnchoredPosition({0, 0});
    Wheel({300, 250}, -1);
    EXPECT_NEAR(content->PixelRect().x, 50, 0.01f);
    engine::Input::QueueMouseScroll({3, 0});  // a tilt to the right
    Pump();
    EXPECT_NEAR(content->PixelRect().x, -100, 0.01f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewAreLeftOutOfTheDrawList) {
    engine::Image* bottomRow = MakeImage("Bottom Row", *content, {0, 0}, {400, 100});
    auto* note =
        MakeRect("Note", *content, {0, 100}, {400, 50})->GetGameObject().AddComponent<engine::Text>();
    note->text = "may overflow its rectangle";
    note->verticalOverflow = engine::VerticalWrapMode::Overflow;
    auto drawn = [] {
        std::vector<const engine::Graphic*> graphics;
        for (const engine::UiDrawItem& item : UiSystem::BuildDrawList()) graphics.push_back(item.graphic);
        return graphics;
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(drawn(), ElementsAre(view, row, note));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_THAT(drawn(), ElementsAre(view, bottomRow, note));
}

}  // namespace
