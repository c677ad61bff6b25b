/*
 * Starts the store from new or prepared saves and compares the spawned furniture, stock, cartons
 * and prices with what is stored. StartFrom fills the save in memory before the scene loads;
 * StoredSave reads back what was written, so a test sees both sides of the round trip. Tests that
 * span a restart run the same checks twice, first on the created state and then on the reloaded
 * one. Cartons save themselves with a delay, which is why several tests step 2.5 seconds before
 * reading the save.
 */
#include "content/store_scene_parts.h"
#include "localization/text_format.h"
#include "platform/core/engine.h"
#include "platform/navigation/navigation_rebuild.h"
#include "platform/ui/text.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/product_mesh.h"
#include "store/stocking/shelf_block.h"
#include "support/store_driver.h"

namespace {

// These numbers are written into saves as containerType, so they must keep matching the kinds the
// store spawns.
constexpr int kVegetableRack = 1;
constexpr int kShelfLarge = 2;
constexpr int kFridge = 3;

class StoreWorldTest : public testsupport::StoreTest {
protected:
    // Starts the store from a save prepared in memory, as if it had just been loaded.
    QV_Gameplay* StartFrom(const std::function<void(SaveData&)>& prepare) {
        prepare(SaveData::Instance());
        // Tells the store that a save is already loaded, so it starts from the prepared data.
        GameManager::Instance().Initialized = true;
        return StartStore();
    }
    static ItemContainerData Record(int id, int type, glm::vec3 position, std::vector<ContainerSlot> slots) {
        ItemContainerData record;
        record.containerID = id;
        record.containerType = type;
        record._Position = position;
        record.slotsList = std::move(slots);
        return record;
    }
    static std::vector<QV_DeliveryBox*> Cartons() { return engine::FindObjectsOfType<QV_DeliveryBox>(); }
};

TEST_F(StoreWorldTest, ANewStoreGetsOneShelfAndOneRackAndKeepsThemAcrossRestarts) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The second run starts from what the first one stored. A count still at two shows that
        // the starting furniture is given once and not at each start.
        if (run > 0) RestartGame();
        QV_Gameplay* gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        const SaveData stored = StoredSave();
        ASSERT_EQ(stored.containerData.size(), 2u);
        EXPECT_EQ(stored.containerData[0].containerID, 1);
        EXPECT_EQ(stored.containerData[0].containerType, kShelfLarge);
        // A record holds one slot for each block of its piece: four on the shelf, two on the rack.
        EXPECT_EQ(stored.containerData[0].slotsList.size(), 4u);
        EXPECT_EQ(stored.containerData[1].containerID, 2);
        EXPECT_EQ(stored.containerData[1].containerType, kVegetableRack);
        EXPECT_EQ(stored.containerData[1].slotsList.size(), 2u);
        EXPECT_TRUE(stored.deliverBoxData.empty());
        ASSERT_EQ(gameplay->itemsContainers.size(), 2u);
        QV_ItemsContainer* shelf = Piece(kShelfLarge);
        ASSERT_NE(shelf, nullptr);
        EXPECT_EQ(shelf->_ID, 1);
        EXPECT_NEAR(glm::distance(shelf->GetTransform().Position(), gameplay->shelfPoint->Position()), 0,
                    1e-4f);
        EXPECT_NEAR(
            glm::distance(Piece(kVegetableRack)->GetTransform().Position(), gameplay->rackPoint->Position()),
            0, 1e-4f);
        for (const auto& block : shelf->blocksList) EXPECT_FALSE(block->HasItems());
        EXPECT_TRUE(Cartons().empty());
        // New furniture changes where people can walk, so at least one rebuild of the navigation
        // data must have been asked for.
        EXPECT_GE(engine::NavigationRebuild::RequestCount(), 1);
        // The top bar shows the saved money, not its authored text.
        EXPECT_EQ(std::string(gameplay->uiElements.gameCurrency->text), "$ 20.00");
    }
}

TEST_F(StoreWorldTest, ASavedPieceIsSpawnedAloneAndAPieceOfAnUnknownKindIsSkippedAndKept) {
    QV_Gameplay* gameplay = StartFrom([](SaveData& save) {
        // Type 0 matches no furniture, so that record is logged and skipped but stays in the save.
        // Having records at all also keeps the starting shelf and rack away, which leaves the
        // fridge alone.
        save.containerData = {Record(1, kFridge, {2, 0, 12}, {}), Record(2, 0, {-2, 0, 12}, {})};
    });
    ASSERT_EQ(gameplay->itemsContainers.size(), 1u);
    EXPECT_EQ(gameplay->itemsContainers[0]->shelfType, ShelfType::Fridge);
    EXPECT_EQ(gameplay->itemsContainers[0]->_ID, 1);
    EXPECT_EQ(SaveData::Instance().containerData.size(), 2u);
    EXPECT_TRUE(LogContains("furniture record 2"));
}

