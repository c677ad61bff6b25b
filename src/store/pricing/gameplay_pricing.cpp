// The store controller's pricing: the price panel opens for the product on the aimed shelf
// block, shows its unit and market prices and follows the slider with the new price, the
// profit per unit and the energy that price would cost; saving stores the price in the
// product and the save record, takes the energy and refreshes every block's price tag.
//
// Prices count in whole cents as the player sees them: the slider's value shown with two
// decimals, read back. The texts, the energy cost and the stored price all use that one
// price, so a drag that shows $2.00 costs and stores what $2.00 does.

#include "store/controller/gameplay.h"

#include "effects/mrs_manager.h"
#include "localization/text_format.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"
#include "store/controller/hud_helpers.h"
#include "store/pricing/price_cents.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"

#include <string>

namespace {

constexpr float kPopScale = 1.4f;
constexpr float kPopTime = 0.15f;

// The product the panel prices: the one on the end of the tag's block, or null.
const QV_ItemData* ProductOn(const QV_PriceTag* tag) {
    const QV_ShelfBlock* block = tag ? tag->shelfBlock.Get() : nullptr;
    if (!block || !block->HasItems()) return nullptr;
    const QV_Item* last = block->ItemList().back().Get();
    return last ? last->itemData : nullptr;
}

}  // namespace

void QV_Gameplay::SetPrice() {
    if (QV_PriceTag* tag = priceTag.Get()) SetItemPrice(*tag);
}

void QV_Gameplay::SetItemPrice(QV_PriceTag& tag) {
    const QV_ShelfBlock* block = tag.shelfBlock.Get();
    const QV_ItemData* product = ProductOn(&tag);
    if (!block || !product) return;
    castRay = false;
    priceTag = &tag;

    hud::SetText(uiElements.itemName, product->productName);
    if (engine::Image* image = uiElements.itemImg.Get()) image->sprite = product->itemSprite;
    const GameManager& factors = GameManager::Instance();
    if (engine::Slider* slider = uiElements.priceSlider.Get()) {
        slider->SetMaxValue(product->unitPrice * factors.profitMultiplier);
        slider->SetValue(block->SellingPrice());
    }
    hud::SetText(uiElements.marketPrice,
                 TextFormat::Of("${0:0.00}",
                                product->unitPrice * (factors.profitMultiplier * factors.profitPercentage)));
    hud::SetText(uiElements.itemPrice, TextFormat::Of("${0:0.00}", product->unitPrice));
    // The slider may not have moved (the last block was priced at the same value): the
    // feedback is for this block all the same.
    OnTagPriceChange();

    if (engine::GameObject* panel = uiElements.itemPricePanel.Get()) panel->SetActive(true);
    ReportObjective({ObjectiveType::SetPrice});
    AppearSFX();
}

void QV_Gameplay::OnTagPriceChange() {
    const engine::Slider* slider = uiElements.priceSlider.Get();
    const int price = PriceCents(slider ? slider->Value() : 0);
    const QV_PriceTag* tag = priceTag.Get();
    if (const QV_ItemData* product = ProductOn(tag)) {
        tempUnitPrice = product->unitPrice;
        tempMaxPrice = product->maxPrice;
    }

    hud::SetText(uiElements.currentPrice, TextFormat::Of("${0:0.00}", CentsToDollars(price)));
    const int profit = tag ? price - PriceCents(tempUnitPrice) : price;
    hud::SetText(uiElements.itemProfit, TextFormat::Of("${0:0.00}", CentsToDollars(profit)));
    energyVal = PriceEnergy(tempUnitPrice, tempMaxPrice, price);
    if (engine::Text* energy = uiElements.priceEnergy.Get()) {
        energy->text = TextFormat::Of("{0}", energyVal);
        if (engine::Transform* badge = energy->GetTransform().Parent())
            badge->GetGameObject().SetActive(energyVal > 0);
    }

    if (engine::Text* label = uiElements.currentPrice.Get()) {
        engine::GameObject& object = label->GetGameObject();
        object.GetTransform().SetLocalScale(glm::vec3(kPopScale));
        if (MRS_Manager* tweens = mRS_Manager.Get())
            tweens->ScaleTo(&object, glm::vec3(1), kPopTime, true, false, engine::EaseType::linear,
                            engine::LoopType::none);
    }
}

void QV_Gameplay::ManageItemPrice(bool addPrice) {
    // One cent from the price as shown; the slider keeps it within its range.
    if (engine::Slider* slider = uiElements.priceSlider.Get())
        slider->SetValue(CentsToDollars(PriceCents(slider->Value()) + (addPrice ? 1 : -1)));
}

void QV_Gameplay::SaveItemPrice() {
    const QV_PriceTag* tag = priceTag.Get();
    if (!tag) {
        ClosePricePanel();
        return;
    }
    const engine::Slider* slider = uiElements.priceSlider.Get();
    const float price = CentsToDollars(PriceCents(slider ? slider->Value() : 0));
    const QV_ShelfBlock* block = tag->shelfBlock.Get();
    QV_ItemData* product = block ? GetItem(block->ItemID()) : nullptr;
    bool refused = false;
    if (product) {
        if (energyVal >= 1 && SaveData::Instance().GameEnergy < energyVal) {
            ManageInstruction(GetTranslation("Key_No_Energy"), true, hud::kRed);
            ErrorSFX();
            refused = true;
        } else {
            StorePrice(*product, price);
            onPriceChange.Invoke();
        }
    }
    // Trying counts for the objective, even when the price was refused.
    ReportObjective({ObjectiveType::UseSlider});
    if (!refused) ClosePricePanel();
}

void QV_Gameplay::StorePrice(QV_ItemData& product, float price) {
    product.sellingPrice = price;
    if (price > product.maxPrice) product.maxPrice = price;
    SaveData& save = SaveData::Instance();
    for (ItemData& record : save.itemData) {
        if (record.itemID != product.itemID) continue;
        record.sellingPrice = price;
        if (price > record.maxPrice) record.maxPrice = price;
        save.GameEnergy -= energyVal;
        energyVal = 0;
        UpdateCurrency();
        SaveLoad::SaveProgress();
        OnTagPriceChange();
        return;
    }
}

void QV_Gameplay::ClosePricePanel() {
    NotDetected();
    if (engine::GameObject* panel = uiElements.itemPricePanel.Get()) panel->SetActive(false);
    castRay = true;
    PlaySFX(gameplaySounds.seletionSfx, 0.5f, 1.2f);
    InterstitialStatus();
}
