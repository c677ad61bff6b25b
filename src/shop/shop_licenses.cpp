// Product licences and floor sections: the saved ownership lists grown to the rows, each row's
// state from the save and the level, the product rows' lock, buying, and the rows' labels in
// the current language.

#include "shop/shop.h"

#include "localization/text_format.h"
#include "localization/upper_case.h"
#include "platform/app/log.h"
#include "shop/order_price.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "state/section_data.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/daycycle/daily_stats.h"

#include <cstddef>

namespace {

// Switches the whole game object, not just the component. A reference that resolves to nothing is
// skipped, so a row may leave some of its widgets unset.
template <class T>
void Show(const engine::Ref<T>& element, bool show) {
    if (T* e = element.Get()) e->GetGameObject().SetActive(show);
}

/// Grows a saved ownership list to one entry per row, from the rows' authored ownership.
/// Returns whether it grew; entries already there are kept, entries beyond the rows too.
template <class Row, class Asset>
bool GrowList(std::vector<bool>& owned, const std::vector<engine::Ref<Row>>& rows, Asset* Row::*asset) {
    if (owned.size() >= rows.size()) return false;
    // Starts at the first index the save has no entry for. With 3 saved entries and 5 rows only
    // rows 3 and 4 take their authored flag, so a purchase already in the save is not overwritten.
    for (std::size_t i = owned.size(); i < rows.size(); ++i) {
        const Row* row = rows[i].Get();
        const Asset* data = row ? row->*asset : nullptr;
        // A row with no slot or no asset still gets an entry, as not owned, because the position
        // in the list has to stay equal to the row index.
        owned.push_back(data && data->isPurchased);
    }
    return true;
}

// An index outside the list counts as not owned, so a list shorter than the rows is read without
// error.
bool Owned(const std::vector<bool>& owned, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < owned.size() && owned[static_cast<std::size_t>(i)];
}

// Needs a non-negative index; both buying methods get theirs past RowAt first. A short list is
// grown with false entries: with 2 entries and index 4 it is resized to 5, and entries 2 and 3
// stay not owned.
void MarkOwned(std::vector<bool>& owned, int i) {
    if (owned.size() <= static_cast<std::size_t>(i)) owned.resize(static_cast<std::size_t>(i) + 1, false);
    owned[static_cast<std::size_t>(i)] = true;
}

/// A row's shared state: owned mark, level label or price, button, requirement block.
void ShowOffer(const engine::Ref<engine::Image>& ownedImg, const engine::Ref<engine::Text>& requiredLvl,
               const engine::Ref<engine::Text>& price, const engine::Ref<engine::Button>& purchaseBtn,
               bool owned, int requiredLevel) {
    // Reaching the level exactly is enough. For an unowned row that needs level 5, a store at
    // level 4 shows the level label and a dead button, and at level 5 the price and a live button.
    // An owned row shows neither label nor price.
    const bool levelReached = SaveData::Instance().StoreLevel >= requiredLevel;
    Show(ownedImg, owned);
    Show(requiredLvl, !owned && !levelReached);
    Show(price, !owned && levelReached);
    hud::SetInteractable(purchaseBtn, !owned && levelReached);
    // The label's parent follows ownership alone, so it stays active on an unowned row even after
    // the level is reached and only the label inside it is hidden.
    if (engine::Text* label = requiredLvl.Get())
        if (engine::Transform* block = label->GetTransform().Parent())
            block->GetGameObject().SetActive(!owned);
    Show(purchaseBtn, !owned);
}

// Gives null both for an index out of range and for an empty slot, so callers need a single check.
template <class Row>
Row* RowAt(const std::vector<engine::Ref<Row>>& rows, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(i)].Get();
}

void AddSupplyCost(float price) {
    if (QV_DailyStats* day = QV_DailyStats::Instance())
        day->supplyCost = QV_Gameplay::AddMoney(day->supplyCost, price);
}

}  // namespace

// [SECTION] Building the rows

