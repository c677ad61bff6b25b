// The store controller's aim: two rays from the camera along its view each frame (the first
// finds the target, shows its prompt and arms it; the second finds furniture that may be
// moved), and dropping the target with its prompt, outline and buttons.

#include "store/controller/gameplay.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/aim/item_box_slot.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/checkout/cash_counter.h"
#include "store/controller/hud_helpers.h"
#include "store/daycycle/store_badge.h"
#include "store/furniture/items_container.h"
#include "store/stocking/container_anim.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"

namespace {

using hud::kGreen;
using hud::kWhite;
using hud::ShowButton;

// Does nothing when the scene has no dot image assigned.
void SetDot(const engine::Ref<engine::Image>& dot, glm::vec4 color) {
    if (engine::Image* image = dot.Get()) image->color = color;
}

void ShowPanel(const engine::Ref<QV_ItemBoxSlot>& slot, bool show) {
    if (QV_ItemBoxSlot* panel = slot.Get()) panel->GetGameObject().SetActive(show);
}

}  // namespace

// Searches up the hierarchy, so the collider that was hit may sit on a child of the object that
// carries the target component.
QV_RaycastItem* QV_Gameplay::FindTarget(engine::GameObject& hitObject) {
    return hitObject.GetComponentInParent<QV_RaycastItem>();
}

// A request to switch the aim on is refused during CheckOut. Switching it off does not drop the
// current target: Raycast just stops acting on what it hits, and SecondRay returns early.
void QV_Gameplay::RaycastStatus(bool canCast) {
    castRay = canCast && gameState != GameStates::CheckOut;
}

// One aim step. The first ray changes the target only when it meets a different one, then the
// second ray looks for movable furniture. Both cast along the same view line, and while furniture
// is being carried both use detectionLayer_3.
void QV_Gameplay::Raycast() {
    const engine::Transform* view = cameraTransform.Get();
    if (!view) return;
    const glm::vec3 origin = view->Position();
    const glm::vec3 direction = view->Forward();
    const bool carryingFurniture = gameState == GameStates::AdjustFurniture;

    engine::RaycastHit hit;
    const bool found = engine::Physics::Raycast(origin, direction, rayLength,
                                                carryingFurniture ? detectionLayer_3 : detectionLayer_1, hit);
    if (!found) {
        if (castRay) {
            NotDetected();
            // With nothing hit, the distance ahead falls back to the full ray length. While
            // castRay is off it keeps its last value.
            forwardDis = rayLength;
        }
    } else if (castRay) {
        engine::GameObject* hitObject = hit.GetGameObject();
        if (!hitObject) {
            NotDetected();
            forwardDis = rayLength;
        } else {
            forwardDis = glm::distance(origin, hit.point);
            QV_RaycastItem* target = FindTarget(*hitObject);
            // Staying on the same target does nothing, so its prompt is not rebuilt and its events
            // are not raised again each frame. A hit without a target component leaves the current
            // aim as it is.
            if (target && detectedItem.Get() != target) {
                // Must come before the new target is stored, because NotDetected disarms and
                // clears whatever detectedItem holds at that moment.
                NotDetected();
                detectedItem = target;
                target->ManageOuline(false);
                ActOnTarget(*target);
            }
        }
    }
    SecondRay();
}

