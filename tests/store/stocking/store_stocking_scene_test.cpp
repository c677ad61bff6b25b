/*
 * Plays the stocking of a shelf in the real store scene: a carton is carried to a block, products
 * are placed on it, and the block, the carton, the prompt and the stored save are compared.
 * Placing moves a product between the two lists and saves both records at once, while the visible
 * flight to the shelf point ends later. Tests that need a stocked block fill it directly through
 * Stock instead of carrying cartons. The middle block of the large shelf is used throughout, and
 * its saved counterpart is slot 2 of the first container record.
 */
#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"

namespace {

// The two cereals share a storage kind but differ in product, which separates the refusal for
// another product from the one for wrong storage.
constexpr int kCereal = 1;       // large shelf, packs of 8
constexpr int kCarrots = 2;      // vegetable rack
constexpr int kOtherCereal = 8;  // large shelf, packs of 6
constexpr int kShelfLarge = 2;

class StoreStockingTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Begin();
    }
    // Kept apart from SetUp so that a test can call it again after RestartGame; the pointers below
    // belong to one run of the store and must be looked up afresh.
    void Begin() {
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        shelf = Piece(kShelfLarge);
        ASSERT_NE(shelf, nullptr);
        block = shelf->blocksList[2].Get();
    }
    // Picks up an open carton of that product and aims at the large shelf's middle block.
    QV_DeliveryBox* CarryOpenCartonToTheShelf(int itemID) {
        // The carton is dropped open and given 20 frames to come to rest before it is aimed at.
        // The tap picks it up, and 0.6 seconds let it reach the hands before the aim moves to the
        // shelf.
        QV_DeliveryBox* box = DropCarton(itemID, {0, 0, 7}, true);
        StepFrames(20);
        AimAtObject(box->GetGameObject(), 1.6f);
        TapAim();
        StepSeconds(0.6);
        AimAtBlock();
        return box;
    }
    void AimAtBlock() { AimAtObject(block->GetGameObject(), 1.5f); }
    void TapPlace() { TapButton(*gameplay->uiElements.placeBtn); }
    std::string Prompt() const { return std::string(gameplay->uiElements.instructionTxt->text); }
    bool PromptShown() const { return gameplay->uiElements.instructionBar->ActiveSelf(); }
    static ContainerSlot StoredSlot() { return StoredSave().containerData[0].slotsList[2]; }
    static int StoredCount(const QV_DeliveryBox& box) {
        for (const DeliverBoxData& r : StoredSave().deliverBoxData)
            if (r.boxID == box.boxID) return r.itemsCount;
        // A missing record gives -1, which keeps it distinct from the 0 stored for an emptied
        // carton.
        return -1;
    }
    // Stocks `count` products of that kind on the block straight away, as a restored save would.
    void Stock(int itemID, int count) {
        const QV_ItemData* product = Catalogue::Instance().GetItem(itemID);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy = engine::Instantiate(product->itemPrefab);
            // The points are laid out once, from the first copy, before a product is added. Doing
            // it per copy would rebuild points that already carry products.
            if (i == 0) block->SetPoints(copy->GetComponentInChildren<engine::MeshRenderer>(), 0);
            block->SetItemID(itemID);
            block->AddItem(copy->GetComponent<QV_Item>());
            // The list has just grown, so its size minus one is this product's point: the third
            // product goes under itemPoints[2]. The index is unchecked, so count must not exceed
            // what the block lays out.
            copy->GetTransform().SetParent(block->itemPoints[block->ItemList().size() - 1].Get(), false);
        }
        block->SetPriceTag();
    }
    QV_Gameplay* gameplay = nullptr;
    QV_ItemsContainer* shelf = nullptr;
    QV_ShelfBlock* block = nullptr;
};