void QV_Shop::InitializeShop() {
    StoreData& store = SaveData::Instance().storeData;
    // The lists must be grown before InitializeStore runs. Setting up a row copies the saved
    // ownership over its asset's isPurchased, and a missing entry reads as false, so a row
    // authored as owned would lose its flag before it reached the save.
    if (GrowList(store.licensePurchased, linceseList, &QV_LicenseSlot::licenseData)) SaveLoad::SaveProgress();
    if (GrowList(store.sectionPurchased, sectionList, &QV_SectionSlot::sectionData)) SaveLoad::SaveProgress();
    InitializeStore();
}

// Adds click calls and removes none, so it is meant to run once per shop. Products come last
// because their locks depend on the isPurchased flags that SetLicenseData writes.
void QV_Shop::InitializeStore() {
    const engine::Ref<QV_Shop> self(this);
    const engine::Ref<engine::Object> owner(this);
    for (std::size_t i = 0; i < sectionList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (QV_SectionSlot* row = sectionList[i].Get())
            if (engine::Button* buy = row->purchaseBtn.Get())
                buy->onClick.AddCall(owner, [self, index] {
                    // The shop is looked up again at the click, so a press after it is gone does
                    // nothing. The index is captured by value because the loop has long ended by
                    // then.
                    if (QV_Shop* shop = self.Get()) shop->PurchaseSection(index);
                });
        SetSectionData(index);
    }
    for (std::size_t i = 0; i < linceseList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (QV_LicenseSlot* row = linceseList[i].Get()) {
            if (engine::Button* buy = row->purchaseBtn.Get())
                buy->onClick.AddCall(owner, [self, index] {
                    if (QV_Shop* shop = self.Get()) shop->PurchaseLicense(index);
                });
            // Without a licence asset the count is 0, which hides every picture of the row. With 3
            // products and 5 pictures, pictures 3 and 4 are hidden.
            const std::size_t products = row->licenseData ? row->licenseData->itemData.size() : 0;
            for (std::size_t k = 0; k < row->productImages.size(); ++k) {
                engine::Image* picture = row->productImages[k].Get();
                if (!picture) continue;
                const QV_ItemData* product = k < products ? row->licenseData->itemData[k] : nullptr;
                if (product) picture->sprite = product->itemSprite;
                picture->GetGameObject().SetActive(product != nullptr);
            }
        }
        SetLicenseData(index);
    }
    SetItemsData();
}

// [SECTION] Row state

void QV_Shop::SetSectionData(int i) {
    QV_SectionSlot* row = RowAt(sectionList, i);
    if (!row) return;
    const bool owned = Owned(SaveData::Instance().storeData.sectionPurchased, i);
    // The save decides and the asset's flag is only a copy of it. PurchaseSection reads that copy
    // when it checks the previous section, so it has to be refreshed here.
    if (row->sectionData) row->sectionData->isPurchased = owned;
    ShowOffer(row->ownedImg, row->requiredLvl, row->sectionPrice, row->purchaseBtn, owned,
              row->sectionData ? row->sectionData->requiredLvl : 1);
    // Runs on every refresh of an owned row and not only when it is bought, which is how a section
    // owned in the save is unlocked again at start. UnlockSection therefore gets the same index
    // more than once.
    if (owned)
        if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->UnlockSection(i);
}

// Updates the licence row and its asset only. After a change of ownership SetItemsData must
// follow, or the products under the licence keep their old lock.
void QV_Shop::SetLicenseData(int i) {
    QV_LicenseSlot* row = RowAt(linceseList, i);
    if (!row) return;
    const bool owned = Owned(SaveData::Instance().storeData.licensePurchased, i);
    if (row->licenseData) row->licenseData->isPurchased = owned;
    ShowOffer(row->ownedImg, row->requiredLvl, row->licensePrice, row->purchaseBtn, owned,
              row->licenseData ? row->licenseData->requiredLvl : 1);
}

// Reads the asset's flag and not the saved list, so the answer is current only after
// SetLicenseData has run for that row. A missing row or asset counts as not purchased, which keeps
// its products locked.
bool QV_Shop::LicensePurchased(int n) const {
    const QV_LicenseSlot* row = RowAt(linceseList, n);
    return row && row->licenseData && row->licenseData->isPurchased;
}

