/*
 * Checks the currency manager's coins and store panel in a started store. One test looks at the
 * coins at rest and opens the panel; the other requests coins one at a time through addCoins and
 * measures each against its start and its goal while game time is stopped. The manager is fetched
 * only after StartStore has run.
 */
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/currency_manager.h"
#include "shop/shop.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ExpectNear;

class StoreCoinsSceneTest : public testsupport::StoreTest {};

TEST_F(StoreCoinsSceneTest, TheStoreHasTenHiddenCoinsAndTheComputerScreenAsItsPanel) {
    ASSERT_NE(StartStore(), nullptr);
    CurrencyManager* manager = CurrencyManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->coinsAnim.size(), 10u);
    for (const auto& icon : manager->coinsAnim) {
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->ActiveSelf());
    }
    ASSERT_NE(QV_Shop::Instance(), nullptr);
    EXPECT_EQ(manager->storePanel, QV_Shop::Instance()->uiElements.mainPanel);
    manager->ManageStore(true);
    EXPECT_TRUE(QV_Shop::Instance()->uiElements.mainPanel->ActiveInHierarchy());
}

TEST_F(StoreCoinsSceneTest, EachShownCoinFliesFromTheMiddleToTheMoneyTextOnTheRealClock) {
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    CurrencyManager* manager = CurrencyManager::Instance();
    ASSERT_NE(manager, nullptr);
    const engine::Transform& money = gameplay->uiElements.gameCurrency->GetTransform();
    // A paused game does not hold the flight.
    engine::Time::SetTimeScale(0);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        // The second request is expected to use the next coin in the list, not the one that has
        // already landed.
        engine::GameObject* coin = manager->coinsAnim[n].Get();
        const glm::vec3 middle = coin->GetTransform().Parent()->Position();
        manager->addCoins = true;
        StepFrames(1);
        EXPECT_TRUE(coin->ActiveSelf());
        ExpectNear(coin->GetTransform().Position(), middle, 1.0f);
        // Stops 0.1 s short of the landing, when the coin must still be over one unit away; the
        // 0.15 s step then ends 0.05 s past it.
        StepSeconds(content::kCoinFlightTime - 0.1);
        EXPECT_GT(glm::distance(coin->GetTransform().Position(), money.Position()), 1.0f);
        StepSeconds(0.15);
        ExpectNear(coin->GetTransform().Position(), money.Position(), 0.5f);
    }
    EXPECT_EQ(manager->AnimQueue().size(), 2u);
}

}  // namespace
