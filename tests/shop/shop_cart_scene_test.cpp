// The computer's product and furniture rows and its order cart: the rows' texts and packs, the
// cart's lines, rows and total, the rewarded discount, paying, refusals and the objectives the
// cart completes.

#include "shop_fixture.h"

#include "localization/language_manager.h"
#include "platform/ui/scroll_rect.h"
#include "store/daycycle/daily_stats.h"

#include <glm/vec4.hpp>

#include <limits>

namespace {

using testsupport::ShopTest;

// Sets fixed prices in the shared catalogue before the shop starts, and reads the cart back both
// as data (its lines) and as the texts on screen. The prices are written into the same item
// objects the shop uses, so a test that wants other values must set them before StartShop; the
// base fixture's TearDown puts the authored ones back.
class ShopCartTest : public ShopTest {
protected:
    // Round prices: a cereal pack costs $ 10.00, a potato pack $ 11.88, the rack $ 40.00.
    void SetUp() override {
        // Must come first: the base copies the catalogue here to restore it later. Writing the
        // prices earlier would put the test's values into that copy and carry them into later
        // tests.
        ShopTest::SetUp();
        Item(kCereal).unitPrice = 2.5f;
        Item(kCereal).packCount = 4;
        Item(kPotatoes).unitPrice = 0.99f;
        Item(kPotatoes).packCount = 12;
    }
    /// The cart row showing that item, or null.
    QV_CartSlot* CartRow(int itemID) const {
        // The row can be destroyed together with its line, so look it up again after a press
        // instead of keeping the pointer.
        for (const engine::Ref<QV_CartSlot>& row : shop->CartSlots())
            if (row && row->itemID == itemID) return row.Get();
        return nullptr;
    }
    // Returns -1 when the cart has no line for the item, which is different from 0, a line that is
    // there with no packs.
    int LinePacks(int itemID) const {
        for (const Delivery& line : shop->CartData())
            if (line.itemData && line.itemData->itemID == itemID) return line.itemPacks;
        return -1;
    }
    std::string Total() const { return Shown(shop->uiElements.totalPrice); }
    std::string Count() const { return Shown(shop->uiElements.cartCount); }
};

TEST_F(ShopCartTest, RowsShowTheirItemAndTheCostOfThePacksChosen) {
    OwningFirstLicense();
    StartShop();
    QV_ItemSlot& cereal = ProductRow(kCereal);
    EXPECT_EQ(Shown(cereal.itemName), "Crispy O's Cereal");
    EXPECT_EQ(Shown(cereal.companyName), "Crispy Os");
    EXPECT_EQ(Shown(cereal.storageName), "Shelf Large");
    // Unit prices drop trailing zeros ("$ 2.5", "$ 40"), while costs keep two decimals ("$
    // 10.00").
    EXPECT_EQ(Shown(cereal.unitPrice), "$ 2.5");
    EXPECT_EQ(Shown(cereal.packCount), "4");
    EXPECT_EQ(Shown(ProductRow(kPotatoes).unitPrice), "$ 0.99");
    EXPECT_EQ(cereal.itemIcon->sprite, "icon_Crispy_Os");

    // A null press checks the row as it first appears, before a button is used.
    struct Step {
        const char* press;
        const char* quantity;
        const char* cost;
    };
    // The steps build on each other. The second cut finds the count at 0 and must leave it there,
    // and the three adds end at 3 packs, which the language check further down relies on.
    const Step steps[] = {
        {nullptr, "Quantity 01", "Cost $ 10.00"}, {"cut", "Quantity 00", "Cost $ 0.00"},
        {"cut", "Quantity 00", "Cost $ 0.00"},    {"add", "Quantity 01", "Cost $ 10.00"},
        {"add", "Quantity 02", "Cost $ 20.00"},   {"add", "Quantity 03", "Cost $ 30.00"},
    };
    // The string_view makes == compare the characters of press; two const char* would compare
    // addresses.
    for (const Step& step : steps) {
        // One press is one pack: the row alone answers its buttons.
        if (step.press) (std::string_view(step.press) == "add" ? cereal.addBtn : cereal.cutBtn)->Press();
        EXPECT_EQ(Shown(cereal.itemCount), step.quantity) << (step.press ? step.press : "new row");
        EXPECT_EQ(Shown(cereal.totalAmount), step.cost) << (step.press ? step.press : "new row");
    }

    shop->ShowPanel(2);
    StepFrames(1);
    QV_FurnitureSlot& rack = FurnitureRow(kRack);
    EXPECT_EQ(Shown(rack.itemName), "Vegetable Rack");
    EXPECT_EQ(Shown(rack.companyName), "Fresh Crunch");
    EXPECT_EQ(Shown(rack.unitPrice), "$ 40");
    EXPECT_EQ(Shown(rack.itemCount), "Quantity 01");
    EXPECT_EQ(Shown(rack.totalAmount), "Cost $ 40.00");

    // A language without the keys: the numbers still show after the empty texts.
    LanguageManager::Instance()->ChangeLanguage(99);
    // The 03 and $ 30.00 are what the last step left. The products tab is hidden behind the
    // furniture tab by now, so hidden rows must follow a language change too.
    EXPECT_EQ(Shown(cereal.itemCount), " 03");
    EXPECT_EQ(Shown(cereal.totalAmount), " $ 30.00");
    // Carrots need licence No_1, which this save does not own: the row shows the licence number
    // and leaves the quantity empty, without even a number.
    EXPECT_EQ(Shown(ProductRow(kCarrots).itemCount), "");
    EXPECT_EQ(Shown(ProductRow(kCarrots).licenseNo), " No 1");
}

TEST_F(ShopCartTest, OneLinePerItemWithOneRowEachAndTheTotalOfTheLines) {
    OwningFirstLicense();
    StartShop();
    QV_ItemSlot& cereal = ProductRow(kCereal);
    // Order sets the row to the given count and then presses its cart button, so 3 and then 2
    // packs merge into one line of 5, at $ 10.00 each $ 50.00.
    Order(cereal, 3);
    Order(cereal, 2);
    EXPECT_EQ(LinePacks(kCereal), 5);
    EXPECT_EQ(cereal.TotalItems(), 2) << "the row keeps its packs";
    ASSERT_EQ(shop->CartSlots().size(), 1u);
    EXPECT_EQ(Shown(CartRow(kCereal)->packCount), "05");
    EXPECT_EQ(Shown(CartRow(kCereal)->itemPrice), "$ 50.00");
    EXPECT_EQ(Shown(CartRow(kCereal)->itemName), "Crispy O's Cereal");
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Total(), "$ 50.00");

