#pragma once
// The computer's rows. Product and furniture rows let the player choose a number of packs and
// put them in the cart; they write their own texts and bind their own buttons on their first
// frame. Cart, licence and floor-section rows only hold their interface parts: the shop fills
// them and binds their buttons.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

struct QV_ItemData;
struct QV_LicenseData;
struct QV_SectionData;

/// What product and furniture rows share: the item, its texts and buttons, and the number of
/// packs chosen (1 when the row is made, never below 0, not saved).
class QV_OrderSlot : public engine::Behaviour {
public:
    QV_ItemData* itemData = nullptr;
    engine::Ref<engine::Text> itemName, companyName, unitPrice, itemCount, totalAmount;
    /// One pack more, one pack less, into the cart.
    engine::Ref<engine::Button> addBtn, cutBtn, cartBtn;
    engine::Ref<engine::Image> itemIcon;

    int TotalItems() const { return totalItems; }

    /// Rewrites the quantity and cost texts for the chosen packs.
    void OnLanguageChange();
    void AddItem();
    void CutItem();
    /// Puts the chosen packs in the shop's cart; the row keeps its quantity.
    void AddToCart();
    std::string GetTranslation(std::string_view key) const;

protected:
    /// Subscribes to the language change, then fills the fixed texts and binds the buttons.
    void Start() override;
    void OnDestroy() override;

    /// The fixed texts and the button bindings; nothing without an item.
    virtual void InitializeSlot() = 0;
    virtual bool IsFurniture() const = 0;
    /// Whether the quantity text shows the chosen packs now (a locked product says so instead).
    virtual bool ShowsQuantity() const { return true; }
    /// The picture, the name, the brand and the unit price.
    void FillCommonTexts();
    void BindButtons();

    int totalItems = 1;

private:
    engine::EventSubscription<> languageSubscription_;
};

/// A product row; its licence text and lock sign show while the product's licence is not owned.
class QV_ItemSlot final : public QV_OrderSlot {
public:
    engine::Ref<engine::Text> licenseNo, storageName, packCount;
    engine::Ref<engine::Image> lockIcon;

protected:
    void InitializeSlot() override;
    bool IsFurniture() const override { return false; }
    bool ShowsQuantity() const override;
};

/// A furniture row: always on sale, so no lock, licence, storage or pack texts.
class QV_FurnitureSlot final : public QV_OrderSlot {
protected:
    void InitializeSlot() override;
    bool IsFurniture() const override { return true; }
};

/// One line of the cart: the item's name, its packs as two digits and the line's price.
class QV_CartSlot final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> itemName, packCount, itemPrice;
    engine::Ref<engine::Button> addBtn, cutBtn;
    /// The item identifier of the line the row shows.
    int itemID = 0;
};

/// A product licence on offer. The parent of `requiredLvl` is the row's requirement block.
class QV_LicenseSlot final : public engine::Behaviour {
public:
    QV_LicenseData* licenseData = nullptr;
    engine::Ref<engine::Image> ownedImg;
    engine::Ref<engine::Text> requiredLvl, licenseNo, licensePrice;
    /// One picture per product of the licence.
    std::vector<engine::Ref<engine::Image>> productImages;
    engine::Ref<engine::Button> purchaseBtn;
};

/// A floor section on offer. The parent of `requiredLvl` is the row's requirement block.
class QV_SectionSlot final : public engine::Behaviour {
public:
    QV_SectionData* sectionData = nullptr;
    engine::Ref<engine::Image> ownedImg;
    engine::Ref<engine::Text> sectionNo, sectionInfo, requiredLvl, requiredSection, sectionPrice;
    engine::Ref<engine::Button> purchaseBtn;
};
