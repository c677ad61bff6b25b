/*
 * Drives a group of three tab buttons, by queued pointer input or by calling the group's hover and
 * exit handlers, and checks how they look once the animations have ended. Build makes the row and
 * steps the frame that wires it, so it has to come before any tap. BuildRow records where the
 * buttons stand before anything moves them, and later positions are measured from there. After
 * acting, a test calls Settle before it reads scales or positions, since those change over the
 * animation time.
 */
#include "effects/btn_anim_manager.h"

#include "effects/btn_anim.h"
#include "platform/ui/ui_test_fixture.h"
#include "support/vector_expect.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kMove = 8;
constexpr double kAnim = 0.25;

class BtnAnimManagerTest : public testsupport::UiTest {
public:  // the steps' lambdas reach the helpers through the fixture
    // A row of three buttons in a bar centred on the canvas, as the computer's tab bars are.
    void Build(AnimType type, const std::function<void(BtnAnim&, int)>& preset = {}) {
        BuildRow(type, preset);
        StepFrames(1);  // the group wires the buttons' pointer-downs on its first frame
    }
    void BuildRow(AnimType type, const std::function<void(BtnAnim&, int)>& preset) {
        // The scope stays open for the whole row, so the group's settings, its list and any preset
        // are in place before the components are enabled.
        BuildScope scope;
        RectTransform* bar = RectTransform::Create("Bar", Root());
        bar->SetSizeDelta({900, 100});
        group = bar->GetGameObject().AddComponent<BtnAnimManager>();
        group->animType = type;
        group->moveDis = kMove;
        group->animTime = static_cast<float>(kAnim);
        for (int i = 0; i < 3; ++i) {
            RectTransform* rect = RectTransform::Create("Tab" + std::to_string(i), *bar);
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetSizeDelta({280, 80});
            // The centres are 300 apart, at 150, 450 and 750 from the bar's left edge, which
            // leaves 20 between buttons 280 wide, so a tap at one centre cannot touch a neighbour.
            rect->SetAnchoredPosition({150 + 300.0f * float(i), 0});
            auto* image = rect->GetGameObject().AddComponent<Image>();
            rect->GetGameObject().AddComponent<Button>();
            auto* anim = rect->GetGameObject().AddComponent<BtnAnim>();
            anim->btnImg = image;
            anim->defaultSprite = "tab";
            anim->pressedSprite = "tab_pressed";
            if (preset) preset(*anim, i);
            buttons.push_back(anim);
            // World position, taken after the preset and before the first frame. It holds only for
            // the screen size at this moment.
            rests.push_back(rect->GetTransform().Position());
            group->animList.emplace_back(anim);
        }
    }
    glm::vec2 Centre(int i) const { return UiSystem::ScreenPositionOf(*buttons[i]); }
    void Tap(int i) {
        // The centre is read once, before the press, because the button may already be moving when
        // the pointer goes up.
        const glm::vec2 at = Centre(i);
        Input::QueuePointerDown(at);
        StepFrames(1);
        Input::QueuePointerUp(at);
        StepFrames(1);
    }
    // The extra 0.05 s is three frames, so the last animation step has been made and the exact
    // scale checks can hold.
    void Settle() { StepSeconds(kAnim + 0.05); }
    float Scale(int i) const { return buttons[i]->GetGameObject().GetTransform().LocalScale().x; }
    glm::vec3 Position(int i) const { return buttons[i]->GetGameObject().GetTransform().Position(); }
    std::string Sprite(int i) const { return buttons[i]->btnImg->sprite; }

    BtnAnimManager* group = nullptr;
    std::vector<BtnAnim*> buttons;
    std::vector<glm::vec3> rests;
};