    shop->ShowPanel(2);
    WaitForEntrances();
    FurnitureRow(kRack).cartBtn->Press();
    // The count is of lines, not packs: five cereal packs and one rack make 2. The total is 50.00
    // + 40.00.
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Total(), "$ 90.00");
    EXPECT_TRUE(shop->CartData().back().isFurniture);

    // A row cut to nothing adds a line of nothing; its minus takes it away again.
    shop->ShowPanel(1);
    StepFrames(1);
    // A new row starts at one pack, so Order cuts it once before adding it.
    Order(ProductRow(kPotatoes), 0);
    ASSERT_NE(CartRow(kPotatoes), nullptr);
    EXPECT_EQ(Shown(CartRow(kPotatoes)->packCount), "00");
    EXPECT_EQ(Shown(CartRow(kPotatoes)->itemPrice), "$ 0.00");
    EXPECT_EQ(Count(), "3");
    // A Ref turns false when its object is destroyed; a raw pointer would stay non-null and prove
    // nothing.
    const engine::Ref<QV_CartSlot> nothing(CartRow(kPotatoes));
    TapButton(*CartRow(kPotatoes)->cutBtn);
    EXPECT_EQ(LinePacks(kPotatoes), -1) << "the line is gone";
    EXPECT_FALSE(nothing) << "its row is gone";
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Total(), "$ 90.00");

    // The cart row's own buttons: one pack more, one less, the line count stays.
    TapButton(*CartRow(kCereal)->addBtn);
    EXPECT_EQ(Shown(CartRow(kCereal)->packCount), "06");
    EXPECT_EQ(Shown(CartRow(kCereal)->itemPrice), "$ 60.00");
    EXPECT_EQ(Total(), "$ 100.00");
    TapButton(*CartRow(kCereal)->cutBtn);
    EXPECT_EQ(Total(), "$ 90.00");
    EXPECT_EQ(Count(), "2");
}

