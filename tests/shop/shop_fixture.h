#pragma once
// The store scene with its computer: the save set up in memory, the store started, the computer
// opened on a tab so the rows there have had their first frame, and the catalogue's run-time
// values (prices, ownership, unlocks) put back after each test.

#include "support/store_driver.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/save_data.h"
#include "state/section_data.h"
#include "store/controller/gameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

/// Where the banner at the bottom of the screen is: the shown one, else where one would show.
inline engine::ScreenRect BannerRect() {
    engine::SimulatedAdMediation::ViewState banner;
    banner.format = engine::AdFormat::Banner;
    banner.position = engine::AdViewPosition::BottomCenter;
    banner.width = 325;
    for (const auto& [unit, view] : engine::Services::SimulatedAds().Views())
        if (view.format == engine::AdFormat::Banner) banner = view;
    return engine::AdViews::RectOf(banner);
}

class ShopTest : public StoreTest {
protected:
    static constexpr int kCereal = 1;    // licence No_0, first product row
    static constexpr int kCarrots = 2;   // licence No_1
    static constexpr int kPotatoes = 4;  // licence No_0
    static constexpr int kRack = 80;     // the vegetable rack

    void SetUp() override {
        StoreTest::SetUp();
        const Catalogue& catalogue = Catalogue::Instance();
        for (const QV_ItemData* item : catalogue.Products()) items_.push_back(*item);
        for (const QV_ItemData* item : catalogue.Furniture()) items_.push_back(*item);
        for (const QV_LicenseData* license : catalogue.Licenses()) licenses_.push_back(*license);
        for (const QV_SectionData* section : catalogue.Sections()) sections_.push_back(*section);
    }
    void TearDown() override {
        RestoreCatalogue();
        StoreTest::TearDown();
    }
    /// The catalogue back at its authored values (the shop copies ownership into it).
    void RestoreCatalogue() const {
        const Catalogue& catalogue = Catalogue::Instance();
        for (const QV_ItemData& item : items_) *catalogue.GetItem(item.itemID) = item;
        for (std::size_t i = 0; i < licenses_.size(); ++i) *catalogue.Licenses()[i] = licenses_[i];
        for (std::size_t i = 0; i < sections_.size(); ++i) *catalogue.Sections()[i] = sections_[i];
    }
    /// Another run of the game, with the catalogue as authored.
    void RestartRun() {
        RestartGame();
        RestoreCatalogue();
    }

    /// Starts the store from the save as it is in memory (taken as loaded), then shows the
    /// computer's tab so its rows start (once they have popped in). The objective chain is done
    /// unless a test sets it.
    void StartShop(int tab = 1) {
        GameManager::Instance().Initialized = true;
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
        shop = QV_Shop::Instance();
        ASSERT_NE(shop, nullptr);
        if (tab > 0) shop->ShowPanel(tab);
        StepFrames(1);
        WaitForEntrances();
    }
    /// A new game's save that owns licence 0, with the objective chain done.
    static SaveData& OwningFirstLicense() {
        SaveData& save = SaveData::Instance();
        save.storeData.licensePurchased = {true};
        save.gameValues.objectiveIndex = 100;
        return save;
    }
    static QV_ItemData& Item(int itemID) { return *Catalogue::Instance().GetItem(itemID); }
    /// The product row of that product.
    QV_ItemSlot& ProductRow(int itemID) const {
        for (const engine::Ref<QV_ItemSlot>& row : shop->itemList)
            if (row && row->itemData && row->itemData->itemID == itemID) return *row;
        ADD_FAILURE() << "no product row " << itemID;
        return *shop->itemList.front();
    }
    static QV_FurnitureSlot& FurnitureRow(int itemID) {
        for (QV_FurnitureSlot* row : engine::FindObjectsOfType<QV_FurnitureSlot>(true))
            if (row->itemData && row->itemData->itemID == itemID) return *row;
        ADD_FAILURE() << "no furniture row " << itemID;
        return *engine::FindObjectsOfType<QV_FurnitureSlot>(true).front();
    }
    /// The row's pack count chosen from `packs` once the row has popped in, then added to the cart.
    void Order(QV_OrderSlot& row, int packs) {
        WaitForEntrances();
        while (row.TotalItems() < packs) row.addBtn->Press();
        while (row.TotalItems() > packs) row.cutBtn->Press();
        row.cartBtn->Press();
    }
    static std::string Shown(const engine::Ref<engine::Text>& text) {
        return text ? std::string(text->text) : std::string("<no text>");
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    template <class T>
    static bool Active(const engine::Ref<T>& element) {
        return element && element->GetGameObject().ActiveSelf();
    }
    bool StatusShown() const { return Active(shop->uiElements.statusBar); }
    std::string Status() const { return Shown(shop->uiElements.statusText); }
    /// How many times the clip was played since the test began.
    static int Played(std::string_view clip) {
        const auto& played = engine::Ctx().Module<engine::AudioSystem>().Silent()->Played();
        return static_cast<int>(std::count_if(
            played.begin(), played.end(), [clip](const auto& record) { return record.clipName == clip; }));
    }

    QV_Gameplay* gameplay = nullptr;
    QV_Shop* shop = nullptr;

private:
    std::vector<QV_ItemData> items_;
    std::vector<QV_LicenseData> licenses_;
    std::vector<QV_SectionData> sections_;
};

}  // namespace testsupport
