// The look pad: the drag of the finger that went down on it, frame by frame, plus a right-button
// drag anywhere; zero while hidden. A tap on it is still offered to the 3D scene.

#include "platform/input/touch_pad.h"
#include "platform/ui/ui_test_fixture.h"

namespace {

using engine::Input;
using engine::TouchPad;

class TouchPadTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The right half of the screen, transparent.
        engine::Image* area = MakeImage("TouchPad", Root(), {960, 0}, {960, 1080});
        area->color = {0, 0, 0, 0};
        pad = area->GetGameObject().AddComponent<TouchPad>();
    }
    TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, ReportsTheDragOfItsOwnFingerEachFrame) {
    const auto downs = Press({1500, 500});
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_FALSE(downs[0].takenByUi);  // a tap on the pad still reaches the scene
    EXPECT_TRUE(pad->IsPressed());
    EXPECT_EQ(pad->Delta(), glm::vec2(0, 0));
    Move({1530, 490});
    EXPECT_EQ(pad->Delta(), glm::vec2(30, -10));
    Pump();  // held still
    EXPECT_EQ(pad->Delta(), glm::vec2(0, 0));
    Move({1000, 400});  // may leave the pad while held
    EXPECT_EQ(pad->Delta(), glm::vec2(-530, -90));
    Release({1000, 400});
    Pump();
    EXPECT_FALSE(pad->IsPressed());

    // A finger that went down elsewhere is not the pad's.
    Press({200, 500}, 1);
    Move({260, 500}, 1);
    EXPECT_EQ(pad->Delta(), glm::vec2(0, 0));
    Release({260, 500}, 1);
}

TEST_F(TouchPadTest, RightButtonDragCountsAnywhereButNotWhileHidden) {
    Input::QueuePointerDown({100, 100}, 0, true);
    Pump();
    Move({140, 120});
    EXPECT_EQ(pad->Delta(), glm::vec2(40, 20));
    pad->GetGameObject().SetActive(false);
    Move({150, 120});
    EXPECT_EQ(pad->Delta(), glm::vec2(0, 0));
    pad->GetGameObject().SetActive(true);
    pad->useSecondaryDrag = false;
    Move({160, 120});
    EXPECT_EQ(pad->Delta(), glm::vec2(0, 0));
}

}  // namespace
