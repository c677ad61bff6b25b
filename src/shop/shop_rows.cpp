// Product and furniture rows: their fixed texts, the quantity and cost texts, and the plus,
// minus and add-to-cart buttons.

#include "shop/shop_rows.h"

#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "shop/order_price.h"
#include "shop/shop.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"

#include <limits>

// [SECTION] Both row kinds

void QV_OrderSlot::Start() {
    // The callback holds a plain pointer to this row, so OnDestroy must end the subscription
    // before the row goes away.
    languageSubscription_.Subscribe(LanguageManager::ChangeEvent(), engine::Ref<engine::Object>(this),
                                    [this] { OnLanguageChange(); });
    InitializeSlot();
}

void QV_OrderSlot::OnDestroy() {
    languageSubscription_.Unsubscribe(LanguageManager::ChangeEvent());
}

std::string QV_OrderSlot::GetTranslation(std::string_view key) const {
    return TranslatedOrEmpty(key);
}

// Reads itemData unchecked; both InitializeSlot versions return early when it is null.
void QV_OrderSlot::FillCommonTexts() {
    if (engine::Image* icon = itemIcon.Get()) icon->sprite = itemData->itemSprite;
    hud::SetText(itemName, itemData->productName);
    hud::SetText(companyName, DisplayName(itemData->companyName));
    hud::SetText(unitPrice, TextFormat::Of("$ {0}", itemData->unitPrice));
}

void QV_OrderSlot::BindButtons() {
    const engine::Ref<QV_OrderSlot> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& button, void (QV_OrderSlot::*action)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddCall(engine::Ref<engine::Object>(this), [self, action] {
                // The row is resolved at the click, so a press after it is destroyed does nothing.
                if (QV_OrderSlot* row = self.Get()) (row->*action)();
            });
    };
    bind(addBtn, &QV_OrderSlot::AddItem);
    bind(cutBtn, &QV_OrderSlot::CutItem);
    bind(cartBtn, &QV_OrderSlot::AddToCart);
}

// Also serves as the refresh after each change of count, not only of language. A locked product
// keeps its quantity text but its cost is still rewritten; a row without an item gets the quantity
// and no cost.
void QV_OrderSlot::OnLanguageChange() {
    if (ShowsQuantity())
        hud::SetText(itemCount, TextFormat::Of(GetTranslation("Key_Quantity") + " {0:00}", totalItems));
    if (!itemData) return;
    hud::SetText(totalAmount, TextFormat::Of(GetTranslation("Key_Cost") + " $ {0:0.00}",
                                             shop::PacksPrice(*itemData, totalItems)));
}

void QV_OrderSlot::AddItem() {
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (totalItems < std::numeric_limits<int>::max()) ++totalItems;
    OnLanguageChange();
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->AddCutSFX();
}

void QV_OrderSlot::CutItem() {
    // The count can go down to 0 but not below, so the cost never turns negative through this
    // button.
    if (totalItems > 0) --totalItems;
    OnLanguageChange();
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->AddCutSFX();
}

void QV_OrderSlot::AddToCart() {
    // Hands over the count as it stands, 0 included, and does not reset it here.
    if (QV_Shop* shop = QV_Shop::Instance()) shop->AddToCart(itemData, totalItems, IsFurniture());
}

// [SECTION] Product row

void QV_ItemSlot::InitializeSlot() {
    // Without an item no button is bound either, so AddToCart is not reached by a click with a
    // null itemData.
    if (!itemData) return;
    FillCommonTexts();
    hud::SetText(storageName, DisplayName(itemData->shelfType));
    hud::SetText(packCount, TextFormat::Of("{0}", itemData->packCount));
    BindButtons();
    OnLanguageChange();
}

bool QV_ItemSlot::ShowsQuantity() const {
    // A locked row's quantity text says it is locked; the shop writes it.
    return !itemData || itemData->isUnlocked;
}

// [SECTION] Furniture row

void QV_FurnitureSlot::InitializeSlot() {
    // Same rule as for the product row: no item means no texts and no bound buttons.
    if (!itemData) return;
    FillCommonTexts();
    OnLanguageChange();
    BindButtons();
}
