#pragma once
// The store for deliveries: a prepared save (objective, pending lines, the delivery stamp), no
// customers, products given the pack values a test needs, and readers of the countdown, the
// cartons lying in the store and the stored save.

#include "localization/language_manager.h"
#include "platform/app/date_time.h"
#include "platform/core/engine.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

#include <string>
#include <vector>

namespace testsupport {

class DeliveryTest : public StoreTest {
protected:
    /// The order's own wait in the objective chain: cartons land on the spot itself.
    static constexpr int kWaitForDeliver = 12;
    /// Picking up a delivered carton: cartons land around the spot.
    static constexpr int kAfterDelivery = 13;

    void TearDown() override {
        StoreTest::TearDown();
        // Pack values and licence flags set by a test are run-time fields of the catalogue.
        Catalogue::ResetForTests();
    }

    /// Starts the store from a save prepared in memory.
    QV_Gameplay* Begin(int objectiveIndex, std::vector<DeliveryData> pending = {}, std::string stamp = {}) {
        SaveData& save = SaveData::Instance();
        save.gameValues.objectiveIndex = objectiveIndex;
        save.gameValues.tutorialCount = 10;
        save.deliveryData = std::move(pending);
        save.gameValues.offlineTime = std::move(stamp);
        GameManager::Instance().Initialized = true;
        return Started();
    }
    /// Starts the store from what is stored (after a restart).
    QV_Gameplay* Started() {
        gameplay = StartStore();
        if (gameplay) gameplay->CancelInvoke(&QV_Gameplay::SpawnCustomer);
        return gameplay;
    }
    /// Ends the run and starts the store again from the stored save.
    QV_Gameplay* Restart() {
        RestartGame();
        return Started();
    }

    /// Gives a product a pack value of unitPrice × packCount.
    static QV_ItemData& Priced(int itemID, float unitPrice, int packCount) {
        QV_ItemData& item = *Catalogue::Instance().GetItem(itemID);
        item.unitPrice = unitPrice;
        item.packCount = packCount;
        return item;
    }
    static Delivery Line(int itemID, int packs) {
        QV_ItemData* item = Catalogue::Instance().GetItem(itemID);
        return Delivery{item, Catalogue::IsFurnitureID(itemID), packs};
    }

    /// The stamp of a moment `secondsAgo` before the wall clock's now.
    std::string StampAgo(double secondsAgo) {
        return engine::ToRoundTripString(WallClock().Now().AddSeconds(-secondsAgo));
    }

    /// The countdown as shown: the translated heading, a blank, then minutes:seconds.
    static std::string Countdown(const std::string& time) {
        return TranslatedOrEmpty("Key_Next_Delivery") + " " + time;
    }
    bool TimerShown() const {
        const engine::Transform* row = gameplay->uiElements.deliveryTime->GetTransform().Parent();
        return row->Parent()->GetGameObject().ActiveSelf();
    }
    bool BarShown() const { return gameplay->uiElements.deliveryBar->ActiveSelf(); }
    std::string BarText() const { return std::string(gameplay->uiElements.deliveryInfo->text); }

    /// The cartons lying in the store (being removed or not), oldest first.
    static std::vector<QV_DeliveryBox*> Cartons(int itemID = 0) {
        std::vector<QV_DeliveryBox*> found;
        for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
            if (itemID == 0 || box->itemID == itemID) found.push_back(box);
        return found;
    }
    /// Runs until `count` cartons of that item lie in the store (at most `seconds`).
    bool UntilCartons(int itemID, std::size_t count, double seconds = 10) {
        return StepUntil([&] { return Cartons(itemID).size() >= count; }, seconds);
    }
    /// Packs still pending in the stored save, all lines together.
    static int StoredPacks() {
        int packs = 0;
        for (const DeliveryData& line : StoredSave().deliveryData) packs += line.itemPacks;
        return packs;
    }

    QV_Gameplay* gameplay = nullptr;
};

}  // namespace testsupport
