// The order cart: one line per item with its packs, a row per line, the total with the
// rewarded 10 % discount, emptying and paying. The total is always the sum of the lines'
// prices as they stand, and what is compared with the money and charged is that total in cents.

#include "shop/shop.h"

#include "localization/text_format.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "shop/order_price.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/daycycle/daily_stats.h"

#include <algorithm>

namespace {

// The two shares must add up to 1: on a sum of 100, 90 is paid and 10 is shown as the discount.
constexpr float kDiscountedShare = 0.9f;
constexpr float kDiscountShare = 0.1f;

// A line without an item costs nothing. With a unit price of 2.5 and 12 units in a pack, 3 packs
// are 36 units and cost 90.
double LinePrice(const Delivery& line) {
    return line.itemData ? shop::PacksPrice(*line.itemData, line.itemPacks) : 0;
}

void CartSound(QV_Gameplay& gameplay) {
    gameplay.PlaySFX(gameplay.gameplaySounds.cartSfx, 1, 1);
}

}  // namespace

// The pointer leads into cartData and holds only until a line is added or erased. AddToCart looks
// here before adding, which keeps one line per item.
Delivery* QV_Shop::FindLine(int itemID) {
    for (Delivery& line : cartData)
        if (line.itemData && line.itemData->itemID == itemID) return &line;
    return nullptr;
}

// The row's texts do not follow the line by themselves, so this is called after each change of its
// packs.
void QV_Shop::ShowLine(QV_CartSlot& row, const Delivery& line) {
    hud::SetText(row.itemPrice, TextFormat::Of("$ {0:0.00}", LinePrice(line)));
    hud::SetText(row.packCount, TextFormat::Of("{0:00}", line.itemPacks));
}

bool QV_Shop::CartSlotAvaillable(int itemId) const {
    return std::any_of(cartSlots.begin(), cartSlots.end(), [itemId](const engine::Ref<QV_CartSlot>& row) {
        return row && row->itemID == itemId;
    });
}

// Adds packs to the item's line or starts a new one, then brings the total, the count and the row
// up to date. isFurniture is used only for a new line; an existing line keeps the flag it was made
// with.
void QV_Shop::AddToCart(QV_ItemData* itemData, int itemPacks, bool isFurniture) {
    if (!itemData) return;
    Delivery* line = FindLine(itemData->itemID);
    if (line) {
        // Held at the int limit, since a wrapped count would turn negative and BuyItems would
        // leave the line out.
        line->itemPacks = shop::SaturatingSum(line->itemPacks, itemPacks);
    } else {
        cartData.push_back({itemData, isFurniture, itemPacks});
        line = &cartData.back();
    }
    // A copy, because the line pointer would dangle if the calls into the gameplay code below led
    // to a change of cartData.
    const Delivery shown = *line;
    SetCartPrice();
    hud::SetText(uiElements.cartCount, TextFormat::Of("{0}", static_cast<long long>(cartData.size())));
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        if (gameplay->CurrentObjective() == ObjectiveType::AddToCart) gameplay->ObjectiveStatus();
        CartSound(*gameplay);
    }

    for (const engine::Ref<QV_CartSlot>& ref : cartSlots)
        if (QV_CartSlot* row = ref.Get(); row && row->itemID == itemData->itemID) {
            // An item already in the list only has its row rewritten. Returning here also keeps
            // its buttons from being bound a second time, which would make one press count twice.
            ShowLine(*row, shown);
            return;
        }
    engine::RectTransform* list = cartRectTransform.Get();
    engine::GameObject* made = engine::Instantiate(cartSlotPrefab, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                   list ? &list->GetTransform() : nullptr);
    QV_CartSlot* row = made ? made->GetComponent<QV_CartSlot>() : nullptr;
    if (!row) return;
    cartSlots.emplace_back(row);
    row->itemID = itemData->itemID;
    hud::SetText(row->itemName, itemData->productName);
    ShowLine(*row, shown);
    // The button handlers hold Refs and test both on each press, so a press after the row or the
    // shop is gone does nothing.
    const engine::Ref<QV_CartSlot> rowRef(row);
    const engine::Ref<QV_Shop> self(this);
    if (engine::Button* plus = row->addBtn.Get())
        plus->onClick.AddCall(engine::Ref<engine::Object>(this), [self, rowRef] {
            if (QV_Shop* shop = self.Get(); shop && rowRef) shop->AddToCartSlot(*rowRef);
        });
    if (engine::Button* minus = row->cutBtn.Get())
        minus->onClick.AddCall(engine::Ref<engine::Object>(this), [self, rowRef] {
            if (QV_Shop* shop = self.Get(); shop && rowRef) shop->RemoveFromCartSlot(*rowRef);
        });
}

void QV_Shop::AddToCartSlot(QV_CartSlot& row) {
    Delivery* line = FindLine(row.itemID);
    if (!line) return;
    line->itemPacks = shop::SaturatingSum(line->itemPacks, 1);
    SetCartPrice();
    // The line pointer is still good here, because SetCartPrice reads cartData without adding or
    // erasing lines.
    ShowLine(row, *line);
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) CartSound(*gameplay);
}

