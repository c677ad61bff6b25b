// The "DevTools" scene headless: one Space press flies the ball and writes Img_1.png.

#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "support/game_fixture.h"

#include <filesystem>

namespace {

class DevToolsSceneTest : public testsupport::GameTest {};

TEST_F(DevToolsSceneTest, OneSpaceFliesTheBallAndCapturesAPicture) {
    content::RegisterContent();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::kDevToolsScene));
    StepFrames(2);
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    const glm::vec3 start = ball->GetTransform().Position();
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    StepFrames(1);
    // The release is queued only after a frame has run with the key down, so the press is seen for
    // one frame before it ends.
    engine::Input::QueueKey(engine::KeyCode::Space, false);
    StepSeconds(0.3);
    // Compared with the position read before the press, and along x only; the margin keeps a tiny
    // drift from counting as flight.
    EXPECT_GT(ball->GetTransform().Position().x, start.x + 0.1f);
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/Img_1.png"));
}

}  // namespace
