// Input scripts in the store: a look-at turns the view through the look pad until the store
// aims at the object, taps reach the HUD's buttons, and a line naming nothing stops the run
// with exit code 1 and one message.

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/core/headless_loop.h"
#include "platform/input/input_script.h"
#include "platform/render/renderer_bounds.h"
#include "platform/ui/button.h"
#include "store/aim/raycast_item.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"
#include "support/store_driver.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

class InputScriptSceneTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = LoadStore();
        ASSERT_NE(gameplay, nullptr);
        StepFrames(2);
    }
    // Parses and installs a script; false (with the message) when it does not parse.
    static bool Install(const std::string& text, const char* file = "test.txt") {
        std::string error;
        std::optional<engine::InputScript> script = engine::InputScript::Parse(text, file, error);
        EXPECT_TRUE(script) << error;
        if (!script) return false;
        engine::InputScriptPlayer::Install(std::move(*script));
        return true;
    }
    bool Play(const std::string& text) {
        return Install(text) && StepUntil([] { return engine::InputScriptPlayer::Finished(); }, 20);
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(InputScriptSceneTest, LookAtTurnsTheViewThroughTheLookPadUntilTheCounterIsAimed) {
    engine::GameObject* counter = Object("CashCounter");
    ASSERT_NE(counter, nullptr);
    const QV_RaycastItem* counterTarget = counter->GetComponent<QV_RaycastItem>();
    const glm::vec3 centre = engine::RendererBounds::OfObject(*counter)->center;
    // Turned away from the counter to the left, behind, up at the ceiling.
    for (const glm::vec3 away : {glm::vec3(-1, 0, 0.3f), glm::vec3(0, 0.2f, 1), glm::vec3(0.2f, 1, 0.1f)}) {
        SCOPED_TRACE(testing::Message() << "looking along " << away.x << " " << away.y << " " << away.z);
        AimAt("CashCounter", 2.0f);
        gameplay->_ThirdPersonCamera->LookAlong(away);
        StepFrames(1);
        ASSERT_NE(gameplay->detectedItem.Get(), counterTarget);

        ASSERT_TRUE(Play("look-at CashCounter"));
        StepFrames(1);
        EXPECT_FALSE(engine::Application::QuitRequested());
        EXPECT_EQ(gameplay->detectedItem.Get(), counterTarget);
        const engine::Transform& eye = *gameplay->cameraTransform;
        const float off = glm::degrees(std::acos(
            std::clamp(glm::dot(eye.Forward(), glm::normalize(centre - eye.Position())), -1.0f, 1.0f)));
        EXPECT_LT(off, 1.0f);
    }
}

TEST_F(InputScriptSceneTest, TapsAndPressesReachAHudButton) {
    // At 1280 x 720 a reference-canvas point is two thirds of it in pixels.
    engine::Screen::SetSize(1280, 720);
    StepFrames(1);
    auto* button = Object("GameSpeedBtn")->GetComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* script;
        int clicks;
    };
    // The button is anchored to the top-right corner, 160 and 180 units in.
    for (const Case c : {Case{"tap GameSpeedBtn", 1}, Case{"tap 1760 900", 1}, Case{"tap centre", 0},
                         Case{"tap 1760 500", 0}, Case{"press GameSpeedBtn\nhold 0.5\nrelease", 1}}) {
        SCOPED_TRACE(c.script);
        clicks = 0;
        ASSERT_TRUE(Play(c.script));
        StepFrames(1);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(InputScriptSceneTest, AnElementThatIsNotThereStopsTheRunWithExitCodeOne) {
    ASSERT_TRUE(
        Install("# a button the store does not have\nwait 0.5\ntap NoSuchButton\nwait 5\n", "missing.txt"));
    const std::uint64_t before = engine::Time::FrameCount();
    EXPECT_EQ(engine::HeadlessLoop::Run(10, kStep), 1);
    EXPECT_EQ(engine::Application::QuitRequested(), 1);
    EXPECT_TRUE(engine::InputScriptPlayer::Finished());
    EXPECT_LT(engine::Time::FrameCount() - before, 40u);  // stopped at the failing line, not after 10 s
    EXPECT_TRUE(LogContains("missing.txt:3: \"tap NoSuchButton\": no active object named 'NoSuchButton'"));
}

}  // namespace
