/*
 * Drives the price panel in a running store, from a shelf block's tag through the slider to the
 * saved price. SetItemPrice opens the panel on a tag, slider changes refresh the texts and the
 * energy cost, and SaveItemPrice either stores the price or leaves the panel open when energy is
 * short. The tests read the same result in several places: the product asset, the stored save, the
 * tags and the panel texts. Prices and energy live on shared assets and the save, so the fixture
 * sets both up before the store starts and puts the assets back afterwards.
 */
#include "localization/language_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"

#include <algorithm>

namespace {

constexpr int kCereal = 1;  // unit price 3.20
constexpr int kOil = 8;     // unit price 3.40
constexpr int kShelfLarge = 2;

// A store whose large shelf holds oil on its lowest block, cereal on the next two and nothing
// on the top one. The product assets live for the whole run: what a test changes goes back.
class StorePricingTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        cereal = Catalogue::Instance().GetItem(kCereal);
        oil = Catalogue::Instance().GetItem(kOil);
        // Full copies, taken before the unit prices below are overwritten; taken later, they would
        // carry the test values into the next test.
        authored = {*cereal, *oil};
        // The unit prices these tests count from, whatever the catalogue's are.
        cereal->unitPrice = 3.2f;
        oil->unitPrice = 3.4f;
    }
    void TearDown() override {
        *cereal = authored[0];
        *oil = authored[1];
        // The base teardown comes last, after the products have their authored values back.
        StoreTest::TearDown();
    }
    // The save must be filled before StartStore, which builds the shelf from it. The return type
    // is void because the ASSERT macros need it, and a failed one leaves only this helper, not the
    // calling test.
    void Start(int objectiveIndex = 0, int energy = 100) {
        SaveData& save = SaveData::Instance();
        save.gameValues.objectiveIndex = objectiveIndex;
        save.GameEnergy = energy;
        ItemContainerData shelf;
        shelf.containerID = 1;
        shelf.containerType = kShelfLarge;
        shelf._Position = {-3.5f, 0, 9};
        shelf._Rotation = {0, 90, 0};
        // Entries run in block order from the lowest, and the second number of each is the product
        // id, so Block(0) is oil while Block(1) and Block(2) are cereal.
        shelf.slotsList = {{2, kOil}, {3, kCereal}, {4, kCereal}, {0, 0}};
        save.containerData = {shelf};
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        ASSERT_NE(Piece(kShelfLarge), nullptr);
    }
    // Looks the shelf up on each call and needs Start to have succeeded; the index must lie within
    // the shelf's blocks.
    QV_ShelfBlock& Block(int index) const {
        return *Piece(kShelfLarge)->blocksList[static_cast<std::size_t>(index)];
    }
    QV_PriceTag& Tag(int index) const { return *Block(index).priceTag; }
    std::string TagText(int index) const { return std::string(Tag(index).sellPrice->text); }
    engine::Slider& Slider() const { return *gameplay->uiElements.priceSlider; }
    std::string Shown(const engine::Ref<engine::Text>& text) const { return std::string(text->text); }
    bool PanelOpen() const { return gameplay->uiElements.itemPricePanel->ActiveSelf(); }
    // The badge is the parent object of the energy text, so the text can keep its "0" while the
    // badge is hidden.
    bool BadgeShown() const {
        return gameplay->uiElements.priceEnergy->GetTransform().Parent()->GetGameObject().ActiveSelf();
    }
    void TapNamed(std::string_view name) { TapButton(*Object(name)->GetComponent<engine::Button>()); }
    // The save must hold a record for itemID, since the search result is dereferenced directly.
    // The reference points into the save passed in: a temporary save lasts just long enough to
    // read one field in the same expression.
    static const ItemData& StoredPrice(const SaveData& save, int itemID) {
        return *std::find_if(save.itemData.begin(), save.itemData.end(),
                             [itemID](const ItemData& p) { return p.itemID == itemID; });
    }

    QV_Gameplay* gameplay = nullptr;
    QV_ItemData* cereal = nullptr;
    QV_ItemData* oil = nullptr;
    // Index 0 is the cereal, index 1 the oil; TearDown relies on that order.
    std::vector<QV_ItemData> authored;
};