TEST_F(BtnAnimManagerTest, SelectingPressesOneAndReleasesTheOthers) {
    Build(AnimType::ScaleMoveUp);
    struct Step {
        const char* name;
        std::function<void(BtnAnimManagerTest&)> act;
        std::vector<bool> pressed;
        std::vector<float> scales;
    };
    // The steps run in order on one row, each starting from what the last one left. Button 2 is
    // still grown from its hover when button 0 is tapped, so that tap has to bring back both 1 and
    // 2.
    const Step steps[] = {
        {"tap 1", [](BtnAnimManagerTest& t) { t.Tap(1); }, {false, true, false}, {1, 0.9f, 1}},
        {"tap 1 again", [](BtnAnimManagerTest& t) { t.Tap(1); }, {false, true, false}, {1, 0.9f, 1}},
        {"hover the pressed one",
         [](BtnAnimManagerTest& t) { t.group->OnHover(t.buttons[1]); },
         {false, true, false},
         {1, 0.9f, 1}},
        {"hover 2",
         [](BtnAnimManagerTest& t) { t.group->OnHover(t.buttons[2]); },
         {false, true, false},
         {1, 0.9f, 1.1f}},
        {"tap 0", [](BtnAnimManagerTest& t) { t.Tap(0); }, {true, false, false}, {0.9f, 1, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(*this);
        Settle();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(buttons[i]->isPressed, s.pressed[i]);
            EXPECT_EQ(Sprite(i), s.pressed[i] ? "tab_pressed" : "tab");
            EXPECT_FLOAT_EQ(Scale(i), s.scales[i]);
            // Pressed and hovered buttons rise by the shift; normal ones rest where they were made.
            const float rise = s.scales[i] == 1 ? 0 : kMove;
            testsupport::ExpectNear(Position(i), rests[i] + glm::vec3(0, rise, 0));
        }
    }
}

TEST_F(BtnAnimManagerTest, APresetPressedButtonTappedFirstIsReleasedAndStaysSelected) {
    Build(AnimType::ScaleOnly, [](BtnAnim& b, int i) {
        b.isPressed = i == 0;
        // The scale matches the pressed look, so finding it at 1 later shows that the release was
        // animated and not just the flag cleared.
        if (b.isPressed) b.GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.9f));
    });
    Tap(0);
    Settle();
    EXPECT_FALSE(buttons[0]->isPressed);
    EXPECT_FLOAT_EQ(Scale(0), 1);
    Tap(0);  // selected already: nothing happens until another button is
    Settle();
    EXPECT_FALSE(buttons[0]->isPressed);
    // The two taps follow without a Settle, so button 2 is still on its way to the pressed look
    // when button 0 takes over. The end state must not depend on the first animation finishing.
    Tap(2);
    Tap(0);
    Settle();
    EXPECT_TRUE(buttons[0]->isPressed);
    EXPECT_FALSE(buttons[2]->isPressed);
}

TEST_F(BtnAnimManagerTest, NormalReturnsToTheRestPlaceAsLaidOutNow) {
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "after a resize" : "same screen");
        RestartEngine();
        Screen::Reset();
        canvas = Canvas::Create("Canvas");
        // The old pointers belong to the engine just restarted, and BuildRow appends, so without
        // clearing, index 1 would still mean a button that is gone.
        buttons.clear();
        rests.clear();
        Build(AnimType::ScaleOnly);
        // The anchored position is relative to the layout, so it stays the right answer after the
        // resize, when the recorded world position no longer is.
        const glm::vec2 anchored = RectTransform::Find(buttons[1]->GetGameObject())->AnchoredPosition();
        // Knocked off its place, then the window changes.
        buttons[1]->GetGameObject().GetTransform().SetPosition(rests[1] + glm::vec3(40, 30, 0));
        if (resized) Screen::SetSize(Screen::Width() / 2, Screen::Height());
        group->OnExit(buttons[1]);
        Settle();
        const RectTransform* rect = RectTransform::Find(buttons[1]->GetGameObject());
        EXPECT_NEAR(rect->AnchoredPosition().x, anchored.x, 1e-3f);
        EXPECT_NEAR(rect->AnchoredPosition().y, anchored.y, 1e-3f);
    }
}

TEST_F(BtnAnimManagerTest, TheHoveringMouseGrowsAndRestoresAButton) {
    Build(AnimType::ScaleMoveUp);
    auto* trigger = buttons[2]->GetGameObject().GetComponent<EventTrigger>();
    // The handlers hold references, copied into the lambdas, rather than raw pointers, since the
    // trigger keeps them beyond this statement.
    const Ref<BtnAnimManager> self(group);
    const Ref<BtnAnim> target(buttons[2]);
    trigger->GetEntry(EventTriggerType::PointerEnter)
        .AddCall(Ref<Object>(group),
                 [self, target](const PointerEventData&) { self->OnHover(target.Get()); });
    trigger->GetEntry(EventTriggerType::PointerExit)
        .AddCall(Ref<Object>(group), [self, target](const PointerEventData&) { self->OnExit(target.Get()); });
    Input::QueuePointerHover(Centre(2));
    StepFrames(1);
    Settle();
    EXPECT_FLOAT_EQ(Scale(2), 1.1f);
    EXPECT_FALSE(buttons[2]->isPressed);  // a hover never presses
    // A point near the screen's corner, off the row, so the pointer leaves the button and the exit
    // handler runs.
    Input::QueuePointerHover({5, 5});
    StepFrames(1);
    Settle();
    EXPECT_FLOAT_EQ(Scale(2), 1);
    testsupport::ExpectNear(Position(2), rests[2]);
}

}  // namespace
