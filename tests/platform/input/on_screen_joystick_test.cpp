// The on-screen stick: axes from dragging the knob, clamped to the unit circle; the keys feed
// the same axes while the stick is not held; a hidden stick reads zero.

#include "platform/input/on_screen_joystick.h"
#include "platform/ui/ui_test_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::OnScreenJoystick;

class JoystickTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 200 x 200 background centred at (300, 300), with a 60 x 60 knob in its middle.
        engine::Image* background = MakeImage("Joystick", Root(), {200, 200}, {200, 200});
        stick = background->GetGameObject().AddComponent<OnScreenJoystick>();
        knob = engine::RectTransform::Create("Knob", background->GetRectTransform());
        knob->SetSizeDelta({60, 60});
        knob->GetGameObject().AddComponent<engine::Image>()->raycastTarget = false;
        stick->SetHandle(knob);
    }
    void Keys(std::initializer_list<KeyCode> keys, bool down) {
        for (KeyCode k : keys) Input::QueueKey(k, down);
        Pump();
    }

    OnScreenJoystick* stick = nullptr;
    engine::RectTransform* knob = nullptr;
};

struct DragCase {
    glm::vec2 offset;  // from the centre, in pixels
    glm::vec2 axes;
};

TEST_F(JoystickTest, DraggingTheKnobGivesAxesWithinTheUnitCircle) {
    const float d = 0.70710678f;
    const DragCase cases[] = {
        {{100, 0}, {1, 0}},   {{50, 0}, {0.5f, 0}},       {{0, -200}, {0, -1}},
        {{100, 100}, {d, d}}, {{-30, 40}, {-0.3f, 0.4f}},
    };
    const glm::vec2 centre(300, 300);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        Press(centre + glm::vec2(2, 0));
        EXPECT_TRUE(stick->IsHeld());
        Move(centre + c.offset);
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-5f);
        EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-5f);
        // The knob follows, up to the background's radius.
        EXPECT_NEAR(knob->AnchoredPosition().x, c.axes.x * 100, 1e-3f);
        EXPECT_NEAR(knob->AnchoredPosition().y, c.axes.y * 100, 1e-3f);
        Release(centre + c.offset);
        EXPECT_EQ(stick->Direction(), glm::vec2(0, 0));
        EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(0, 0));
    }
}

TEST_F(JoystickTest, KeysFeedTheAxesWhileTheStickIsFree) {
    Keys({KeyCode::D}, true);
    EXPECT_EQ(stick->Direction(), glm::vec2(1, 0));
    Keys({KeyCode::W, KeyCode::A}, true);
    Keys({KeyCode::D}, false);
    EXPECT_NEAR(stick->Horizontal(), -0.70710678f, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), 0.70710678f, 1e-5f);

    // A finger on the stick wins over the keys.
    Press({300, 300});
    Move({300, 250});
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-5f);
    Release({300, 250});
    EXPECT_NEAR(stick->Horizontal(), -0.70710678f, 1e-5f);

    stick->GetGameObject().SetActive(false);
    EXPECT_EQ(stick->Direction(), glm::vec2(0, 0));
    stick->GetGameObject().SetActive(true);
    stick->useKeyboard = false;
    EXPECT_EQ(stick->Direction(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, DeadZoneAndSingleAxis) {
    stick->deadZone = 0.2f;
    stick->axisOptions = engine::JoystickAxisOptions::Horizontal;
    Press({300, 300});
    Move({310, 390});  // mostly vertical: only x counts, and 0.1 is inside the dead zone
    EXPECT_EQ(stick->Direction(), glm::vec2(0, 0));
    Move({360, 390});
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-5f);
    EXPECT_EQ(stick->Vertical(), 0);
}

}  // namespace
