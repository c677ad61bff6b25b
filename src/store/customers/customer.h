#pragma once
// A customer: it walks to the shelf stops it was given, takes one or two products from each
// planned block with a grab animation, then joins the checkout queue, or walks out when it took
// nothing. Planning and spawning are the controller's (store/customers/gameplay_customers.cpp).

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "store/customers/character_behaviour.h"

#include <vector>

class QV_CurrencyClick;
class QV_Item;
class QV_ShelfBlock;

/// One planned stop: where the customer stands and the blocks it takes from, all of one piece.
struct CustomerData {
    engine::Ref<engine::Transform> shelfPoint;
    std::vector<engine::Ref<QV_ShelfBlock>> shelfBlocks;
};

class QV_Customer : public QV_CharacterBehaviour {
public:
    /// The hand: each grabbed product flies there.
    engine::Ref<engine::Transform> handPos;
    /// Holder of the card or notes offered at payment; hidden until then.
    engine::Ref<engine::Transform> currencyPos;
    /// Shown when the customer gets a plan.
    engine::Ref<engine::GameObject> shoppoingBag;
    /// The tap target on the offered money.
    engine::Ref<QV_CurrencyClick> currencyClick;
    /// The block whose door or lid the customer holds open.
    engine::Ref<QV_ShelfBlock> shelfBlock;
    /// Products taken at the current stop and not yet in the bag.
    int grabCount = 0;
    /// Position in itemsList of the next product to grab.
    int itemIndex = 0;
    /// The customer heads the checkout queue.
    bool canCheckout = false;

    bool CanChekout() const { return canCheckout; }
    /// The stops still to visit; the last one is the next.
    std::vector<CustomerData>& GetCustomerData() { return customerData; }
    void SetCustomerData(std::vector<CustomerData> data) { customerData = std::move(data); }
    /// The products taken, in the order taken.
    std::vector<engine::Ref<QV_Item>>& ItemsList() { return itemsList; }
    const std::vector<engine::Ref<QV_Item>>& ItemsList() const { return itemsList; }
    /// True once the customer has joined the checkout queue.
    bool InQueue() const { return inQueue_; }
    /// True once its products have been laid on the counter (they are laid once).
    bool ProductsLaid() const { return productsLaid_; }
    void MarkProductsLaid() { productsLaid_ = true; }

    /// Walks to the last stop.
    void DataAssigned();
    /// Arrival at a stop: takes the products of its blocks.
    void DestinationReached();
    /// After a stop: grab, next stop, the queue, or out with nothing.
    void CheckForItemsData();
    /// Animation events of the grab states.
    void GrabItem();
    void PutItemInBag();
    /// Adds `_Value` to the held block's door count, then opens or closes the door.
    void ManageAnim(int _Value, bool isOpen);
    /// Joins the checkout queue (once).
    void JoinQueue();
    /// Carries a product into `targetPos` in about 1/_Speed s of real time; it ends as its child.
    void MoveItem(engine::Ref<engine::Transform> _Item, engine::Ref<engine::Transform> targetPos,
                  float _Speed);

protected:
    void OnNoPath() override;

private:
    static engine::Routine MoveItemRoutine(engine::Ref<engine::Transform> item,
                                           engine::Ref<engine::Transform> target, float speed);
    void LeaveWithNothing();
    /// Shows or hides the product at that position of itemsList, if there is one.
    void ShowItem(int index, bool show);

    std::vector<CustomerData> customerData;
    std::vector<engine::Ref<QV_Item>> itemsList;
    bool inQueue_ = false;
    bool productsLaid_ = false;
};
