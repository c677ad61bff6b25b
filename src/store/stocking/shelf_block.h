#pragma once
// One block of a furniture piece: products of one kind standing on its item points, laid out
// from the width of the first product it takes; its price tag and the door it shares with the
// piece's other blocks. The stocking tap itself is the controller's (gameplay_stocking.cpp).

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/core/transform.h"
#include "state/catalogue.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

class QV_ContainerAnim;
class QV_Item;
class QV_PriceTag;

class QV_ShelfBlock : public engine::Behaviour {
public:
    /// The door or lid shared by the piece's blocks; optional.
    engine::Ref<QV_ContainerAnim> containerAnim;
    engine::Ref<QV_PriceTag> priceTag;
    ShelfType shelfType = ShelfType::None;
    /// Usable width of one row, along the block's right axis.
    float slotWidth = 1.4f;
    /// Factor on the product's half width (below 1 packs products closer).
    float closeRate = 1;
    /// Distance of the outer rows from the block's origin, along its forward axis.
    float rowGap = 0.15f;
    int rowCount = 2;
    /// Layout preview for authoring: points are not recorded.
    bool isDebug = false;
    engine::Ref<engine::MeshRenderer> debugMesh;
    /// The generated points; their number is the block's capacity.
    std::vector<engine::Ref<engine::Transform>> itemPoints;
    /// Raised after every change of the stock (the scene wires it to the piece's save).
    engine::SceneEvent onStateChange;

    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    std::vector<engine::Ref<QV_Item>>& ItemList() { return itemList; }
    const std::vector<engine::Ref<QV_Item>>& ItemList() const { return itemList; }
    bool IsShiting() const { return isShifting; }
    void SetShifting(bool shifting) { isShifting = shifting; }

    bool HasItems() const { return !itemList.empty(); }
    bool CanAddItem() const { return itemList.size() < itemPoints.size(); }
    /// Lays out as many points as fit for products of that mesh (the limit is not used).
    void SetPoints(const engine::MeshRenderer* mesh, int pointLimit);
    /// Preview: lays out from debugMesh.
    void SetPoints();
    /// Takes a product onto the list (the caller moves it to its point); the first one fixes
    /// the block's product and shows the tag.
    void AddItem(QV_Item* item);
    /// After a change: an emptied block forgets its product and hides its tag; then raises
    /// onStateChange.
    void OnStateChange();
    /// The selling price of the block's product, or 0 when empty.
    float SellingPrice() const;
    void SetPriceTag();
    /// Switches the outline of every product on the block.
    void ItemOutline(bool show);
    void SetTagLayer(bool isRaycast);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearPoints();

    int itemID = 0;
    bool isShifting = false;
    std::vector<engine::Ref<QV_Item>> itemList;
    engine::EventSubscription<> priceSubscription_;
};
