// While the computer is open the store behind it takes no walking or looking: the keys stand in
// for a finger on the stick, and a right-button drag for one on the look pad, and the screen
// covers both.

#include "shop_fixture.h"

#include "platform/input/input.h"
#include "store/player/third_person_camera.h"

#include <glm/geometric.hpp>

namespace {

using testsupport::ShopTest;

class ShopScreenInputTest : public ShopTest {
protected:
    // Holds W for half a second and right-drags across the screen; returns how far the player
    // walked and how far the view turned.
    std::pair<float, float> WalkAndLook() {
        const glm::vec3 before = gameplay->myPlayer->Position();
        const float yaw = gameplay->_ThirdPersonCamera->yaw;
        engine::Input::QueueKey(engine::KeyCode::W, true);
        engine::Input::QueuePointerDown({300, 300}, 7, true);
        for (int i = 1; i <= 30; ++i) {
            engine::Input::QueuePointerMove({300.0f + 4.0f * static_cast<float>(i), 300}, 7);
            StepFrames(1);
        }
        engine::Input::QueuePointerUp({420, 300}, 7);
        engine::Input::QueueKey(engine::KeyCode::W, false);
        StepFrames(2);
        return {glm::distance(before, gameplay->myPlayer->Position()),
                std::abs(gameplay->_ThirdPersonCamera->yaw - yaw)};
    }
};

TEST_F(ShopScreenInputTest, TheOpenComputerKeepsThePlayerStillAndTheClosedOneLetsHimGo) {
    OwningFirstLicense();
    StartShop(1);
    const auto [walkedOpen, turnedOpen] = WalkAndLook();
    EXPECT_LT(walkedOpen, 0.01f);
    EXPECT_LT(turnedOpen, 0.01f);
    shop->ShowPanel(0);
    StepFrames(1);
    const auto [walkedClosed, turnedClosed] = WalkAndLook();
    EXPECT_GT(walkedClosed, 0.3f);
    EXPECT_GT(turnedClosed, 1.0f);
}

}  // namespace
