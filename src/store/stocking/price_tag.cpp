#include "store/stocking/price_tag.h"

#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "store/controller/gameplay.h"

void QV_PriceTag::OnEnable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay || subscribed_) return;
    tagLayerSubscription_ = gameplay->onTagLayer.Add(engine::Ref<engine::Object>(this),
                                                     [this](const std::string& layer) { TagLayer(layer); });
    subscribed_ = true;
}

void QV_PriceTag::OnDisable() {
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance(); gameplay && subscribed_)
        gameplay->onTagLayer.Remove(tagLayerSubscription_);
    subscribed_ = false;
}

void QV_PriceTag::TagLayer(const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer >= 0) GetGameObject().SetLayer(layer);
}
