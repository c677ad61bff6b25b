// An order through the computer as a player makes it: the laptop opens the screen (and counts
// for the objective to place an order), a licence is bought on its tab, two cartons of one of
// its products are paid for, closing the screen brings the top bar up to date, and the cartons
// land by the door.

#include "shop_fixture.h"

#include "localization/text_format.h"
#include "shop/order_price.h"
#include "store/cartons/delivery_box.h"
#include "store/daycycle/daily_stats.h"

#include <glm/geometric.hpp>

namespace {

using testsupport::ShopTest;

class ShopOrderTest : public ShopTest {
protected:
    void TapNamed(std::string_view name) {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        TapButton(*object->GetComponent<engine::Button>());
    }
};

TEST_F(ShopOrderTest, TheLaptopOpensTheComputerWhereALicenceAndTwoCartonsAreBought) {
    SaveData& save = SaveData::Instance();
    save.ProfileCreated = true;
    save.gameValues.tutorialCount = 4;
    save.gameValues.objectiveIndex = 6;  // place an order
    StartShop(0);
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::PlaceOrder);
    EXPECT_EQ(StoredSave().storeData.licensePurchased.size(), 10u);
    EXPECT_EQ(StoredSave().storeData.sectionPurchased.size(), 5u);

    AimAt("Computer");
    TapAim();
    EXPECT_TRUE(Active(shop->uiElements.mainPanel));
    EXPECT_TRUE(Active(shop->uiElements.itemsPanel));
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 7) << "the computer was used";

    TapNamed("ManageTab");
    ASSERT_TRUE(Active(shop->uiElements.licensePanel));
    StepFrames(1);
    TapButton(*shop->linceseList[0]->purchaseBtn);
    EXPECT_TRUE(StoredSave().storeData.licensePurchased[0]);
    EXPECT_TRUE(Active(shop->linceseList[0]->ownedImg));

    TapNamed("OrderTab");
    StepFrames(1);
    QV_ItemSlot& potatoes = ProductRow(kPotatoes);
    TapButton(*potatoes.addBtn);
    EXPECT_EQ(Shown(potatoes.itemCount), "Quantity 02");
    TapButton(*potatoes.cartBtn);
    ASSERT_EQ(shop->CartData().size(), 1u);
    EXPECT_EQ(shop->CartData()[0].itemPacks, 2);
    const float price = QV_Gameplay::ParseFloat(static_cast<float>(shop::PacksPrice(Item(kPotatoes), 2)));
    ASSERT_LE(price, save.GameCurrency) << "two cartons of the first licence fit the starting money";
    const float money = save.GameCurrency;
    TapNamed("BuyBtn");
    EXPECT_EQ(save.GameCurrency, QV_Gameplay::AddMoney(money, -price));
    EXPECT_FLOAT_EQ(QV_DailyStats::Instance()->supplyCost, price);
    EXPECT_TRUE(shop->CartData().empty());
    EXPECT_EQ(Shown(shop->uiElements.gameCurrency), TextFormat::Of("$ {0:0.00}", save.GameCurrency));
    // The paid money and the pending line are in the stored save together.
    {
        const SaveData stored = StoredSave();
        EXPECT_EQ(stored.GameCurrency, save.GameCurrency);
        ASSERT_EQ(stored.deliveryData.size(), 1u);
        EXPECT_EQ(stored.deliveryData[0].itemID, kPotatoes);
        EXPECT_EQ(stored.deliveryData[0].itemPacks, 2);
    }

    TapNamed("CloseBtn");
    EXPECT_FALSE(Active(shop->uiElements.mainPanel));
    EXPECT_EQ(Shown(gameplay->uiElements.gameCurrency), TextFormat::Of("$ {0:0.00}", save.GameCurrency));

    // The laptop counts only for placing an order; the top bar's button opens the screen too.
    AimAt("Computer");
    TapAim();
    EXPECT_TRUE(Active(shop->uiElements.mainPanel));
    EXPECT_EQ(save.gameValues.objectiveIndex, 7);
    TapNamed("CloseBtn");
    TapButton(*gameplay->uiElements.storeBtn);
    EXPECT_TRUE(Active(shop->uiElements.itemsPanel));
    TapNamed("CloseBtn");

    // The two cartons land by the door, and the save holds them instead of the line.
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectsOfType<QV_DeliveryBox>().size() == 2; }, 90));
    for (const QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
        EXPECT_LT(glm::distance(box->GetTransform().Position(), gameplay->deliveryPoint->Position()), 2.5f);
    StepSeconds(1);
    const SaveData stored = StoredSave();
    EXPECT_TRUE(stored.deliveryData.empty());
    EXPECT_EQ(stored.deliverBoxData.size(), 2u);
}

}  // namespace
