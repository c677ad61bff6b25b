// Input through the window's real event path: SDL events queued as the window system would
// send them, turned into engine input by the front end and dispatched by the frame's input step.

#include "render_fixture.h"

#include "platform/input/on_screen_joystick.h"
#include "platform/input/touch_pad.h"

#include <SDL.h>

#include <string>

namespace {

using namespace engine;
using testsupport::RenderTest;

class InputRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera({0, 0, -5}, {0, 0, 0});
        canvas = MakePixelCanvas();
    }

    void PushKey(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = app->Window().Id();
        event.key.keysym.scancode = key;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    /// Lets the front end read the queued events, then runs a frame.
    void Frame() { ASSERT_TRUE(app->Step(kStep)); }
    void Tap(glm::vec2 at, Uint8 button = SDL_BUTTON_LEFT) {
        PushMouse(SDL_MOUSEBUTTONDOWN, at, button);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at, button);
        Frame();
    }

    Canvas* canvas = nullptr;
};

TEST_F(InputRenderTest, ATapAtAButtonsScreenPositionPressesIt) {
    RectTransform* rect = MakeRect("Buy", canvas->GetRectTransform(), {400, 40}, {160, 60});
    rect->GetGameObject().AddComponent<Image>()->sprite = "UISprite";
    int clicks = 0;
    rect->GetGameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    const glm::vec2 centre = UiSystem::ScreenPositionOf(*rect);

    Tap(centre);
    EXPECT_EQ(clicks, 1);
    Tap(centre + glm::vec2(0, 100));  // above it
    Tap(centre, SDL_BUTTON_RIGHT);    // the right button looks around, it does not tap
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released away from it: no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    Frame();
    PushMouse(SDL_MOUSEMOTION, centre + glm::vec2(0, 150));
    PushMouse(SDL_MOUSEBUTTONUP, centre + glm::vec2(0, 150));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputRenderTest, KeysDriveTheJoystickAndTheRightButtonLooksAround) {
    RectTransform* stick = MakeRect("Joystick", canvas->GetRectTransform(), {20, 20}, {120, 120});
    stick->GetGameObject().AddComponent<Image>()->sprite = "Knob";
    auto* joystick = stick->GetGameObject().AddComponent<OnScreenJoystick>();
    RectTransform* padRect = MakeRect("Look", canvas->GetRectTransform(), {320, 0}, {320, 360});
    padRect->GetGameObject().AddComponent<Image>()->color = {0, 0, 0, 0};
    auto* pad = padRect->GetGameObject().AddComponent<TouchPad>();

    PushKey(SDL_SCANCODE_W, true);
    PushKey(SDL_SCANCODE_D, true);
    Frame();
    EXPECT_GT(joystick->Vertical(), 0.5f);
    EXPECT_GT(joystick->Horizontal(), 0.5f);
    PushKey(SDL_SCANCODE_W, false);
    PushKey(SDL_SCANCODE_D, false);
    PushKey(SDL_SCANCODE_LEFT, true);
    Frame();
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), -1);
    PushKey(SDL_SCANCODE_LEFT, false);

    // Dragging the stick with the mouse, as a finger would.
    const glm::vec2 centre = UiSystem::ScreenPositionOf(*stick);
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    Frame();
    PushMouse(SDL_MOUSEMOTION, centre + glm::vec2(0, 50));
    Frame();
    EXPECT_GT(joystick->Vertical(), 0.8f);
    PushMouse(SDL_MOUSEBUTTONUP, centre + glm::vec2(0, 50));
    Frame();
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0);

    // A right-button drag anywhere is a look movement of the same pixels.
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 200}, SDL_BUTTON_RIGHT);
    Frame();
    PushMouse(SDL_MOUSEMOTION, {130, 190});
    Frame();
    EXPECT_EQ(pad->Delta(), glm::vec2(30, -10));
    PushMouse(SDL_MOUSEBUTTONUP, {130, 190}, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_EQ(pad->Delta(), glm::vec2(0));
}

TEST_F(InputRenderTest, TheWheelScrollsTheListUnderTheMouseAndADragFromARowDoesNotPressIt) {
    // A 200-high view over a 600-high list pinned to its top, one button row at the top.
    RectTransform* view = MakeRect("View", canvas->GetRectTransform(), {100, 100}, {300, 200});
    view->GetGameObject().AddComponent<Image>();
    view->GetGameObject().AddComponent<RectMask2D>();
    auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
    scroll->scrollSensitivity = 60;
    RectTransform* content = RectTransform::Create("Content", *view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    scroll->SetContent(content);
    RectTransform* row = MakeRect("Row", *content, {0, 540}, {300, 60});
    row->GetGameObject().AddComponent<Image>();
    auto* button = row->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    auto movedUp = [&] { return content->PixelRect().YMax() - 300; };

    const glm::vec2 overRow = UiSystem::ScreenPositionOf(*row);
    PushMouse(SDL_MOUSEMOTION, overRow);  // no button held
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = app->Window().Id();
    wheel.wheel.y = -2;  // two notches towards the user
    wheel.wheel.preciseY = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    wheel.wheel.mouseX = int(overRow.x);
    wheel.wheel.mouseY = kHeight - int(overRow.y);
    SDL_PushEvent(&wheel);
    Frame();
    EXPECT_NEAR(movedUp(), 120, 0.5f);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // the same report from a "natural" system
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    Frame();
    EXPECT_NEAR(movedUp(), 240, 0.5f);
    wheel.wheel.y = 20;  // far past the end: clamped
    wheel.wheel.preciseY = 20;
    SDL_PushEvent(&wheel);
    Frame();
    EXPECT_NEAR(movedUp(), 400, 0.5f);
    EXPECT_EQ(clicks, 0);

    // Back to the top by a drag that starts on the row's button: the list follows, no click.
    content->SetAnchoredPosition({0, 0});
    Frame();
    const glm::vec2 from = UiSystem::ScreenPositionOf(*row);
    PushMouse(SDL_MOUSEBUTTONDOWN, from);
    Frame();
    PushMouse(SDL_MOUSEMOTION, from + glm::vec2(0, 30));
    Frame();
    PushMouse(SDL_MOUSEMOTION, from + glm::vec2(0, 80));
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP, from + glm::vec2(0, 80));
    Frame();
    EXPECT_NEAR(movedUp(), 80, 0.5f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputRenderTest, TypedTextGoesToTheFocusedInputField) {
    RectTransform* rect = MakeRect("Name", canvas->GetRectTransform(), {100, 100}, {300, 60});
    rect->GetGameObject().AddComponent<Image>();
    auto* field = rect->GetGameObject().AddComponent<InputField>();
    auto* label = MakeRect("Label", *rect, {0, 0}, {300, 60})->GetGameObject().AddComponent<Text>();
    label->color = {0, 0, 0, 1};
    field->SetTextComponent(label);
    Tap(UiSystem::ScreenPositionOf(*rect));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = app->Window().Id();
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Mart");
    SDL_PushEvent(&text);
    Frame();
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    Frame();
    PushKey(SDL_SCANCODE_BACKSPACE, false);
    PushKey(SDL_SCANCODE_RETURN, true);
    Frame();
    PushKey(SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_EQ(field->GetText(), "Mar");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
