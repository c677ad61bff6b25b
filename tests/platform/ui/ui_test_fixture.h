#pragma once
// A headless engine with a screen-space canvas, helpers to build elements and to drive the
// pointer through the input step (Input::BeginFrame, then UiSystem::ProcessPointers).

#include "platform/app/screen.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"
#include "support/ui_rects.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
inline void PrintTo(const UiRect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace engine

namespace testsupport {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Reset();
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override {
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

public:  // cases written as tables of lambdas reach the helpers through the fixture
    engine::RectTransform& Root() { return canvas->GetRectTransform(); }

    /// A rect anchored at the parent's bottom-left corner by its own bottom-left corner, so
    /// that `position` is its bottom-left corner in the parent's units.
    engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform& parent,
                                    glm::vec2 position, glm::vec2 size) {
        return MakeCornerRect(name, parent, position, size);
    }
    engine::Image* MakeImage(const std::string& name, engine::RectTransform& parent, glm::vec2 position,
                             glm::vec2 size) {
        return MakeRect(name, parent, position, size)->GetGameObject().AddComponent<engine::Image>();
    }

    /// One input step: queued events become this frame's pointers, then the interface takes them.
    std::vector<engine::UiPointerDown> Pump() {
        engine::Input::BeginFrame();
        return engine::UiSystem::ProcessPointers();
    }
    std::vector<engine::UiPointerDown> Press(glm::vec2 at, int id = 0) {
        engine::Input::QueuePointerDown(at, id);
        return Pump();
    }
    void Move(glm::vec2 to, int id = 0) {
        engine::Input::QueuePointerMove(to, id);
        Pump();
    }
    void Release(glm::vec2 at, int id = 0) {
        engine::Input::QueuePointerUp(at, id);
        Pump();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const engine::Component& element) { Tap(engine::UiSystem::ScreenPositionOf(element)); }

    engine::Canvas* canvas = nullptr;
};

MATCHER_P4(RectNear, x, y, width, height, "") {
    const float eps = 0.01f;
    return std::abs(arg.x - x) < eps && std::abs(arg.y - y) < eps && std::abs(arg.width - width) < eps &&
           std::abs(arg.height - height) < eps;
}

}  // namespace testsupport
