// The store controller's carton actions: picking a carton up and carrying it to the hold
// point, opening and closing it, throwing it away or into the bin, unpacking a furniture
// carton into a piece being placed, and removing empty cartons.

#include "store/controller/gameplay.h"

#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "shop/shop.h"
#include "state/item_data.h"
#include "store/aim/item_box_slot.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/hud_helpers.h"
#include "store/furniture/items_container.h"
#include "store/stocking/product_mesh.h"
#include "store/stocking/shelf_block.h"

namespace {

// Shared by the pick-up flight and the flight into the bin, so a change here alters both.
constexpr float kCarrySpeed = 2;
constexpr float kCarryHeight = 2;
// Added to the bin's own height: a carton sent to a bin at height 0 ends its flight at 0.8.
constexpr float kBinLift = 0.8f;
constexpr float kUnpackedBoxLife = 0.2f;

void EnableCollider(const engine::Ref<engine::Collider>& collider, bool enabled) {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(enabled);
}

}  // namespace

// Works on the current deliveryBox and does nothing without one. A gift carton leaves before any
// state changes, so it stays where it lies until its offer is granted.
void QV_Gameplay::PickItem() {
    QV_DeliveryBox* box = deliveryBox.Get();
    if (!box) return;
    if (box->giftBox == GiftBox::Yes) {
        // A gift is taken through its rewarded offer: once granted, the carton current then is
        // taken as the gift.
        if (QV_Shop* shop = QV_Shop::Instance())
            shop->CheckRewardedVideo(RewardType::GiftBox, [self = engine::Ref<QV_Gameplay>(this)] {
                // The grant can arrive later, so the controller is held by a Ref and looked up
                // again here.
                if (QV_Gameplay* gameplay = self.Get()) gameplay->PickGiftBox(gameplay->deliveryBox);
            });
        ManageInstruction(GetTranslation("Key_Tap_Pick_Item"), false, hud::kWhite);
        return;
    }
    gameState = GameStates::ItemPicked;
    // Physics must let go first, or gravity and collisions would work against the flight that
    // moves the carton.
    if (engine::Rigidbody* body = box->_Rigidbody.Get()) body->SetIsKinematic(true);
    engine::Transform& carton = box->GetTransform();
    // The target is an offset from itemPoint rather than a world position: a yOffset of 0.3 ends
    // the flight 0.3 above the hold point.
    MoveToPoint(&carton, kCarrySpeed, kCarryHeight, carton.Position(), glm::vec3(0, 1, 0) * box->yOffset,
                itemPoint);
    // A sealed carton shows exactly one of the two buttons, chosen by its lid; for an open one
    // they are left as they were.
    if (box->boxType == BoxType::Sealed) {
        hud::ShowButton(uiElements.openBtn, !box->IsOpen());
        hud::ShowButton(uiElements.closeBtn, box->IsOpen());
    }
    EnableCollider(playerCollider, true);
    ReportObjective({ObjectiveType::PickBox, ObjectiveType::PickItemBox});
    // Keeps the held carton out of aiming rays; ThrowItem raises the same event with "Raycast" to
    // undo it.
    onTagLayer.Invoke("Ignore Raycast");
    if (QV_ItemBoxSlot* slot = itemBoxSlot.Get()) slot->GetGameObject().SetActive(false);
    hud::ShowButton(uiElements.throwBtn, true);
    PlaySFX(gameplaySounds.swishSfx, 0.4f, 1.5f);
}

// Moves the lid of the held carton, or turns a furniture carton into its piece. A product carton
// stays in hand, and its aimed target is armed only while the lid is open and something is left to
// place.
void QV_Gameplay::OpenBox(bool open) {
    if (QV_DeliveryBox* box = deliveryBox.Get()) {
        box->BoxAnim(open);
        if (!box->IsFurnitureBox()) {
            const bool hasProducts = box->ItemCount() > 0;
            hud::ShowButton(uiElements.placeBtn, box->boxType == BoxType::Sealed && open && shelfBlock);
            if (QV_RaycastItem* target = detectedItem.Get())
                target->ManageClickable(open && hasProducts ? Clickable::Yes : Clickable::No);
            if (engine::GameObject* bar = uiElements.instructionBar.Get())
                bar->SetActive(open && detectedItem && hasProducts);
        } else {
            UnpackFurniture(*box);
        }
    }
    // Read after the branch above because UnpackFurniture clears deliveryBox: both buttons then
    // hide, whatever `open` says. With a carton still in hand exactly one of them shows.
    const bool holding = deliveryBox.IsAlive();
    hud::ShowButton(uiElements.openBtn, !open && holding);
    hud::ShowButton(uiElements.closeBtn, open && holding);
    ClickSFX();
}