void QV_Shop::RemoveFromCartSlot(QV_CartSlot& row) {
    Delivery* line = FindLine(row.itemID);
    if (!line) return;
    line->itemPacks = shop::SaturatingSum(line->itemPacks, -1);
    // Written before the erase below, after which the line pointer is no longer valid.
    ShowLine(row, *line);
    if (line->itemPacks <= 0) {
        const int itemID = row.itemID;
        std::erase_if(cartData,
                      [itemID](const Delivery& l) { return l.itemData && l.itemData->itemID == itemID; });
        // Found by address rather than by item, so exactly this row leaves the list.
        std::erase_if(cartSlots, [&row](const engine::Ref<QV_CartSlot>& r) { return r.Get() == &row; });
        // Destroyed last, since the row is still read and compared above; the reference must not
        // be used after this.
        engine::Destroy(&row.GetGameObject());
    }
    // Dropped before the total is recomputed, because SetCartPrice reads the flag to choose the
    // price, the button and the discount line.
    if (cartData.empty()) discountAvailed = false;
    SetCartPrice();
    hud::SetText(uiElements.cartCount, TextFormat::Of("{0}", static_cast<long long>(cartData.size())));
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) CartSound(*gameplay);
}

void QV_Shop::SetCartPrice() {
    // Added up in double and narrowed to float once at the end, so rounding does not build up line
    // by line.
    double sum = 0;
    for (const Delivery& line : cartData) sum += LinePrice(line);
    actualTotal = static_cast<float>(sum);
    // With lines worth 50 and the discount held, actualTotal stays 50, totalPrice becomes 45 and
    // the discount line shows 5.
    totalPrice = discountAvailed ? actualTotal * kDiscountedShare : actualTotal;
    hud::SetActive(uiElements.discountBtn, !discountAvailed);
    hud::ShowTextObject(uiElements.discountTxt, discountAvailed);
    hud::SetText(uiElements.totalPrice, TextFormat::Of("$ {0:0.00}", totalPrice));
    hud::SetText(uiElements.discountTxt,
                 TextFormat::Of(GetTranslation("Key_Discount") + " <color=yellow>$ {0:0.00}</color>",
                                discountAvailed ? actualTotal * kDiscountShare : 0.0f));
}

// Writes the empty state directly instead of calling SetCartPrice, which would bring the discount
// button back once the discount is dropped; here the button stays hidden.
void QV_Shop::ResetCart() {
    cartData.clear();
    totalPrice = 0;
    actualTotal = 0;
    hud::SetText(uiElements.totalPrice, TextFormat::Of("$ {0:0.00}", 0.0f));
    hud::SetText(uiElements.cartCount, "0");
    hud::ShowTextObject(uiElements.discountTxt, false);
    hud::SetActive(uiElements.discountBtn, false);
    discountAvailed = false;
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        gameplay->ClearCurrency();
        gameplay->ClickSFX();
    }
    for (const engine::Ref<QV_CartSlot>& row : cartSlots)
        if (row) engine::Destroy(&row->GetGameObject());
    // Cleared after the loop, which needs the Refs to reach the rows' objects.
    cartSlots.clear();
}

void QV_Shop::BuyItems() {
    if (cartData.empty()) return;
    // Only lines holding a pack are ordered: a line cut to nothing buys nothing.
    std::vector<Delivery> lines;
    for (const Delivery& line : cartData)
        if (line.itemData && line.itemPacks > 0) lines.push_back(line);
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay || lines.empty()) {
        engine::Debug::Log(gameplay ? "The cart holds no pack to order; nothing is bought."
                                    : "No store takes deliveries; the cart is not bought.");
        return;
    }
    // Brings the total up to date with the lines and the discount as they are now, before the
    // price is taken from it.
    SetCartPrice();
    // This one value is compared with the money, charged and added to the day's costs, so the
    // three cannot differ by a rounding. It is a local because ResetCart sets totalPrice to zero.
    const float price = QV_Gameplay::ParseFloat(totalPrice);
    SaveData& save = SaveData::Instance();
    // No level is needed to order.
    if (!MeetsNeeds(0, price)) return;
    const bool buyingProduct = gameplay->CurrentObjective() == ObjectiveType::BuyProduct;
    // Kept along with the type, since the next objective may also be to buy a product: the type
    // would then match although the chain had moved on, and only the index tells them apart.
    const int objectiveIndex = save.gameValues.objectiveIndex;
    // The money goes and the lines are handed over before anything saves: the store's save of
    // the new pending lines holds the lower money too.
    save.GameCurrency = QV_Gameplay::AddMoney(save.GameCurrency, -price);
    hud::SetText(uiElements.cartCount, "0");
    gameplay->DeliverItemsNow(lines);
    // Completed once: the deliveries may have completed it already, moving the chain on.
    if (buyingProduct && gameplay->CurrentObjective() == ObjectiveType::BuyProduct &&
        save.gameValues.objectiveIndex == objectiveIndex)
        gameplay->ObjectiveStatus();
    if (QV_DailyStats* day = QV_DailyStats::Instance())
        day->supplyCost = QV_Gameplay::AddMoney(day->supplyCost, price);
    ResetCart();
    // The money was lowered above without touching the computer's texts, so they are rewritten
    // here.
    UpdateCurrency();
}