TEST_F(StorePricingTest, ThePanelShowsTheEnergyOfThePriceAsShownOnItsBadge) {
    Start();
    struct Case {
        float unit, best, price;
        const char* shown;
        int energy;
    };
    // With unit 1.10 and best price 1.76 the base is 1.10, so 3.30 lies two whole units above it
    // and costs 4. A unit price of zero leaves the slider no room above its minimum, so 3.00 ends
    // up as $0.01.
    for (const Case& c : {Case{1.00f, 1.60f, 1.99f, "$1.99", 0}, Case{1.00f, 1.60f, 1.996f, "$2.00", 2},
                          Case{1.10f, 1.76f, 3.30f, "$3.30", 4}, Case{0.00f, 1.60f, 3.00f, "$0.01", 0}}) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " best " << c.best << " price " << c.price);
        cereal->unitPrice = c.unit;
        cereal->maxPrice = c.best;
        // Opened again for every case, after the asset has changed, so that the panel works from
        // the new unit and best prices.
        gameplay->SetItemPrice(Tag(1));
        Slider().SetValue(c.price);
        EXPECT_EQ(Shown(gameplay->uiElements.currentPrice), c.shown);
        EXPECT_EQ(gameplay->energyVal, c.energy);
        EXPECT_EQ(Shown(gameplay->uiElements.priceEnergy), std::to_string(c.energy));
        EXPECT_EQ(BadgeShown(), c.energy > 0);
    }
}

TEST_F(StorePricingTest, SavingStoresThePriceTakesTheEnergyAndRefreshesEveryTagOfTheProduct) {
    Start(4);
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::SetPrice);
    AimAtObject(Block(2).GetGameObject(), 1.5f);
    ASSERT_TRUE(gameplay->uiElements.setPriceBtn->GetGameObject().ActiveSelf());
    TapButton(*gameplay->uiElements.setPriceBtn);
    ASSERT_TRUE(PanelOpen());
    EXPECT_FALSE(gameplay->castRay);
    // Opening the panel already completes the SetPrice objective, moving the index from 4 to 5;
    // saving moves it on to 6.
    EXPECT_EQ(StoredSave().gameValues.objectiveIndex, 5);
    const GameplayUI& ui = gameplay->uiElements;
    EXPECT_EQ(Shown(ui.itemName), cereal->productName);
    EXPECT_EQ(ui.itemImg->sprite, cereal->itemSprite);
    EXPECT_EQ(Shown(ui.itemPrice), "$3.20");
    // The market price is 1.6 times the unit price: 3.20 * 1.6 = 5.12.
    EXPECT_EQ(Shown(ui.marketPrice), "$5.12");
    EXPECT_EQ(Shown(ui.currentPrice), "$3.20");
    EXPECT_EQ(Shown(ui.itemProfit), "$0.00");
    EXPECT_FALSE(BadgeShown());
    // The slider reaches four times the unit price, 4 * 3.20.
    EXPECT_FLOAT_EQ(Slider().MaxValue(), 12.8f);

    // 7.00 is one whole unit price above the base 3.20: 2 energy. The drag stops between cents.
    Slider().SetValue(6.996f);
    EXPECT_EQ(Shown(ui.currentPrice), "$7.00");
    EXPECT_EQ(Shown(ui.itemProfit), "$3.80");
    EXPECT_TRUE(BadgeShown());
    TapNamed("PriceConfirmBtn");
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(gameplay->castRay);
    // The price as shown is stored, not the raw slider value 6.996; otherwise the tag and the
    // charge could disagree.
    EXPECT_FLOAT_EQ(cereal->sellingPrice, 7.0f);
    EXPECT_FLOAT_EQ(cereal->maxPrice, 7.0f);
    SaveData stored = StoredSave();
    EXPECT_FLOAT_EQ(StoredPrice(stored, kCereal).sellingPrice, 7.0f);
    EXPECT_FLOAT_EQ(StoredPrice(stored, kCereal).maxPrice, 7.0f);
    EXPECT_EQ(stored.GameEnergy, 98);
    EXPECT_EQ(stored.gameValues.objectiveIndex, 6);
    EXPECT_EQ(Shown(ui.gameEnergy), "98");
    // The panel was opened from block 2 alone, yet block 1 holds the same product and must follow;
    // the oil tag keeps its own price.
    EXPECT_EQ(TagText(1), "$7.00");
    EXPECT_EQ(TagText(2), "$7.00");
    EXPECT_EQ(TagText(0), "$3.40");

    // Back at the saved price nothing is owed; lowering is free and the best price stays.
    StepFrames(2);
    TapButton(*gameplay->uiElements.setPriceBtn);
    ASSERT_TRUE(PanelOpen());
    // The best price is now 7.00, which gives a base of 6.40; 7.00 is only 0.60 above that, less
    // than one unit price of 3.20, so the cost is 0.
    EXPECT_EQ(gameplay->energyVal, 0);
    EXPECT_FALSE(BadgeShown());
    Slider().SetValue(4.0f);
    gameplay->SaveItemPrice();
    stored = StoredSave();
    EXPECT_FLOAT_EQ(StoredPrice(stored, kCereal).sellingPrice, 4.0f);
    EXPECT_FLOAT_EQ(StoredPrice(stored, kCereal).maxPrice, 7.0f);
    EXPECT_FLOAT_EQ(cereal->maxPrice, 7.0f);
    EXPECT_EQ(stored.GameEnergy, 98);
    EXPECT_EQ(TagText(1), "$4.00");
}

