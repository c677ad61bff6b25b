#pragma once
// The price label of a shelf block; it leaves the aim's way while a carton is carried.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <string>

class QV_ShelfBlock;

class QV_PriceTag : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sellPrice;
    engine::Ref<QV_ShelfBlock> shelfBlock;

    /// Moves the tag's object to the physics layer of that name.
    void TagLayer(const std::string& layerName);
    /// Shows the block's selling price.
    void SetItemPrice();
    /// A tap on the tag: prices are set through the set-price button instead.
    void TagClicked() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventSubscription<const std::string&> tagLayerSubscription_;
};
