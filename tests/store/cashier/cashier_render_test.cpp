// The cashier's corner drawn from the shop floor: the "cashier wanted" placard on the counter's front
// while no cashier is hired, then the hired cashier behind the counter with its countdown over
// its head. The pictures are kept as cashier_*.png in brevant-render-output under the system's
// temporary folder, for a person to look at.

#include "platform/desktop/render_fixture.h"
#include "support/store_driver.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "store/cashier/cashier.h"
#include "store/controller/gameplay.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;

class CashierRenderTest : public testsupport::RenderTestOf<testsupport::StoreTest> {
protected:
    static glm::ivec2 OnScreen(glm::vec3 world) {
        const glm::vec3 p = Camera::Main()->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0);
        return {int(p.x), int(p.y)};
    }

    /// Pixels of the square of `radius` around `at` that differ between the two pictures.
    static int Changed(const Texture2D& with, const Texture2D& without, glm::ivec2 at, int radius) {
        int changed = 0;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x) {
                if (x < 0 || y < 0 || x >= with.Width() || y >= with.Height()) continue;
                changed += !Near(Pixel(with, x, y), Pixel(without, x, y), 6);
            }
        return changed;
    }

    /// Draws the view with the object and without it; returns the changed pixels around where
    /// the camera puts `point`.
    int Drawn(GameObject& object, glm::vec3 point, const std::string& name, int radius) {
        const glm::ivec2 at = OnScreen(point);
        EXPECT_TRUE(at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight) << name;
        const std::shared_ptr<Texture2D> with = Picture(name + ".png");
        object.SetActive(false);
        const std::shared_ptr<Texture2D> without = Picture(name + "_without.png");
        object.SetActive(true);
        return Changed(*with, *without, at, radius);
    }
};

TEST_F(CashierRenderTest, ThePlacardStandsOnTheCounterUntilTheCashierWorksBehindIt) {
    GameManager::Instance().Initialized = true;
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    // From the shop floor in front of the queue, looking at the counter's end.
    AimAtPoint({4.6f, 1.3f, 2.4f}, {1.2f, 0, 4.6f});

    GameObject& placard = *gameplay->cashierList.front();
    ASSERT_TRUE(placard.ActiveSelf());
    EXPECT_GE(Drawn(placard, placard.GetTransform().Position(), "cashier_placard", 4), 40);

    ASSERT_TRUE(gameplay->HireCashier(true, 180));
    StepFrames(1);
    QV_Cashier& cashier = *gameplay->_Cashier;
    GameObject& figure = cashier.GetGameObject();
    // Its head, over the counter.
    EXPECT_GE(Drawn(figure, figure.GetTransform().Position() + glm::vec3(0, 1.59f, 0), "cashier_hired", 3),
              30);
    // The countdown hangs over the head and is drawn too.
    const glm::vec3 labelPoint = cashier.timerTxt->GetTransform().Position();
    GameObject& board = cashier.timerTxt->GetTransform().Parent()->GetGameObject();
    EXPECT_GE(Drawn(board, labelPoint, "cashier_label", 4), 40);
}

}  // namespace
