// Event triggers: the sequence of pointer events a press, drag and release produce, with the
// pointer's id, position and movement.

#include "ui_test_fixture.h"

#include <fmt/format.h>

namespace {

using engine::EventTrigger;
using engine::EventTriggerType;
using engine::PointerEventData;

// Puts an EventTrigger on a 200 x 200 pad and writes each event it raises as one line of text into
// a log. The tests play a press, moves and a release, then compare the whole log, so a missing,
// extra or misplaced event fails them.
class EventTriggerTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Image* image = MakeImage("Pad", Root(), {100, 100}, {200, 200});
        trigger = image->GetGameObject().AddComponent<EventTrigger>();
        const std::pair<EventTriggerType, const char*> kinds[] = {
            {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
            {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
            {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
            {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"},
        };
        // The init-capture copies the name pointer into each listener. It stays valid after the
        // table is gone because it points to a string literal.
        for (const auto& [type, name] : kinds)
            trigger->AddListener(type, [this, name = name](const PointerEventData& e) {
                log.push_back(fmt::format("{} #{} ({},{}) d({},{})", name, e.pointerId, e.position.x,
                                          e.position.y, e.delta.x, e.delta.y));
            });
    }
    EventTrigger* trigger = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventTriggerTest, PressDragAndReleaseRaiseTheirEntriesInOrder) {
    Press({150, 150}, 3);
    // Raises nothing, but still becomes the pointer's last position: the next move reports
    // d(25,20), counted from (155,150), not d(30,20) from the press.
    Move({155, 150}, 3);  // under the drag threshold
    Move({180, 170}, 3);
    // The pointer is still over the pad, so the click comes even after a drag, between up and end.
    Release({180, 170}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "enter #3 (150,150) d(0,0)",
                       "down #3 (150,150) d(0,0)",
                       "begin #3 (180,170) d(25,20)",
                       "drag #3 (180,170) d(25,20)",
                       "up #3 (180,170) d(0,0)",
                       "click #3 (180,170) d(0,0)",
                       "end #3 (180,170) d(0,0)",
                       "exit #3 (180,170) d(0,0)",
                   }));
}

TEST_F(EventTriggerTest, LeavingTheElementWhilePressedExitsAndCancelsTheClick) {
    // Keeps "drag" lines out of the log; the drag itself still begins and ends.
    trigger->GetEntry(EventTriggerType::Drag).RemoveAllListeners();
    Press({150, 150});
    // One move both leaves the pad, which ends at 300, and passes the drag threshold; the exit is
    // raised before the drag begins.
    Move({500, 500});
    Release({500, 500});
    std::vector<std::string> names;
    // Keeps the text before the first space, so "down #3 (150,150) d(0,0)" would become "down".
    for (const std::string& line : log) names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, (std::vector<std::string>{"enter", "down", "exit", "begin", "up", "end"}));
}

}  // namespace