TEST_F(StoreWorldTest, StoredPricesStayWithTheirProductsAndMissingOnesGetDefaults) {
    const std::vector<QV_ItemData*>& products = Catalogue::Instance().Products();
    // Ten products get stored prices, so at least two remain to exercise the defaults.
    ASSERT_GE(products.size(), 12u);
    StartFrom([&](SaveData& save) {
        // Ten stored prices in reverse catalogue order, and one of a product no longer sold.
        for (int i = 9; i >= 0; --i)
            save.itemData.push_back(
                ItemData{products[static_cast<std::size_t>(i)]->itemID, 10.0f + i, 20.0f + i});
        save.itemData.push_back(ItemData{77, 1, 2});
    });
    const SaveData stored = StoredSave();
    // The ten stored records and the one for product 77 are kept, and the products without a
    // record gain one: with 12 products that is 10 + 1 + 2 = 13.
    EXPECT_EQ(stored.itemData.size(), products.size() + 1);
    for (std::size_t i = 0; i < products.size(); ++i) {
        SCOPED_TRACE(products[i]->itemID);
        if (i < 10) {
            EXPECT_FLOAT_EQ(products[i]->sellingPrice, 10.0f + static_cast<float>(i));
            EXPECT_FLOAT_EQ(products[i]->maxPrice, 20.0f + static_cast<float>(i));
        } else {
            EXPECT_FLOAT_EQ(products[i]->sellingPrice, products[i]->unitPrice);
            // The default ceiling is 1.6 times the unit price, so a product costing 5 may be
            // priced up to 8.
            EXPECT_FLOAT_EQ(products[i]->maxPrice, products[i]->unitPrice * 4 * 0.4f);
        }
    }
    EXPECT_TRUE(std::any_of(stored.itemData.begin(), stored.itemData.end(),
                            [](const ItemData& p) { return p.itemID == 77; }));
}

TEST_F(StoreWorldTest, ARestoredBlockShowsItsSavedStockUpToWhatFits) {
    const QV_ItemData* cereal = Catalogue::Instance().GetItem(1);
    ASSERT_EQ(cereal->shelfType, ShelfType::Shelf_Large);
    StartFrom([](SaveData& save) {
        // Each slot is a count followed by a product: five that fit, far more than fit, three of a
        // product not in the catalogue, and an empty slot.
        save.containerData = {Record(1, kShelfLarge, {-3.5f, 0, 9}, {{5, 1}, {100000, 1}, {3, 77}, {0, 0}})};
    });
    QV_ItemsContainer* shelf = Piece(kShelfLarge);
    ASSERT_NE(shelf, nullptr);
    QV_ShelfBlock* first = shelf->blocksList[0].Get();
    EXPECT_EQ(first->ItemList().size(), 5u);
    EXPECT_EQ(first->ItemID(), 1);
    // Restored products fill the points in order from the first, the same rule as for products
    // placed by hand.
    for (std::size_t i = 0; i < first->ItemList().size(); ++i)
        EXPECT_EQ(first->ItemList()[i]->GetTransform().Parent(), first->itemPoints[i].Get());
    ASSERT_TRUE(first->priceTag->GetGameObject().ActiveSelf());
    EXPECT_EQ(std::string(first->priceTag->sellPrice->text),
              TextFormat::Of("${0:0.00}", cereal->sellingPrice));
    // Only what the block lays out comes back; a product no longer sold leaves its block empty.
    QV_ShelfBlock* crowded = shelf->blocksList[1].Get();
    EXPECT_FALSE(crowded->itemPoints.empty());
    // The 100000 in the save is cut to the number of points, so an oversized count cannot spawn
    // more than the block can show.
    EXPECT_EQ(crowded->ItemList().size(), crowded->itemPoints.size());
    EXPECT_FALSE(shelf->blocksList[2]->HasItems());
    EXPECT_FALSE(shelf->blocksList[2]->priceTag->GetGameObject().ActiveSelf());
}