TEST_F(StoreStockingTest, APlacedProductFliesOntoTheBlocksNextPointAndBothRecordsAreSaved) {
    QV_DeliveryBox* box = CarryOpenCartonToTheShelf(kCereal);
    ASSERT_EQ(gameplay->shelfBlock.Get(), block);
    ASSERT_TRUE(gameplay->uiElements.placeBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(Prompt(), TranslatedOrEmpty("Key_Place_On_Shelf"));
    // Products leave the carton from the back of its list, so the last one goes first and its
    // neighbour second. Both are fetched before the taps, which shorten the list.
    QV_Item* first = box->ItemList().back().Get();
    QV_Item* second = box->ItemList()[box->ItemList().size() - 2].Get();
    TapPlace();
    // A quick second tap goes to the next point while the first product is still in the air.
    TapPlace();
    // Lists, counts and the save already show both products here, although neither has landed: 2
    // on the block and 8 - 2 = 6 in the carton.
    ASSERT_EQ(block->ItemList().size(), 2u);
    EXPECT_EQ(block->ItemID(), kCereal);
    EXPECT_EQ(box->ItemCount(), 6);
    EXPECT_EQ(StoredSlot().itemsCount, 2);
    EXPECT_EQ(StoredSlot().itemID, kCereal);
    EXPECT_EQ(StoredCount(*box), 6);
    // The product becomes a child of its point on landing, so the parent tells whether the flight
    // is over.
    EXPECT_NE(first->GetTransform().Parent(), block->itemPoints[0].Get());
    StepSeconds(0.4);
    EXPECT_EQ(first->GetTransform().Parent(), block->itemPoints[0].Get());
    EXPECT_EQ(second->GetTransform().Parent(), block->itemPoints[1].Get());
    EXPECT_NEAR(glm::length(second->GetTransform().LocalPosition()), 0, 1e-5f);
    const QV_PriceTag* tag = block->priceTag.Get();
    EXPECT_TRUE(tag->GetGameObject().ActiveSelf());
    EXPECT_EQ(std::string(tag->sellPrice->text),
              TextFormat::Of("${0:0.00}", Catalogue::Instance().GetItem(kCereal)->sellingPrice));
}

TEST_F(StoreStockingTest, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        const char* name;
        int carton;
        int stocked;       // product already on the block (0: none)
        float blockWidth;  // 0 keeps the block's own
        bool emptyCarton;
        const char* key;  // "" for a hidden prompt
        glm::vec4 colour;
    };
    const glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1};
    // The first two rows break several rules at once to prove the order of the checks. Carrots in
    // an empty carton, aimed at a block with cereal, must report the storage kind; an empty carton
    // of the right kind must stay silent instead of naming the other product.
    for (const Case c : {Case{"wrong storage", kCarrots, kOtherCereal, 0, true, "Key_Place_On_Rack", white},
                         Case{"empty carton", kCereal, kOtherCereal, 0, true, "", white},
                         Case{"another product", kCereal, kOtherCereal, 0, false, "Key_Place_Same", red},
                         Case{"block full", kCereal, kCereal, 0.3f, false, "Key_Rack_Full", red}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        Begin();
        // The width must be set before stocking, because the points are computed from it. Narrowed
        // to 0.3, the block is full with the four products stocked next.
        if (c.blockWidth > 0) block->slotWidth = c.blockWidth;
        Stock(c.stocked, c.blockWidth > 0 ? 4 : 1);
        QV_DeliveryBox* box = CarryOpenCartonToTheShelf(c.carton);
        if (c.emptyCarton) {
            for (const auto& item : box->ItemList()) engine::Destroy(&item->GetGameObject());
            // The list and the count are held separately, so both are reset to make the carton
            // properly empty.
            box->ItemList().clear();
            box->SetItemCount(0);
        }
        const std::size_t onBlock = block->ItemList().size();
        const int inCarton = box->ItemCount();
        // Comparing the whole stored text, and not single fields, shows that a refusal writes no
        // change anywhere in the save.
        const std::string stored = engine::StoredSettings::Shared().GetString("SaveGame");
        // Called directly because the place button is hidden in the empty carton case and could
        // not be tapped.
        gameplay->PlaceItem();
        EXPECT_EQ(block->ItemList().size(), onBlock);
        EXPECT_EQ(box->ItemCount(), inCarton);
        EXPECT_EQ(engine::StoredSettings::Shared().GetString("SaveGame"), stored);
        if (*c.key) {
            EXPECT_TRUE(PromptShown());
            EXPECT_EQ(Prompt(), TranslatedOrEmpty(c.key));
            EXPECT_EQ(gameplay->uiElements.instructionTxt->color, c.colour);
        } else {
            EXPECT_FALSE(PromptShown());
            EXPECT_FALSE(gameplay->uiElements.placeBtn->GetGameObject().ActiveSelf());
        }
    }
}