TEST_F(ShopCartTest, TheDiscountTakesATenthUntilTheCartIsEmptied) {
    OwningFirstLicense();
    StartShop();
    Order(ProductRow(kCereal), 1);
    EXPECT_TRUE(Active(shop->uiElements.discountBtn)) << "offered once something is in the cart";
    // The flag is set directly, so SetCartPrice has to be called to redo the total, the discount
    // text and the button. A tenth of $ 10.00 is $ 1.00, leaving $ 9.00.
    shop->discountAvailed = true;
    shop->SetCartPrice();
    EXPECT_EQ(Total(), "$ 9.00");
    EXPECT_EQ(Shown(shop->uiElements.discountTxt), "Discount <color=yellow>$ 1.00</color>");
    EXPECT_TRUE(Active(shop->uiElements.discountTxt));
    EXPECT_FALSE(Active(shop->uiElements.discountBtn));

    // The line holds one pack, so a single cut brings the cart to nothing and the discount ends
    // with it.
    TapButton(*CartRow(kCereal)->cutBtn);
    EXPECT_FALSE(shop->discountAvailed);
    EXPECT_EQ(Total(), "$ 0.00");
    EXPECT_FALSE(Active(shop->uiElements.discountTxt));
}

TEST_F(ShopCartTest, PayingChargesTheLinesInCentsAndEmptiesTheCart) {
    // Ten packs of ten cents, put together with plus and minus: $ 1.00 exactly, not a sum that
    // drifted above the player's dollar.
    Item(kCereal).unitPrice = 0.05f;
    // Two units at $ 0.05 make a pack of $ 0.10.
    Item(kCereal).packCount = 2;
    OwningFirstLicense().GameCurrency = 1;
    StartShop();
    QV_ItemSlot& cereal = ProductRow(kCereal);
    Order(cereal, 1);
    // 1 + 12 - 3 = 10 packs, reached through 13 so that an amount kept by adding and subtracting
    // floats would have room to drift.
    for (int i = 0; i < 12; ++i) TapButton(*CartRow(kCereal)->addBtn);
    for (int i = 0; i < 3; ++i) TapButton(*CartRow(kCereal)->cutBtn);
    ASSERT_EQ(LinePacks(kCereal), 10);
    ASSERT_EQ(Total(), "$ 1.00");
    const float supplyBefore = QV_DailyStats::Instance()->supplyCost;

    TapButton(*engine::GameObject::Find("BuyBtn")->GetComponent<engine::Button>());
    // Compared exactly: the dollar must be accepted and leave no fraction behind.
    EXPECT_EQ(SaveData::Instance().GameCurrency, 0.0f);
    EXPECT_FLOAT_EQ(QV_DailyStats::Instance()->supplyCost, supplyBefore + 1.0f);
    EXPECT_TRUE(shop->CartData().empty());
    EXPECT_TRUE(shop->CartSlots().empty());
    EXPECT_EQ(Total(), "$ 0.00");
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(Active(shop->uiElements.discountBtn)) << "hidden until something is added again";
    EXPECT_EQ(Shown(shop->uiElements.gameCurrency), "$ 0.00");
    EXPECT_EQ(cereal.TotalItems(), 1);
    EXPECT_FALSE(StatusShown());
}

TEST_F(ShopCartTest, HugePackCountsCostHugeAmountsNeverNegativeOnes) {
    OwningFirstLicense().GameCurrency = 1000;
    StartShop();
    // Added directly, since this count cannot be reached by pressing buttons.
    shop->AddToCart(&Item(kCereal), std::numeric_limits<int>::max(), false);
    // One pack more would overflow an int, so the line has to stay at its maximum.
    TapButton(*CartRow(kCereal)->addBtn);
    EXPECT_EQ(LinePacks(kCereal), std::numeric_limits<int>::max()) << "held at the limit";
    // 2147483647 packs of 4 at $ 2.50: counted in 32 bits the units would come out negative.
    EXPECT_GT(shop->TotalPrice(), 2e10f);
    // The amount is 2147483647 x 4 x 2.5, about $ 21474836470. A float holds about seven digits,
    // so just the leading ones are compared.
    EXPECT_TRUE(Shown(CartRow(kCereal)->itemPrice).starts_with("$ 2147483"))
        << Shown(CartRow(kCereal)->itemPrice);
    shop->BuyItems();
    // A cost that had wrapped below zero would count as affordable with $ 1000 and be paid out to
    // the player.
    EXPECT_EQ(SaveData::Instance().GameCurrency, 1000.0f);
    EXPECT_TRUE(Status().starts_with("Not enough money! Required: $ 2147483")) << Status();
}