TEST_F(StoreWorldTest, ACartonSavedPartlyFullComesBackTheSameAfterItsUpdateAndARestart) {
    const QV_ItemData* cereal = Catalogue::Instance().GetItem(1);
    ASSERT_EQ(cereal->packCount, 8);
    DeliverBoxData record;
    record.boxID = 4;
    record.itemID = 1;
    record.itemsCount = 3;
    record.isOpen = true;
    record._Position = {0, 0, 7};
    StartFrom([&](SaveData& save) { save.deliverBoxData = {record}; });
    // Run 0 checks the carton built from the prepared record, run 1 the one built from what run 0
    // saved.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) {
            RestartGame();
            StartStore();
        }
        std::vector<QV_DeliveryBox*> cartons = Cartons();
        ASSERT_EQ(cartons.size(), 1u);
        QV_DeliveryBox* box = cartons[0];
        EXPECT_EQ(box->boxID, 4);
        EXPECT_TRUE(box->IsOpen());
        EXPECT_EQ(box->ItemCount(), 3);
        ASSERT_EQ(box->ItemList().size(), 3u);
        // Up to three a row: the three left stand on row 0.
        ASSERT_EQ(box->itemPoints.size(), 6u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(box->ItemList()[i]->GetTransform().Parent(), box->itemPoints[i].Get());
        // The fourth point starts the second row and must stay empty with three products left.
        EXPECT_EQ(box->itemPoints[3]->ChildCount(), 0u);
        // Long enough for the carton's delayed update to be written. It must store the three
        // remaining products and not the full pack of eight, and the next run depends on it.
        StepSeconds(2.5);
        const SaveData stored = StoredSave();
        ASSERT_EQ(stored.deliverBoxData.size(), 1u);
        EXPECT_EQ(stored.deliverBoxData[0].itemsCount, 3);
        EXPECT_TRUE(stored.deliverBoxData[0].isOpen);
    }
}

TEST_F(StoreWorldTest, ACartonOfAProductNoLongerSoldComesBackAsAFurnitureCarton) {
    DeliverBoxData record;
    record.boxID = 1;
    // No product has this number, and the record leaves its count unset; the carton must still
    // come back with one item and keep the number.
    record.itemID = 77;
    record._Position = {0, 0, 7};
    StartFrom([&](SaveData& save) { save.deliverBoxData = {record}; });
    std::vector<QV_DeliveryBox*> cartons = Cartons();
    ASSERT_EQ(cartons.size(), 1u);
    EXPECT_EQ(cartons[0]->GetGameObject().Name(), "Box_Furniture");
    EXPECT_EQ(cartons[0]->ItemCount(), 1);
    EXPECT_EQ(cartons[0]->itemID, 77);
}

TEST_F(StoreWorldTest, ANewCartonTakingARemovedCartonsIdentifierIsNotOverwrittenByItsPendingSave) {
    QV_Gameplay* gameplay = StartStore();
    DropCarton(1, {0, 0, 6});
    QV_DeliveryBox* second = DropCarton(1, {1, 0, 6});
    // Identifiers run from 1, so the second carton gets 2, and removing it frees that number for
    // the next.
    ASSERT_EQ(second->boxID, 2);
    // The second carton goes before its delayed update; the next one reuses its identifier.
    gameplay->SaveDeliveryBoxData(*second, true);
    engine::Destroy(&second->GetGameObject());
    StepFrames(1);
    QV_DeliveryBox* third = DropCarton(2, {-1.5f, 0, 6.5f});
    EXPECT_EQ(third->boxID, 2);
    // By now the removed carton's update would have been due. Had it still run under identifier 2,
    // the record would hold product 1 near x = 1 instead of product 2 near x = -1.5.
    StepSeconds(2.5);
    const SaveData stored = StoredSave();
    ASSERT_EQ(stored.deliverBoxData.size(), 2u);
    EXPECT_EQ(stored.deliverBoxData[1].itemID, 2);
    // The carton falls and settles after being dropped, so its saved position is compared loosely.
    EXPECT_NEAR(stored.deliverBoxData[1]._Position.x, -1.5f, 0.2f);
}

TEST_F(StoreWorldTest, EveryProductsCartonHoldsItsPackAndOneBlockOfItsKindHoldsTheCarton) {
    QV_Gameplay* gameplay = StartStore();
    for (const QV_ItemData* product : Catalogue::Instance().Products()) {
        SCOPED_TRACE(product->productName);
        QV_DeliveryBox* box = DropCarton(product->itemID, {0, 0.5f, 6});
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->ItemCount(), product->packCount);
        EXPECT_EQ(box->ItemList().size(), static_cast<std::size_t>(product->packCount));
        // The furniture that suits the product is looked up by storage kind, so a newly added
        // product is covered here without changing the test.
        const QV_ItemData* furniture = gameplay->GetContainer(product->shelfType);
        ASSERT_NE(furniture, nullptr);
        engine::GameObject* piece = engine::Instantiate(furniture->itemPrefab, {0, 0, 14});
        for (const auto& block : piece->GetComponent<QV_ItemsContainer>()->blocksList) {
            // The layout is measured from a real product out of the carton. If a block had fewer
            // points than the pack, a player could not empty one carton onto one block.
            block->SetPoints(FirstMeshRenderer(box->ItemList().back()->GetGameObject()), 0);
            EXPECT_GE(block->itemPoints.size(), static_cast<std::size_t>(product->packCount));
        }
        // The piece and the carton are removed before the next product, so that its own pair finds
        // the same spots free.
        engine::Destroy(piece);
        engine::Destroy(&box->GetGameObject());
        StepFrames(1);
    }
}

}  // namespace