TEST_F(StorePricingTest, ShortOfEnergyNothingIsStoredThePanelStaysOpenAndTheObjectiveStillCounts) {
    Start(5, 1);
    ASSERT_EQ(gameplay->CurrentObjective(), ObjectiveType::UseSlider);
    gameplay->SetItemPrice(Tag(1));
    Slider().SetValue(7.0f);
    ASSERT_EQ(gameplay->energyVal, 2);
    gameplay->SaveItemPrice();
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(gameplay->castRay);
    EXPECT_TRUE(gameplay->uiElements.instructionBar->ActiveSelf());
    EXPECT_EQ(Shown(gameplay->uiElements.instructionTxt), TranslatedOrEmpty("Key_No_Energy"));
    EXPECT_EQ(gameplay->uiElements.instructionTxt->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(cereal->sellingPrice, 3.2f);
    const SaveData stored = StoredSave();
    EXPECT_FLOAT_EQ(StoredPrice(stored, kCereal).sellingPrice, 3.2f);
    EXPECT_EQ(stored.GameEnergy, 1);
    // The objective moves from 5 to 6 although the price was refused, so a player without energy
    // does not get stuck on this step.
    EXPECT_EQ(stored.gameValues.objectiveIndex, 6);
    EXPECT_EQ(TagText(1), "$3.20");

    // A lower price the player can pay goes through.
    Slider().SetValue(6.0f);
    // 6.00 is 2.80 above the base 3.20, short of a whole unit price, so it costs no energy and the
    // single point left is enough.
    gameplay->SaveItemPrice();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FLOAT_EQ(StoredPrice(StoredSave(), kCereal).sellingPrice, 6.0f);
}

TEST_F(StorePricingTest, OpeningAnotherBlockAtTheSameValueShowsThatBlocksTextsAndCost) {
    Start();
    oil->sellingPrice = 6.8f;
    oil->maxPrice = 6.8f;
    gameplay->SetItemPrice(Tag(1));
    Slider().SetValue(6.8f);
    ASSERT_EQ(gameplay->energyVal, 2);
    // The slider already stands at 6.80, so its value does not change here. A panel refreshed only
    // by slider changes would keep the cereal's profit of $3.60 and cost of 2.
    gameplay->SetItemPrice(Tag(0));
    EXPECT_EQ(Shown(gameplay->uiElements.itemProfit), "$3.40");
    // Oil's best price of 6.80 is exactly two unit prices of 3.40, so it is its own base and
    // nothing is owed.
    EXPECT_EQ(gameplay->energyVal, 0);
    EXPECT_FALSE(BadgeShown());
    gameplay->SaveItemPrice();
    EXPECT_EQ(StoredSave().GameEnergy, 100);
    EXPECT_FLOAT_EQ(cereal->sellingPrice, 3.2f);
}

TEST_F(StorePricingTest, TheStepButtonsMoveTheShownPriceOneCentAndStopAtTheBounds) {
    Start();
    gameplay->SetItemPrice(Tag(1));
    struct Case {
        float from;
        const char* button;
        int taps;
        float value;
        const char* shown;
    };
    // A step starts from the shown cents: 1.996 shows as $2.00, so one tap up gives 2.01 and not
    // 2.006. The second tap in the first two cases pushes against a bound.
    for (const Case& c :
         {Case{0.02f, "PriceMinusBtn", 2, 0.01f, "$0.01"}, Case{12.79f, "PricePlusBtn", 2, 12.8f, "$12.80"},
          Case{1.996f, "PricePlusBtn", 1, 2.01f, "$2.01"}, Case{3.30f, "PriceMinusBtn", 1, 3.29f, "$3.29"}}) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.button);
        Slider().SetValue(c.from);
        for (int i = 0; i < c.taps; ++i) TapNamed(c.button);
        // Compared exactly, not within a tolerance, so a step must land on the very float of the
        // expected price and leave no drift behind.
        EXPECT_EQ(Slider().Value(), c.value);
        EXPECT_EQ(Shown(gameplay->uiElements.currentPrice), c.shown);
    }
    EXPECT_FLOAT_EQ(Slider().MinValue(), 0.01f);
}

}  // namespace
