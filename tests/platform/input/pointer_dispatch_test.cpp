/*
 * Pointer presses are sent through the input queue to show whether a collider in the scene or a
 * button on a canvas receives them. The fixture places a box in the camera's view, and its
 * behaviour counts the presses that arrive. Events are queued first and delivered when a frame is
 * stepped, so the counts are read only after that.
 */
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

class Tappable : public Behaviour {
public:
    int taps = 0;

protected:
    void OnPointerDown() override { ++taps; }
};

class PointerDispatchTest : public testsupport::EngineTest {
protected:
    // The camera keeps its default pose and the box sits at z = 5, so the middle of the screen
    // falls on the box.
    void SetUp() override {
        EngineTest::SetUp();
        auto* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        auto* box = GameObject::Create("box");
        box->GetTransform().SetPosition({0, 0, 5});
        box->AddComponent<BoxCollider>();
        target = box->AddComponent<Tappable>();
    }
    // Press and release get a frame each. The secondary flag goes with the press only.
    void Tap(glm::vec2 point, bool secondary = false) {
        Input::QueuePointerDown(point, 0, secondary);
        StepFrames(1);
        Input::QueuePointerUp(point, 0);
        StepFrames(1);
    }
    glm::vec2 Centre() const { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }

    Tappable* target = nullptr;
};

TEST_F(PointerDispatchTest, ATapReachesTheColliderUnderThePointer) {
    Tap(Centre());
    EXPECT_EQ(target->taps, 1);
    // Neither of these two taps may add to the count, so it stays at 1.
    Tap({10, 10});  // beside the box
    Tap(Centre(), true);  // the right button looks around, it does not tap
    EXPECT_EQ(target->taps, 1);
}

TEST_F(PointerDispatchTest, AnInterfaceElementOverTheColliderTakesTheTap) {
    Canvas* canvas = Canvas::Create("HUD");
    RectTransform* rect = RectTransform::Create("Button", canvas->GetRectTransform());
    rect->SetSizeDelta({300, 300});
    rect->GetGameObject().AddComponent<Image>();
    int clicks = 0;
    rect->GetGameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Tap(UiSystem::ScreenPositionOf(*rect));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target->taps, 0);
}

}  // namespace