// Sets the prompt and arms the target by its kind, if the game state allows it. A refused target
// still stays in detectedItem, so it is not tried again until that reference changes.
void QV_Gameplay::ActOnTarget(QV_RaycastItem& target) {
    const bool free = gameState == GameStates::Free;
    switch (target.itemType) {
        case DetectedItem::Pickup:
            if (!free) break;
            ManageInstruction(GetTranslation("Key_Tap_Pick_Item"), true, kWhite);
            SetDot(uiElements.dotImg, kGreen);
            if (QV_DeliveryBox* box = target.GetComponentInParent<QV_DeliveryBox>()) {
                deliveryBox = box;
                box->IsClickkable(Clickable::Yes);
                // The panel describes the last product in the list, so an empty carton must be
                // skipped: back() on an empty list is undefined.
                if (!box->ItemList().empty())
                    if (QV_ItemBoxSlot* slot = itemBoxSlot.Get()) {
                        slot->GetGameObject().SetActive(true);
                        slot->SetInfo(box->ItemList().back().Get());
                    }
            }
            break;
        case DetectedItem::ShelfBlock:
            AimAtShelfBlock(target);
            break;
        case DetectedItem::CashCounter:
            if (!free) break;
            ManageInstruction(GetTranslation("Key_Tap_Checkout"), true, kWhite);
            SetDot(uiElements.dotImg, kGreen);
            cashCounter = target.GetComponentInParent<QV_CashCounter>();
            target.ManageClickable(Clickable::Yes);
            break;
        case DetectedItem::Trash:
            // Also allowed with a carton in hand, unlike the other kinds that require the Free
            // state.
            if (!free && gameState != GameStates::ItemPicked) break;
            ManageInstruction(GetTranslation("Key_Trash_Box"), true, kWhite);
            target.ManageClickable(Clickable::Yes);
            break;
        case DetectedItem::Laptop:
            if (!free) break;
            ManageInstruction(GetTranslation("Key_Tap_Place_Order"), true, kWhite);
            target.ManageClickable(Clickable::Yes);
            break;
        case DetectedItem::StoreBadge: {
            const QV_StoreBadge* badge = storeBadge.Get();
            if (!free || !badge) break;
            // The prompt names what a tap will do, so an open store offers closing.
            ManageInstruction(
                GetTranslation(badge->IsStorOpen() ? "Key_Tap_Close_Store" : "Key_Tap_Open_Store"), true,
                kWhite);
            SetDot(uiElements.dotImg, kGreen);
            target.ManageClickable(Clickable::Yes);
            break;
        }
        case DetectedItem::StoreHeader:
            if (!free) break;
            ManageInstruction(GetTranslation("Key_Tap_Store_Name"), true, kWhite);
            target.ManageClickable(Clickable::Yes);
            break;
        case DetectedItem::Cashier:
            if (!free) break;
            // With a cashier already hired only the prompt appears. The target stays unarmed, so a
            // tap on it raises nothing.
            if (SaveData::Instance().gameValues.cashierHired) {
                ManageInstruction(GetTranslation("Key_Already_Hired"), true, kWhite);
            } else {
                ManageInstruction(GetTranslation("Key_Tap_To_Hire"), true, kWhite);
                target.ManageClickable(Clickable::Yes);
            }
            break;
        // Nothing to arm from the first ray; furniture of kind ItemContainer is picked up by
        // SecondRay.
        case DetectedItem::None:
        case DetectedItem::PriceTag:
        case DetectedItem::ItemContainer:
            break;
    }
}

// A shelf block serves two purposes: with free hands it offers price setting for its stock, and
// with a carton in hand it offers stocking. Other states ignore it.
void QV_Gameplay::AimAtShelfBlock(QV_RaycastItem& target) {
    QV_ShelfBlock* block = target.GetComponentInParent<QV_ShelfBlock>();
    if (!block) return;
    if (gameState == GameStates::Free) {
        // Stored before the stock test, so an empty block is remembered too, though no outline or
        // button appears for it.
        shelfBlock = block;
        if (!block->HasItems()) return;
        if (block->priceTag) priceTag = block->priceTag;
        block->ItemOutline(true);
        ShowButton(uiElements.setPriceBtn, true);
        if (QV_ContainerAnim* door = block->containerAnim.Get()) door->OpenAnim();
    } else if (gameState == GameStates::ItemPicked) {
        QV_DeliveryBox* box = deliveryBox.Get();
        if (!box) return;
        // An empty carton has nothing to place, so the prompt and the place button go and the
        // block is not selected.
        if (box->ItemCount() <= 0) {
            if (engine::GameObject* bar = uiElements.instructionBar.Get()) bar->SetActive(false);
            ShowButton(uiElements.placeBtn, false);
            return;
        }
        shelfBlock = block;
        if (QV_ContainerAnim* door = block->containerAnim.Get()) {
            door->OpenCount(1);
            door->OpenAnim();
        }
        // Placing needs a sealed-type carton whose lid is open. In other cases the instruction
        // below still appears, but the block is not armed.
        if (box->boxType == BoxType::Sealed && box->IsOpen()) {
            ShowButton(uiElements.placeBtn, true);
            target.ManageClickable(Clickable::Yes);
        }
        ManageInstruction(InstructionText(box->shelfType), true, kWhite);
    }
}

