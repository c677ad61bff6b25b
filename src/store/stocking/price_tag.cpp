/*
 * Listens for layer names from the controller while enabled, moving the tag's object to the named
 * layer, and writes the block's selling price when asked. Enabling and disabling each look the
 * controller up afresh and pass null if there is none.
 */
#include "store/stocking/price_tag.h"

#include "localization/text_format.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "store/controller/gameplay.h"
#include "store/stocking/shelf_block.h"

void QV_PriceTag::OnEnable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    tagLayerSubscription_.Subscribe(gameplay ? &gameplay->onTagLayer : nullptr,
                                    engine::Ref<engine::Object>(this),
                                    [this](const std::string& layer) { TagLayer(layer); });
}

void QV_PriceTag::OnDisable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    tagLayerSubscription_.Unsubscribe(gameplay ? &gameplay->onTagLayer : nullptr);
}

void QV_PriceTag::TagLayer(const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // A negative index leaves the object on its present layer.
    if (layer >= 0) GetGameObject().SetLayer(layer);
}

void QV_PriceTag::SetItemPrice() {
    const QV_ShelfBlock* block = shelfBlock.Get();
    // A tag without a block shows $0.00.
    if (engine::Text* text = sellPrice.Get())
        text->text = TextFormat::Of("${0:0.00}", block ? block->SellingPrice() : 0.0f);
}