TEST_F(StoreStockingTest, TheLastProductEmptiesTheCartonAndDropsTheAim) {
    QV_DeliveryBox* box = CarryOpenCartonToTheShelf(kCereal);
    // Eight placements match the pack size, so the last one takes the count to 0 and releases the
    // aimed block.
    for (int i = 0; i < 8; ++i) gameplay->PlaceItem();
    EXPECT_EQ(box->ItemCount(), 0);
    EXPECT_EQ(block->ItemList().size(), 8u);
    EXPECT_FALSE(gameplay->shelfBlock);
    EXPECT_FALSE(gameplay->uiElements.placeBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(StoredSlot().itemsCount, 8);
    EXPECT_EQ(StoredCount(*box), 0);
    // The carton is still carried, empty: aiming at the block again shows nothing to place.
    AimAtNothing();
    AimAtBlock();
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(gameplay->uiElements.placeBtn->GetGameObject().ActiveSelf());
}

TEST_F(StoreStockingTest, AnEmptiedBlockForgetsItsProductAndTakesAnotherKeepingWhatACustomerHolds) {
    Stock(kCereal, 2);
    // A customer takes both; one is still in their hands, under its point.
    QV_Item* held = block->ItemList().back().Get();
    // Position and pointer are taken before the list is cleared, since afterwards the block no
    // longer knows the product.
    const glm::vec3 heldAt = held->GetTransform().Position();
    block->ItemList().clear();
    block->OnStateChange();
    EXPECT_EQ(block->ItemID(), 0);
    EXPECT_FALSE(block->priceTag->GetGameObject().ActiveSelf());
    EXPECT_EQ(StoredSlot().itemsCount, 0);
    EXPECT_EQ(StoredSlot().itemID, 0);

    const engine::Ref<QV_Item> heldRef(held);
    // Another product makes the block lay out its points again while the held one still hangs
    // under an old point. The reference is checked before the raw pointer is used, because a
    // destroyed product would leave that pointer dangling.
    CarryOpenCartonToTheShelf(kOtherCereal);
    gameplay->PlaceItem();
    StepFrames(2);
    EXPECT_EQ(block->ItemID(), kOtherCereal);
    ASSERT_TRUE(heldRef.IsAlive());
    EXPECT_NEAR(glm::distance(held->GetTransform().Position(), heldAt), 0, 1e-4f);
}

TEST_F(StoreStockingTest, ASavedPriceRefreshesTheTagsOfEveryStockedBlock) {
    Stock(kCereal, 3);
    QV_ItemData* cereal = Catalogue::Instance().GetItem(kCereal);
    // The price is written straight to the shared catalogue entry and the event raised by hand, so
    // the test covers how the tags react without the price controls.
    cereal->sellingPrice = 7.25f;
    gameplay->onPriceChange.Invoke();
    EXPECT_EQ(std::string(block->priceTag->sellPrice->text), "$7.25");
    EXPECT_FLOAT_EQ(block->SellingPrice(), 7.25f);
}

}  // namespace