// Swaps the carton for a copy of its furniture piece and enters placing mode. The carton is given
// up whether or not the piece can be made; a failure returns the player to the Free state with the
// rotate buttons hidden.
void QV_Gameplay::UnpackFurniture(QV_DeliveryBox& box) {
    EnableCollider(playerCollider, false);
    QV_ItemsContainer* piece = nullptr;
    if (const QV_ItemData* furniture = GetFurniture(box.itemID)) {
        if (engine::GameObject* copy = engine::Instantiate(furniture->itemPrefab)) {
            piece = copy->GetComponent<QV_ItemsContainer>();
            // A copy without a container can't be placed, so it is removed and the failure branch
            // below takes over.
            if (!piece) engine::Destroy(copy);
        }
    }
    // The delay keeps the carton alive for the reads of its boxID and itemID further down.
    engine::Destroy(&box.GetGameObject(), kUnpackedBoxLife);
    deliveryBox = nullptr;
    hud::ShowButton(uiElements.throwBtn, false);
    if (!piece) {
        // The carton's record stays, so the carton comes back at the next start.
        engine::Debug::LogErrorf("furniture carton {}: no furniture piece is made for item {}", box.boxID,
                                 box.itemID);
        gameState = GameStates::Free;
        hud::ShowButton(uiElements.rotLeftBtn, false);
        hud::ShowButton(uiElements.rotRightBtn, false);
        return;
    }
    itemContainer = piece;
    itemsContainers.emplace_back(piece);
    gameState = GameStates::AdjustFurniture;
    // As a trigger the piece reports overlaps but pushes nothing while it is being moved about.
    if (engine::Collider* collider = piece->myCollider.Get()) collider->isTrigger = true;
    piece->GetTransform().SetLocalEulerAngles({0, 180, 0});
    // The piece takes over the carton's identifier, which ties it to that carton's saved record.
    piece->SetBoxID(box.boxID);
    piece->PickContainer();
    piece->containerData = nullptr;
    SetFurniturePosition();
    hud::ShowButton(uiElements.rotLeftBtn, true);
    hud::ShowButton(uiElements.rotRightBtn, true);
}

// Ends the carrying, by a throw or into the bin. The buttons, the player's collider and the aim
// state are reset the same way in both cases; with empty hands only the sounds play.
void QV_Gameplay::ThrowItem() {
    if (QV_DeliveryBox* box = deliveryBox.Get()) {
        gameState = GameStates::Free;
        engine::Transform& carton = box->GetTransform();
        carton.SetParent(nullptr);
        // The pick-up flight would drag the carton back onto the hold point.
        StopFlight(carton);
        QV_RaycastItem* target = detectedItem.Get();
        // Only an empty carton aimed at a bin is binned. One with two products left is thrown like
        // any other, even when the bin is the target.
        if (target && box->ItemList().empty() && target->itemType == DetectedItem::Trash)
            BinCarton(*box, *target);
        else
            box->ThrowItem();
        hud::ShowButton(uiElements.throwBtn, false);
        hud::ShowButton(uiElements.openBtn, false);
        hud::ShowButton(uiElements.closeBtn, false);
        EnableCollider(playerCollider, false);
        // Cleared last, since the branch above still needs both the carton and its target.
        deliveryBox = nullptr;
        detectedItem = nullptr;
        onTagLayer.Invoke("Raycast");
    }
    ClickSFX();
    PlaySFX(gameplaySounds.swishSfx, 0.4f, 1.5f);
}

void QV_Gameplay::BinCarton(QV_DeliveryBox& box, QV_RaycastItem& bin) {
    ReportObjective({ObjectiveType::TrashBox});
    bin.CustomEvent();
    // Comes before the save below: it drops a save still pending from BoxSpawned, which could
    // otherwise write the record again afterwards. It also keeps the carton from being picked in
    // mid-flight.
    box.BeginRemoval();
    engine::Transform& carton = box.GetTransform();
    MoveToPoint(&carton, carton.Position(), bin.GetTransform().Position() + glm::vec3(0, 1, 0) * kBinLift,
                kCarrySpeed, kCarryHeight, true);
    SaveDeliveryBoxData(box, true);
}

// No carton is looked up here: the event reaches the listening cartons, and each decides in
// CleanCall whether it is empty enough to go.
void QV_Gameplay::CleanStore() {
    onCleanEvent.Invoke();
    UpdateCurrency();
}

// Builds a carton holding up to `count` products, or returns null after logging and removing the
// half-made copy. Callers must test the result.
QV_DeliveryBox* QV_Gameplay::MakeProductCarton(const QV_ItemData& product, glm::vec3 position,
                                               glm::vec3 euler, int count) {
    engine::GameObject* copy = engine::Instantiate(product.boxPrefab, position, engine::QuatFromEuler(euler));
    if (copy) copy->GetTransform().SetLocalEulerAngles(euler);
    QV_DeliveryBox* box = copy ? copy->GetComponent<QV_DeliveryBox>() : nullptr;
    const std::optional<engine::Bounds> mesh = TemplateMeshBounds(product.itemPrefab);
    if (!box || !mesh) {
        engine::Debug::LogErrorf("a carton of item {} can't be made from \"{}\"", product.itemID,
                                 product.boxPrefab);
        engine::Destroy(copy);
        return nullptr;
    }
    box->shelfType = product.shelfType;
    box->itemID = product.itemID;
    // A negative limit must not reach AddItems, where the default of -1 means filling every point;
    // here -1 becomes 0 and the carton stays empty.
    const int items = std::max(count, 0);
    // The limit counts per row, so 6 items may lay out up to 12 points on the two rows; AddItems
    // then fills just the first 6.
    box->SetPoints(mesh, items);
    box->AddItems(product.itemPrefab, items);
    return box;
}
