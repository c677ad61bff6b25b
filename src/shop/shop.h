#pragma once
// The in-game computer: one component of the store scene, registered as its shop, that drives
// the computer screen. Its tabs, money display, red status messages and the order cart are
// in shop.cpp and shop_cart.cpp; the licence and floor-section offers, the product rows' lock
// and the rows' translated labels in shop_licenses.cpp; the rewarded offers and services in
// shop_offers.cpp; the first-run panels in shop_first_run.cpp.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"
#include "platform/ui/rect_transform.h"
#include "shop/shop_rows.h"
#include "shop/reward_type.h"
#include "shop/shop_ui.h"
#include "store/deliveries/delivery.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QV_Shop : public engine::Behaviour {
public:
    /// The registered shop: the first one created, or none once it is destroyed.
    static QV_Shop* Instance();

    ShopUI uiElements;
    /// Product rows in catalogue order.
    std::vector<engine::Ref<QV_ItemSlot>> itemList;
    /// Licence rows: row n offers the licence numbered n.
    std::vector<engine::Ref<QV_LicenseSlot>> linceseList;
    /// Floor-section rows in the order they are bought.
    std::vector<engine::Ref<QV_SectionSlot>> sectionList;
    /// The template of one cart row (an element carrying QV_CartSlot).
    std::string cartSlotPrefab;
    /// The cart list's container: new cart rows become its children.
    engine::Ref<engine::RectTransform> cartRectTransform;
    /// Developer switch: licences and sections are sold whatever the level, order and money.
    bool isDebug = false;
    /// The rewarded 10 % discount is held (granted by its offer, dropped when the cart empties).
    bool discountAvailed = false;
    /// Raised after every rewarded grant.
    engine::SceneEvent onRewarded;
    /// Raised with the index once a tab is shown or the screen closed (ShowPanel).
    engine::SceneEventOf<int> onPanelShown;

    // [SECTION] Screen (shop/shop.cpp)
    /// Shows one tab (1 products, 2 furniture, 3 licences, 4 sections, 5 services) or closes
    /// the screen (0 or less). A higher index is logged and ignored.
    void ShowPanel(int index);
    /// The computer's money and energy texts.
    void UpdateCurrency();
    /// Shows a red status message for `showTime` seconds of game time, with the error sound; a
    /// message that comes while one is shown is dropped (only its sound plays).
    void ShowStatus(std::string status, float showTime);
    std::string GetTranslation(std::string_view key) const;
    void ClickSFX();

    // [SECTION] Order cart (shop/shop_cart.cpp)
    void AddToCart(QV_ItemData* itemData, int itemPacks, bool isFurniture);
    /// Whether a cart row shows that item.
    bool CartSlotAvaillable(int itemId) const;
    /// A cart row's plus and minus buttons.
    void AddToCartSlot(QV_CartSlot& row);
    void RemoveFromCartSlot(QV_CartSlot& row);
    /// Recomputes the total from the lines and shows it with the discount line.
    void SetCartPrice();
    void ResetCart();
    /// Pays for the cart and hands its lines to the store's deliveries.
    void BuyItems();
    const std::vector<Delivery>& CartData() const { return cartData; }
    const std::vector<engine::Ref<QV_CartSlot>>& CartSlots() const { return cartSlots; }
    /// The amount to pay and the undiscounted sum of the lines.
    float TotalPrice() const { return totalPrice; }
    float ActualTotal() const { return actualTotal; }

    // [SECTION] Licences and floor sections (shop/shop_licenses.cpp)
    /// Grows the saved ownership lists to the rows, then builds the rows.
    void InitializeShop();
    /// Binds the licence and section buttons and sets every row's state.
    void InitializeStore();
    void SetSectionData(int i);
    void SetLicenseData(int i);
    /// The lock of every product row, with its labels rewritten.
    void SetItemsData();
    bool LicensePurchased(int n) const;
    void PurchaseSection(int i);
    void PurchaseLicense(int i);
    /// Refreshed after each store-level increase, sections first.
    void UpdateSectionsData();
    void UpdateLicenseData();
    void OnLanguageChange();
    void SectionsTranlations();
    void ItemsTranslations();
    void LicenseTranslations();

    // [SECTION] Rewarded offers and services (shop/shop_offers.cpp)
    /// The one entry of every rewarded offer: shows a rewarded ad and keeps `action` for the
    /// grant; without a ready ad the "no ads" message and nothing else.
    void CheckRewardedVideo(RewardType type, std::function<void()> action = {});
    /// Grants the pending offer (the ad manager's rewarded-completed event).
    void OnRewardedComplete();
    void RewardedCurrency();
    void RewardedEnergy();
    void DoubleGameSpeed();
    void GetDiscount();
    void SaveStoreName();
    /// The delivery wait's speed-up: through a rewarded ad, or for energy.
    void SpeedupDelivery(bool isVideo);
    /// Hires a cashier: 1 for energy, 2 for money, 3 through a rewarded ad.
    void HireCashier(int hireIndex);
    /// The garbage service: every empty carton in the store goes.
    void RemoveCardboards();
    RewardType PendingReward() const { return rewardType; }

    // [SECTION] First run (shop/shop_first_run.cpp)
    void WhatsNewPanel(bool isTrue);
    void CloseLanguagePanel();
    void CreateProfile();
    /// Shows the saved store name (and the name panel when `isTrue`); opens the store once.
    void SetStoreName(bool isTrue);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Seconds a refusal shows on the status bar.
    static constexpr float kStatusTime = 2.5f;
    /// True when the store's level and money reach what a purchase needs; else the first
    /// shortfall shows in red (the level before the money) and false.
    bool MeetsNeeds(int requiredLvl, float price);
    static engine::Routine ManageStatus(QV_Shop* self, std::string status, float showTime);
    /// The line of that item, or null.
    Delivery* FindLine(int itemID);
    /// Writes a cart row's packs and price from its line.
    static void ShowLine(QV_CartSlot& row, const Delivery& line);
    /// The shop's labels of one product row for its lock state.
    void ItemLabels(QV_ItemSlot& row) const;
    /// The shop's and the store's money and energy texts.
    void ShowBalances();
    /// Seconds the "no ads" and "no energy" messages show.
    static constexpr float kOfferStatusTime = 2.0f;
    void LanguageOrNameStep();
    static engine::Routine FirstRunStep(engine::Ref<QV_Shop> self);

    float totalPrice = 0;
    float actualTotal = 0;
    std::vector<Delivery> cartData;
    std::vector<engine::Ref<QV_CartSlot>> cartSlots;
    bool isFirstTime = true;
    RewardType rewardType = RewardType::None;
    std::function<void()> rewardedAction;
    engine::EventSubscription<> languageSubscription_;
    engine::EventSubscription<> rewardedSubscription_;
};
