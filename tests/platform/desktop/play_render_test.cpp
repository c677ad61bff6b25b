// The store scene played through the window: keys walk, a right-button drag looks, and the
// armed target the player aims at shows its outline in the drawn frame.

#include "render_fixture.h"

#include "platform/input/on_screen_joystick.h"
#include "platform/render/outline.h"
#include "store/controller/gameplay.h"
#include "store/player/third_person_camera.h"
#include "support/store_driver.h"

#include <SDL.h>

namespace {

using namespace engine;

class PlayRenderTest : public testsupport::RenderTestOf<testsupport::StoreTest> {
protected:
    void SetUp() override {
        RenderTestOf::SetUp();
        gameplay = LoadStore();
        ASSERT_NE(gameplay, nullptr);
        StepFrames(2);
    }
    void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = app->Window().Id();
        event.key.keysym.scancode = key;
        SDL_PushEvent(&event);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(app->Step(kStep));
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(PlayRenderTest, KeysWalkAndARightButtonDragLooks) {
    // The store shows its stick when the player may walk; the keys drive the same axes.
    gameplay->simpleJoystick->GetGameObject().SetActive(true);
    AimAtNothing();
    gameplay->myPlayer->SetPosition({0, 0, 9});
    gameplay->_ThirdPersonCamera->LookAlong({0, 0, 1});
    Frames(2);
    const glm::vec3 start = gameplay->myPlayer->Position();
    Key(SDL_SCANCODE_W, true);
    Frames(30);
    Key(SDL_SCANCODE_W, false);
    Frames(2);
    const glm::vec3 walked = gameplay->myPlayer->Position() - start;
    EXPECT_GT(walked.z, 0.5f) << "half a second forward at walking pace";
    EXPECT_NEAR(walked.x, 0, 0.1f);

    const float yaw = gameplay->_ThirdPersonCamera->yaw;
    this->PushMouse(SDL_MOUSEBUTTONDOWN, {300, kHeight - 180}, SDL_BUTTON_RIGHT);
    Frames(1);
    this->PushMouse(SDL_MOUSEMOTION, {400, kHeight - 180}, SDL_BUTTON_RIGHT);
    Frames(1);
    this->PushMouse(SDL_MOUSEBUTTONUP, {400, kHeight - 180}, SDL_BUTTON_RIGHT);
    Frames(1);
    EXPECT_GT(std::abs(gameplay->_ThirdPersonCamera->yaw - yaw), 5.0f);
}

TEST_F(PlayRenderTest, TheAimedCounterShowsItsOutlineInTheFrame) {
    AimAt("CashCounter");
    GameObject* counter = Object("CashCounter");
    ASSERT_NE(counter, nullptr);
    Outline* outline = counter->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(outline->Enabled()) << "aiming arms the counter";
    const auto armed = DrawFrame();
    // The same view with the outline switched off: what differs is the ring, in its colour.
    outline->SetEnabled(false);
    const auto unarmed = DrawFrame();
    int ring = 0, ringInColour = 0;
    const glm::ivec4 colour = glm::ivec4(glm::round(outline->outlineColor * 255.0f));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!Near(Pixel(*armed, x, y), Pixel(*unarmed, x, y), 4)) {
                ++ring;
                ringInColour += Near(Pixel(*armed, x, y), colour, 40) ? 1 : 0;
            }
    EXPECT_GT(ring, 200);
    EXPECT_GT(ringInColour, ring * 8 / 10);
}

}  // namespace
