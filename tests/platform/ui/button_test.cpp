// Buttons: a tap clicks them; a release elsewhere, a disabled button or a group that forbids
// interaction does not. The colour tint follows the state.

#include "ui_test_fixture.h"

namespace {

using engine::Button;
using engine::UiSystem;

// Builds a canvas with one 300 x 100 image that carries a Button, and counts the button's clicks
// through a listener. The tests feed pointer input at Centre() or away from it, then compare the
// click count, the pointer events handed back and the tint. The table test throws the engine away
// for every case and goes through SetUpButton again, so the member pointers refer to the current
// scene.
class ButtonTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetUpButton();
    }
    void SetUpButton() {
        image = MakeImage("Play", Root(), {800, 400}, {300, 100});
        button = image->GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

public:
    // Worked out anew at each call from the current button: corner (800, 400) plus half of 300 x
    // 100 gives (950, 450).
    glm::vec2 Centre() const { return UiSystem::ScreenPositionOf(*button); }

    engine::Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapOnTheButtonClicksItOnce) {
    EXPECT_EQ(Centre(), glm::vec2(950, 450));
    const auto downs = Press(Centre());
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_TRUE(downs[0].takenByUi);
    EXPECT_EQ(clicks, 0);              // not on the way down
    Move(Centre() + glm::vec2(5, 3));  // a small wobble is still a tap
    Release(Centre() + glm::vec2(5, 3));
    EXPECT_EQ(clicks, 1);
    // A further frame without input must not raise the same click again.
    Pump();
    EXPECT_EQ(clicks, 1);

    // Down and up queued within one frame is a tap too.
    engine::Input::QueuePointerDown(Centre());
    engine::Input::QueuePointerUp(Centre());
    Pump();
    EXPECT_EQ(clicks, 2);
}

struct NoClickCase {
    const char* name;
    // A plain function pointer, so the case lambdas cannot capture; they reach the scene through
    // the reference, which needs the fixture's members to be public.
    void (*change)(ButtonTest&);
    // Added to Centre() for the release: (0, 200) ends at y 650, above the button's top edge at
    // 500.
    glm::vec2 releaseOffset;
};

TEST_F(ButtonTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
    const NoClickCase cases[] = {
        {"released off the button", [](ButtonTest&) {}, {0, 200}},
        {"not interactable", [](ButtonTest& t) { t.button->SetInteractable(false); }, {0, 0}},
        {"group forbids interaction",
         [](ButtonTest& t) {
             t.canvas->GetGameObject().AddComponent<engine::CanvasGroup>()->interactable = false;
         },
         {0, 0}},
        {"button component disabled", [](ButtonTest& t) { t.button->SetEnabled(false); }, {0, 0}},
        {"hidden while pressed",
         [](ButtonTest& t) {
             t.Press(t.Centre());
             t.image->GetGameObject().SetActive(false);
         },
         {0, 0}},
    };
    for (const NoClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A case leaves the button disabled or hidden, so the next one starts from a new engine.
        // The canvas has to exist before SetUpButton places the image under Root().
        RestartEngine();
        canvas = engine::Canvas::Create("Canvas");
        clicks = 0;
        ButtonTest::SetUpButton();
        c.change(*this);
        // The "hidden while pressed" case has already pressed inside its change, so a pointer is
        // down and a second press is skipped.
        if (engine::Input::Pointers().empty()) Press(Centre());
        Release(Centre() + c.releaseOffset);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(ButtonTest, PressOnEmptySpaceIsLeftToTheScene) {
    const auto downs = Press({10, 10});
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_FALSE(downs[0].takenByUi);
    EXPECT_FALSE(UiSystem::IsPointerOverUi(0));
    Release({10, 10});
    // A right-button press over the button does not click it and is not the interface's.
    engine::Input::QueuePointerDown(Centre(), 1, true);
    const auto secondary = Pump();
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_TRUE(secondary[0].secondary);
    EXPECT_FALSE(secondary[0].takenByUi);
    Release(Centre(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintFollowsPressedAndDisabledStates) {
    EXPECT_EQ(image->Tint(), button->colors.normalColor);
    Press(Centre());
    EXPECT_EQ(button->CurrentState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), button->colors.pressedColor);
    Release(Centre());
    // Only rules out the pressed colour; which state follows a release is left open.
    EXPECT_NE(image->Tint(), button->colors.pressedColor);
    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), button->colors.disabledColor);
    // The tint has to reach the draw list as well, where the disabled button's image has half
    // alpha.
    EXPECT_NEAR(UiSystem::BuildDrawList().front().color.w, 0.5f, 1e-6f);
}

}  // namespace
