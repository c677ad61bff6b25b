// What the computer and the HUD show as a player opens them: the products tab's rows pop in
// one after another with its tab pressed, and the objective marker leads to the computer.

#include "shop_fixture.h"

#include "effects/btn_anim.h"
#include "effects/target_indicator.h"

namespace {

using testsupport::ShopTest;

class ShopEntrancesTest : public ShopTest {};

TEST_F(ShopEntrancesTest, TheLaptopOpensTheFirstTabPoppingItsRowsWithItsTabPressed) {
    SaveData& save = SaveData::Instance();
    save.ProfileCreated = true;
    save.gameValues.tutorialCount = 4;
    save.gameValues.objectiveIndex = 6;  // place an order
    StartShop(0);

    // The marker leads to the computer while its objective is current.
    StepSeconds(1);
    auto* marker = Object("ObjectiveMarker")->GetComponent<TargetIndicator>();
    ASSERT_TRUE(marker->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(marker->_Target.Get(), Object("Computer"));

    AimAt("Computer");
    TapAim();
    ASSERT_TRUE(Active(shop->uiElements.itemsPanel));
    const auto& rows = shop->itemList;
    ASSERT_GT(rows.size(), 8u);
    EXPECT_TRUE(rows.front()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows.back()->GetGameObject().ActiveSelf()) << "the last row is still to come";
    EXPECT_TRUE(Object("ProductsTab")->GetComponent<BtnAnim>()->isPressed);
    EXPECT_FALSE(Object("FurnitureTab")->GetComponent<BtnAnim>()->isPressed);
    WaitForEntrances();
    for (const auto& row : rows) {
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(row->GetGameObject().GetTransform().LocalScale().x, 1);
    }
    // Using the computer completed the objective: the marker is gone.
    EXPECT_FALSE(marker->GetGameObject().ActiveInHierarchy());
}

}  // namespace
