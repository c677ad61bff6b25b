// The hovering mouse (no button held): enter and exit only, handed over to a press and back.

#include "ui_test_fixture.h"

namespace {

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::Input;
using engine::PointerEventData;

// Sets two elements side by side and logs their enter, exit, down, click and begin-drag events
// with the element's name. The tests move a hovering pointer one frame at a time, or mix in a
// press, and compare the full log. A down, click or drag raised by hovering alone would therefore
// show up as an extra entry.
class PointerHoverTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"A", "B"}) {
            // A spans x 100 to 300 and B 400 to 600, with a gap between them.
            const float x = name[0] == 'A' ? 100 : 400;
            auto* trigger =
                MakeImage(name, Root(), {x, 100}, {200, 200})->GetGameObject().AddComponent<EventTrigger>();
            for (const auto& [type, kind] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                                             std::pair{EventTriggerType::PointerExit, "exit"},
                                             std::pair{EventTriggerType::PointerDown, "down"},
                                             std::pair{EventTriggerType::PointerClick, "click"},
                                             std::pair{EventTriggerType::BeginDrag, "drag"}})
                trigger->AddListener(type,
                                     [this, kind = std::string(kind), name = std::string(name)](
                                         const PointerEventData&) { log.push_back(kind + " " + name); });
        }
    }
    // Runs one frame per position, so every stop on the way is handled by itself.
    void Hover(glm::vec2 at) {
        Input::QueuePointerHover(at);
        Pump();
    }
    std::vector<std::string> log;
};

TEST_F(PointerHoverTest, EntersAndLeavesWithoutPressing) {
    Hover({150, 150});
    Hover({160, 170});  // moving over the same element enters nothing again
    // Goes from A to B in one step; the exit must come before the enter.
    Hover({450, 150});
    Hover({800, 800});
    Hover({150, 150});
    // The pointer goes away while over A, which has to count as leaving it.
    Input::QueuePointerHoverEnd();
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter A", "exit A"}));
}

TEST_F(PointerHoverTest, APressTakesOverTheHoverAndGivesItBack) {
    Hover({150, 150});
    // Same point as the hover, so no second enter is raised: "down A" follows "enter A" directly.
    Press({150, 150});
    // The press ends with its own exit after the click; the next enter belongs to the hover that
    // returns.
    Release({150, 150});
    Pump();  // no button held: the mouse hovers over A again
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "down A", "click A", "exit A", "enter A"}));
}

}  // namespace