void QV_Shop::SetItemsData() {
    for (const engine::Ref<QV_ItemSlot>& ref : itemList) {
        QV_ItemSlot* row = ref.Get();
        if (!row || !row->itemData) continue;
        // The number behind licenseNo is used directly as an index into linceseList: a product
        // with value 2 depends on row 2. Reordering the rows would tie products to other licences.
        const bool unlocked = LicensePurchased(static_cast<int>(row->itemData->licenseNo));
        // Must be set before the label calls below, since both ItemLabels and the row's
        // ShowsQuantity choose their text by it.
        row->itemData->isUnlocked = unlocked;
        hud::SetInteractable(row->cartBtn, unlocked);
        Show(row->itemIcon, unlocked);
        Show(row->totalAmount, unlocked);
        Show(row->addBtn, unlocked);
        Show(row->cutBtn, unlocked);
        Show(row->lockIcon, !unlocked);
        Show(row->licenseNo, !unlocked);
        // The labels follow the new state now, the shop's first and then the row's own.
        ItemLabels(*row);
        // The order matters for an unlocked row: ItemLabels writes the quantity and cost of one
        // pack, then the row replaces them with its own count. With 3 packs chosen the text goes
        // from 01 to 03; the other way round it would end at 01.
        row->OnLanguageChange();
    }
}

void QV_Shop::UpdateSectionsData() {
    for (std::size_t i = 0; i < sectionList.size(); ++i) SetSectionData(static_cast<int>(i));
}

void QV_Shop::UpdateLicenseData() {
    for (std::size_t i = 0; i < linceseList.size(); ++i) SetLicenseData(static_cast<int>(i));
}

// [SECTION] Buying

void QV_Shop::PurchaseSection(int i) {
    QV_SectionSlot* row = RowAt(sectionList, i);
    if (!row || !row->sectionData) {
        engine::Debug::LogWarningf("The computer has no floor section {} to sell.", i);
        return;
    }
    SaveData& save = SaveData::Instance();
    // A second tap (or a second call in the same frame) must not charge again.
    if (Owned(save.storeData.sectionPurchased, i)) return;
    const QV_SectionData& section = *row->sectionData;
    const float price = QV_Gameplay::ParseFloat(section.sectionPrice);
    // Debug mode skips the section order, level and money checks, but the price is still taken and
    // recorded below.
    if (!isDebug) {
        const QV_SectionSlot* previous = RowAt(sectionList, i - 1);
        // Sections are sold in row order: section 2 needs section 1 to be owned, while section 0
        // has nothing before it. A previous row that is missing or has no asset also blocks the
        // sale.
        if (i > 0 && !(previous && previous->sectionData && previous->sectionData->isPurchased)) {
            ShowStatus(
                TextFormat::Of(GetTranslation("Key_Required_Section") + " {0}", section.requiredSection),
                kStatusTime);
            return;
        }
        if (!MeetsNeeds(section.requiredLvl, price)) return;
    }
    // Ownership and payment are both changed before the save is written, so a saved game does not
    // hold one without the other.
    MarkOwned(save.storeData.sectionPurchased, i);
    save.GameCurrency = QV_Gameplay::AddMoney(save.GameCurrency, -price);
    SaveLoad::SaveProgress();
    UpdateCurrency();
    // Has to come after MarkOwned, because the row's state is read back from the saved list.
    SetSectionData(i);
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        gameplay->UnlockSection(i);
        gameplay->PurchaseSFX();
        if (gameplay->CurrentObjective() == ObjectiveType::BuySection) gameplay->ObjectiveDone();
    }
    AddSupplyCost(price);
}

void QV_Shop::PurchaseLicense(int i) {
    QV_LicenseSlot* row = RowAt(linceseList, i);
    if (!row || !row->licenseData) {
        engine::Debug::LogWarningf("The computer has no licence {} to sell.", i);
        return;
    }
    SaveData& save = SaveData::Instance();
    if (Owned(save.storeData.licensePurchased, i)) return;
    const QV_LicenseData& license = *row->licenseData;
    const float price = QV_Gameplay::ParseFloat(license.licensePrice);
    if (!isDebug) {
        // Licences have no order among themselves, unlike sections; only the level and the money
        // are checked.
        if (!MeetsNeeds(license.requiredLvl, price)) return;
    }
    MarkOwned(save.storeData.licensePurchased, i);
    save.GameCurrency = QV_Gameplay::AddMoney(save.GameCurrency, -price);
    SaveLoad::SaveProgress();
    SetLicenseData(i);
    // Must follow SetLicenseData, which sets the flag that LicensePurchased reads. In the reverse
    // order the new licence's products would stay locked until the next refresh.
    SetItemsData();
    UpdateCurrency();
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        gameplay->PurchaseSFX();
        if (gameplay->CurrentObjective() == ObjectiveType::BuyLicense) gameplay->ObjectiveDone();
    }
    AddSupplyCost(price);
}

