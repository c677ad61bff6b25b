// The store controller's stocking: each tap of the place button moves the carried carton's
// last product in a short arc onto the next free point of the aimed shelf block, or places
// the carried furniture piece.

#include "store/controller/gameplay.h"

#include "effects/my_utility.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "state/catalogue.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/hud_helpers.h"
#include "store/furniture/items_container.h"
#include "store/stocking/product_mesh.h"
#include "store/stocking/shelf_block.h"

namespace {

constexpr float kStockSpeed = 3;
constexpr float kStockHeight = 0.5f;
constexpr float kItemSoundDelay = 0.2f;

}  // namespace

// Picks the hint by the carton's shelf type, not the block's, so the player reads where the
// carried products belong.
std::string QV_Gameplay::InstructionText(ShelfType shelfType) const {
    switch (shelfType) {
        case ShelfType::Vegetable_Rack:
            return GetTranslation("Key_Place_On_Rack");
        case ShelfType::Shelf_Large:
        case ShelfType::Shelf_Small:
            return GetTranslation("Key_Place_On_Shelf");
        case ShelfType::Fridge:
        case ShelfType::DoubleFreezer:
            return GetTranslation("Key_Place_In_Fridge");
        default:
            return "None";
    }
}

// With both a carton and a block at hand, every path of the first branch returns, so furniture is
// placed only when one of the two is missing. The checks go from shelf type to contents to space,
// and no product moves until all have passed.
void QV_Gameplay::PlaceItem() {
    ClickSFX();
    QV_DeliveryBox* box = deliveryBox.Get();
    QV_ShelfBlock* block = shelfBlock.Get();
    if (box && block) {
        // Refusals leave the carton and the block as they are.
        if (box->shelfType != block->shelfType) {
            ManageInstruction(InstructionText(box->shelfType), true, hud::kWhite);
            return;
        }
        if (box->ItemList().empty()) {
            if (engine::GameObject* bar = uiElements.instructionBar.Get()) bar->SetActive(false);
            hud::ShowButton(uiElements.placeBtn, false);
            ReportObjective({ObjectiveType::PlaceItems});
            return;
        }
        // An item id of 0 on the block matches any product; any other id must equal the carton's.
        if (block->ItemID() != 0 && block->ItemID() != box->itemID) {
            ManageInstruction(GetTranslation("Key_Place_Same"), true, hud::kRed);
            return;
        }
        QV_Item* item = box->ItemList().back().Get();
        if (!item) return;
        // Points are laid out only while the block is empty, from this product's mesh and the
        // carton's count before the product leaves it. Later products use the same points, so
        // those already standing there keep their places.
        if (!block->HasItems()) {
            const engine::MeshRenderer* mesh = FirstMeshRenderer(item->GetGameObject());
            // A product that can't be measured never fits.
            if (!mesh) {
                ManageInstruction(GetTranslation("Key_Rack_Full"), true, hud::kRed);
                return;
            }
            block->SetPoints(mesh, box->ItemCount());
        }
        if (!block->CanAddItem()) {
            ManageInstruction(GetTranslation("Key_Rack_Full"), true, hud::kRed);
            return;
        }
        block->AddItem(item);
        block->OnStateChange();
        // Looked up after AddItem, so the list's size already counts the new product: with two on
        // the block before, the size is 3 and the product goes to itemPoints[2].
        const engine::Ref<engine::Transform> point = block->itemPoints[block->ItemList().size() - 1];
        engine::Transform& moving = item->GetTransform();
        MoveToPoint(&moving, kStockSpeed, kStockHeight, moving.Position(), glm::vec3(0), point);

        // The moved product was taken from the back of the list, so pop_back removes that same
        // one. The count is then set from the shortened list, and both must be up to date before
        // the carton is saved.
        box->ItemList().pop_back();
        box->SetItemCount(static_cast<int>(box->ItemList().size()));
        SaveDeliveryBoxData(*box, false);
        // This was the carton's last product, so the objective is reported here without waiting
        // for another tap on the empty carton.
        if (box->ItemList().empty()) {
            NotDetected();
            ReportObjective({ObjectiveType::PlaceItems});
        }
        MyUtility::Invoke(
            this, [this] { PlaySFX(gameplaySounds.itemSfx, 1, 1); }, kItemSoundDelay);
        return;
    }
    if (gameState == GameStates::AdjustFurniture && itemContainer) PlaceFurniture();
}