TEST_F(ShopCartTest, TooLittleMoneyShowsTheAmountOnceAndLaterRefusalsOnlySound) {
    OwningFirstLicense().GameCurrency = 9.99f;
    StartShop();
    Order(ProductRow(kCereal), 1);
    const int errors = Played("errorSfx");
    shop->BuyItems();
    ASSERT_TRUE(StatusShown());
    EXPECT_EQ(Status(), "Not enough money! Required: $ 10.00");
    EXPECT_EQ(shop->uiElements.statusText->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(SaveData::Instance().GameCurrency, 9.99f);
    EXPECT_EQ(LinePacks(kCereal), 1);

    // The second message is dropped and the first keeps its time.
    StepSeconds(1.5);
    // The line now holds 3 packs, so a new message would ask for $ 30.00; the unchanged $ 10.00
    // shows that it was dropped.
    Order(ProductRow(kCereal), 2);
    shop->BuyItems();
    EXPECT_EQ(Status(), "Not enough money! Required: $ 10.00");
    EXPECT_EQ(Played("errorSfx"), errors + 2);
    // By now at least 2.6 s have passed since the first refusal but just 1.1 s since the second. A
    // bar restarted by the second one would still be up.
    StepSeconds(1.1);
    EXPECT_FALSE(StatusShown());
    EXPECT_EQ(shop->uiElements.statusText->color, glm::vec4(1, 1, 1, 1));

    // With the discount held the amount asked for is the discounted one.
    shop->discountAvailed = true;
    // No SetCartPrice call is needed here: paying works out the amount from the flag itself, $
    // 30.00 less a tenth.
    shop->BuyItems();
    EXPECT_EQ(Status(), "Not enough money! Required: $ 27.00");
}

TEST_F(ShopCartTest, ACartWithNoPackOrNoStoreToDeliverBuysNothing) {
    OwningFirstLicense().GameCurrency = 100;
    StartShop();
    Order(ProductRow(kCereal), 0);
    // A total of $ 0.00 is always affordable, so the money check alone would let this order
    // through.
    shop->BuyItems();
    EXPECT_EQ(SaveData::Instance().GameCurrency, 100.0f);
    EXPECT_EQ(LinePacks(kCereal), 0) << "the cart is left as it is";
    EXPECT_FALSE(StatusShown());

    Order(ProductRow(kCereal), 1);
    engine::Destroy(&gameplay->GetGameObject());
    // Destroy takes effect with the frame. From here on the gameplay pointer must not be used.
    StepFrames(1);
    ASSERT_EQ(QV_Gameplay::Instance(), nullptr);
    // $ 100 covers the $ 10.00 line, so it is the absent store that stops the purchase, and the
    // line is kept.
    shop->BuyItems();
    EXPECT_EQ(SaveData::Instance().GameCurrency, 100.0f);
    EXPECT_EQ(LinePacks(kCereal), 1);
}

TEST_F(ShopCartTest, AddingAndPayingCompleteTheirObjectivesOnceEach) {
    SaveData& save = OwningFirstLicense();
    save.ProfileCreated = true;
    save.gameValues.tutorialCount = 4;
    // Set after OwningFirstLicense, which puts the index at 100 for a finished chain, and before
    // StartShop, which starts from this save.
    save.gameValues.objectiveIndex = 10;  // add to the cart, then buy, then wait for the order
    save.GameCurrency = 100;
    StartShop();
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::AddToCart);
    Order(ProductRow(kCereal), 1);
    EXPECT_EQ(save.gameValues.objectiveIndex, 11);
    Order(ProductRow(kPotatoes), 1);
    // A second add that counted again would move the index on to 12.
    EXPECT_EQ(save.gameValues.objectiveIndex, 11);
    shop->BuyItems();
    EXPECT_EQ(save.gameValues.objectiveIndex, 12);
    EXPECT_EQ(gameplay->CurrentObjective(), ObjectiveType::WaitForDeliver);
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 12);
}