// [SECTION] Labels

void QV_Shop::OnLanguageChange() {
    SectionsTranlations();
    ItemsTranslations();
    LicenseTranslations();
}

void QV_Shop::SectionsTranlations() {
    for (std::size_t i = 0; i < sectionList.size(); ++i) {
        QV_SectionSlot* row = sectionList[i].Get();
        if (!row) continue;
        // The number is the row's position plus one, so row 0 shows 01, and it is written even for
        // a row without an asset.
        hud::SetText(row->sectionNo,
                     TextFormat::Of(GetTranslation("Key_Expands") + "\r\n<size=40>" +
                                        GetTranslation("Key_Section") + "</size>     <size=60>{0:00}</size>",
                                    static_cast<long long>(i) + 1));
        const QV_SectionData* section = row->sectionData;
        if (!section) continue;
        hud::SetText(
            row->requiredLvl,
            TextFormat::Of(ToUpperCase(GetTranslation("Key_Required_Level")) + " {0}", section->requiredLvl));
        hud::SetText(row->requiredSection,
                     TextFormat::Of(ToUpperCase(GetTranslation("Key_Required_Section")) + " {0:00}",
                                    section->requiredSection));
        // The size comes from the section itself, in large type.
        hud::SetText(row->sectionInfo,
                     GetTranslation("Key_Expands_By") + "\r\n<size=150>" + section->sectionInfo + "</size>");
        hud::SetText(row->sectionPrice,
                     TextFormat::Of(GetTranslation("Key_Cost") + " $ {0}", section->sectionPrice));
    }
}

void QV_Shop::ItemsTranslations() {
    for (const engine::Ref<QV_ItemSlot>& row : itemList)
        if (row) ItemLabels(*row);
}

void QV_Shop::ItemLabels(QV_ItemSlot& row) const {
    const QV_ItemData* item = row.itemData;
    if (!item) return;
    if (item->isUnlocked) {
        hud::SetText(row.itemCount, TextFormat::Of(GetTranslation("Key_Quantity") + " {0:00}", 1));
        hud::SetText(row.totalAmount,
                     TextFormat::Of(GetTranslation("Key_Cost") + " $ {0:0.00}", shop::PacksPrice(*item, 1)));
    } else {
        // This text stands while the product is locked, because the row's own OnLanguageChange
        // leaves itemCount alone then.
        hud::SetText(row.itemCount, GetTranslation("Key_Product_Locked"));
        // The licence by its shown name ("No 3"), as every name of the catalogue is shown.
        hud::SetText(row.licenseNo, TextFormat::Of(GetTranslation("Key_Required_License") + " {0}",
                                                   DisplayName(item->licenseNo)));
    }
}

void QV_Shop::LicenseTranslations() {
    for (const engine::Ref<QV_LicenseSlot>& ref : linceseList) {
        QV_LicenseSlot* row = ref.Get();
        if (!row || !row->licenseData) continue;
        const QV_LicenseData& license = *row->licenseData;
        // The number comes from the licence's own licenseNo, not from the row's position as it
        // does for sections.
        hud::SetText(row->licenseNo, TextFormat::Of(GetTranslation("Key_Product") + "\r\n<size=40> " +
                                                        GetTranslation("Key_License") +
                                                        " </size>       <size=60>{0:00}</size>",
                                                    static_cast<int>(license.licenseNo)));
        hud::SetText(
            row->requiredLvl,
            TextFormat::Of(ToUpperCase(GetTranslation("Key_Required_Level")) + " {0}", license.requiredLvl));
        hud::SetText(row->licensePrice,
                     TextFormat::Of(GetTranslation("Key_Cost") + " : $ {0}", license.licensePrice));
    }
}
