#pragma once
// A carton lying in the store or carried: which product or furniture piece it holds, how many
// are left, whether its lid is open and its aim target. Picking up, opening, throwing and
// unpacking come with the carton actions.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "state/catalogue.h"
#include "store/controller/game_states.h"

#include <vector>

class QV_Item;
class QV_RaycastItem;

/// An open carton is handled as it lies; a sealed one gets the open and close buttons.
enum class BoxType { Open, Sealed };
/// An untaken gift carton.
enum class GiftBox { No, Yes };

class QV_DeliveryBox : public engine::Behaviour {
public:
    int boxID = 0;
    /// A product (below 80) or a furniture piece (80 and above).
    int itemID = 0;
    engine::Ref<QV_RaycastItem> raycastItem;
    BoxType boxType = BoxType::Open;
    ShelfType shelfType = ShelfType::None;
    GiftBox giftBox = GiftBox::No;

    int ItemCount() const { return itemCount; }
    void SetItemCount(int count) { itemCount = count; }
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool open) { isOpen = open; }
    /// The products inside, in filling order; the last one leaves first.
    std::vector<engine::Ref<QV_Item>>& ItemList() { return itemList; }
    const std::vector<engine::Ref<QV_Item>>& ItemList() const { return itemList; }

    /// Arms or disarms the carton's aim target.
    void IsClickkable(Clickable clickable);

private:
    int itemCount = 0;
    bool isOpen = false;
    std::vector<engine::Ref<QV_Item>> itemList;
};