TEST_F(ShopCartTest, TheProductListScrollsItsLastRowIntoReach) {
    SaveData& save = OwningFirstLicense();
    // Licences 0 to 9 are owned, so that the last row can be ordered and just its position keeps
    // the tap away.
    save.storeData.licensePurchased = std::vector<bool>(10, true);
    StartShop();
    QV_ItemSlot& last = *shop->itemList.back();
    auto* list = shop->uiElements.itemsPanel->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    // Below the list's window the row's button is masked: a tap there reaches nothing of it.
    TapButton(*last.cartBtn);
    EXPECT_TRUE(shop->CartData().empty());
    // 0 is the bottom of the list. The frame after it lets the rows move before the tap, which
    // goes by screen position.
    list->SetVerticalNormalizedPosition(0);
    StepFrames(1);
    TapButton(*last.cartBtn);
    ASSERT_EQ(shop->CartData().size(), 1u);
    EXPECT_EQ(shop->CartData()[0].itemData, last.itemData);
}

TEST_F(ShopCartTest, ShowPanelShowsOneTabOrClosesTheScreen) {
    StartShop(0);
    const ShopUI& ui = shop->uiElements;
    // The expected state after ShowPanel(index); a null tab means that no tab may be active.
    struct Case {
        int index;
        bool screen, storeBar, manageBar, cart;
        const engine::Ref<engine::GameObject>* tab;
    };
    // Tabs 1 and 2 sell goods and come with the store bar and the cart; 3 to 5 come with the
    // manage bar and no cart. Zero and negative indexes close the screen.
    const Case cases[] = {
        {0, false, false, false, false, nullptr},         {-3, false, false, false, false, nullptr},
        {1, true, true, false, true, &ui.itemsPanel},     {2, true, true, false, true, &ui.furniturePanel},
        {3, true, false, true, false, &ui.licensePanel},  {4, true, false, true, false, &ui.sectionPanel},
        {5, true, false, true, false, &ui.servicesPanel},
    };
    const engine::Ref<engine::GameObject>* tabs[] = {&ui.itemsPanel, &ui.furniturePanel, &ui.licensePanel,
                                                     &ui.sectionPanel, &ui.servicesPanel};
    for (const Case& c : cases) {
        // Each case starts from a closed screen, so that an opening one makes its appear sound.
        // The sounds are counted after this call because closing clicks too.
        shop->ShowPanel(0);
        const int appear = Played("appearSfx"), clicks = Played("clickSfx");
        shop->ShowPanel(c.index);
        EXPECT_EQ(Active(ui.mainPanel), c.screen) << c.index;
        EXPECT_EQ(Active(ui.storeBar), c.storeBar) << c.index;
        EXPECT_EQ(Active(ui.manageBar), c.manageBar) << c.index;
        EXPECT_EQ(Active(ui.cartPanel), c.cart) << c.index;
        // Compares the addresses of the ui fields, which is why both tables point into the same
        // ui.
        for (const auto* tab : tabs) EXPECT_EQ(Active(*tab), tab == c.tab) << c.index;
        EXPECT_EQ(Played("appearSfx"), appear + (c.screen ? 1 : 0)) << "the screen appearing, " << c.index;
        EXPECT_EQ(Played("clickSfx"), clicks + 1) << c.index;
    }
    // Switching tabs while open makes no appear sound; a tab that does not exist changes nothing.
    const int appear = Played("appearSfx");
    // The last case left tab 5 open, so this switches tabs on an open screen.
    shop->ShowPanel(2);
    EXPECT_EQ(Played("appearSfx"), appear);
    // Cleared so that the message found below can come from the call with 6 alone.
    ClearLog();
    shop->ShowPanel(6);
    EXPECT_TRUE(Active(ui.furniturePanel));
    EXPECT_TRUE(Active(ui.mainPanel));
    EXPECT_TRUE(LogContains("no tab 6"));
}

TEST_F(ShopCartTest, TheFirstShopIsTheShopUntilItIsDestroyed) {
    StartShop(0);
    engine::GameObject* second = engine::GameObject::Create("SecondShop");
    second->AddComponent<QV_Shop>();
    EXPECT_EQ(QV_Shop::Instance(), shop);
    engine::Destroy(&shop->GetGameObject());
    StepFrames(1);
    // The second shop is not promoted when the first goes, so callers must expect null here.
    EXPECT_EQ(QV_Shop::Instance(), nullptr);
}

}  // namespace
