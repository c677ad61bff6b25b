#pragma once
// One block of a furniture piece: products of one kind standing on its item points, its price
// tag and the door it shares with the piece's other blocks. Laying out points and taking
// products in and out come with stocking.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/core/transform.h"
#include "state/catalogue.h"

#include <vector>

class QV_ContainerAnim;
class QV_Item;
class QV_PriceTag;

class QV_ShelfBlock : public engine::Behaviour {
public:
    engine::Ref<QV_ContainerAnim> containerAnim;
    engine::Ref<QV_PriceTag> priceTag;
    ShelfType shelfType = ShelfType::None;
    float slotWidth = 1.4f;
    float closeRate = 1;
    float rowGap = 0.15f;
    int rowCount = 2;
    std::vector<engine::Ref<engine::Transform>> itemPoints;
    /// Raised after every change of the stock.
    engine::SceneEvent onStateChange;

    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    std::vector<engine::Ref<QV_Item>>& ItemList() { return itemList; }
    const std::vector<engine::Ref<QV_Item>>& ItemList() const { return itemList; }
    bool HasItems() const { return !itemList.empty(); }
    bool CanAddItem() const { return itemList.size() < itemPoints.size(); }
    /// Switches the outline of every product on the block.
    void ItemOutline(bool show);

private:
    int itemID = 0;
    std::vector<engine::Ref<QV_Item>> itemList;
};