// Selects a furniture piece, keeps it only while it is hit, and feeds the long press that starts
// moving it. During AdjustFurniture the drop test is skipped, so the carried piece stays selected.
void QV_Gameplay::SecondRay() {
    const engine::Transform* view = cameraTransform.Get();
    if (!view || !castRay) return;
    const bool carryingFurniture = gameState == GameStates::AdjustFurniture;
    engine::RaycastHit hit;
    const bool found = engine::Physics::Raycast(view->Position(), view->Forward(), rayLength,
                                                carryingFurniture ? detectionLayer_3 : detectionLayer_4, hit);
    // A piece stays selected only while this ray meets it. The first ray may see no change
    // (bare floor behind), so losing the piece drops the whole aim: its prompt goes, a press
    // on it stops, and the first ray finds its target afresh.
    if (QV_ItemsContainer* selected = itemContainer.Get();
        selected && !carryingFurniture && (!found || hit.GetGameObject() != &selected->GetGameObject())) {
        selected->ManageOuline(false);
        // Cleared before the call, because NotDetected spares the prompt and the running press as
        // long as a piece is selected.
        itemContainer = nullptr;
        NotDetected();
    }
    if (!found) return;

    if (!itemContainer) {
        engine::GameObject* hitObject = hit.GetGameObject();
        QV_RaycastItem* target = hitObject ? FindTarget(*hitObject) : nullptr;
        if (target && target->itemType == DetectedItem::ItemContainer) {
            if (gameState != GameStates::Free) return;
            // Moving furniture starts at objective index 6: at 5 the piece gives no prompt and is
            // not selected.
            if (SaveData::Instance().gameValues.objectiveIndex > 5) {
                ManageInstruction(GetTranslation("Key_Move_Furniture"), true, kWhite);
                // Taken from the hit object itself, not from a parent. This matches the drop test
                // above, which compares the hit object with the container's own object.
                if (QV_ItemsContainer* container = hitObject->GetComponent<QV_ItemsContainer>()) {
                    itemContainer = container;
                    target->ManageClickable(Clickable::Yes);
                }
            }
        }
    }
    // Reached every frame while a piece is selected in the Free state, so the press can be
    // followed over time.
    if (gameState != GameStates::Free || !itemContainer) return;
    LongPressInput();
}

// Releases everything the aim holds and hides what it showed. Raycast calls it on every frame
// without a hit, so it must stay harmless when there is nothing left to release. A piece being
// carried is left alone.
void QV_Gameplay::NotDetected() {
    if (gameState == GameStates::AdjustFurniture) return;
    // With a piece still selected, the press and the prompt survive this call. The selection is
    // cleared further down, and the second ray of the same frame can select the piece again
    // without breaking the press.
    if (detectionInProgress && !itemContainer) StopAdjustment();
    if (!itemContainer)
        if (engine::GameObject* bar = uiElements.instructionBar.Get()) bar->SetActive(false);
    SetDot(uiElements.dotImg, kWhite);
    // Outside the Free state deliveryBox is kept, since with a carton in hand AimAtShelfBlock
    // reads the carried one from it.
    if (gameState == GameStates::Free) {
        cashCounter = nullptr;
        if (QV_DeliveryBox* box = deliveryBox.Get()) {
            box->IsClickkable(Clickable::No);
            ShowButton(uiElements.openBtn, false);
            ShowPanel(itemBoxSlot, false);
        }
        deliveryBox = nullptr;
    }
    if (QV_ShelfBlock* block = shelfBlock.Get()) {
        block->ItemOutline(false);
        if (block->HasItems() || gameState == GameStates::ItemPicked)
            if (QV_ContainerAnim* door = block->containerAnim.Get()) {
                door->OpenCount(-1);
                door->CloseAnim();
            }
        shelfBlock = nullptr;
        ShowButton(uiElements.placeBtn, false);
    }
    // Disarmed while the reference is still held; this hides the outline and raises
    // onNotClickable.
    if (QV_RaycastItem* target = detectedItem.Get()) target->ManageClickable(Clickable::No);
    detectedItem = nullptr;
    if (QV_ItemsContainer* container = itemContainer.Get()) container->ManageOuline(false);
    itemContainer = nullptr;
    if (priceTag) ShowButton(uiElements.setPriceBtn, false);
    priceTag = nullptr;
}
