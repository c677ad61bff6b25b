#pragma once
// A carton lying in the store or carried: which product or furniture piece it holds, the
// products inside on two rows of item points, its lid, its aim target and its saved record.
// The controller's carton actions (pick up, open, throw, bin, unpack) live beside it in
// gameplay_cartons.cpp.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/bounds.h"
#include "state/catalogue.h"
#include "store/controller/game_states.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class QV_Item;
class QV_RaycastItem;

/// An open carton is handled as it lies; a sealed one gets the open and close buttons.
enum class BoxType { Open, Sealed };
/// An untaken gift carton.
enum class GiftBox { No, Yes };

class QV_DeliveryBox : public engine::Behaviour {
public:
    /// Plays the lid states "OpenBox" and "CloseBox".
    engine::Ref<engine::Animator> boxAnimator;
    engine::Ref<engine::Rigidbody> _Rigidbody;
    /// The saved record's identifier.
    int boxID = 0;
    /// A product (below 80) or a furniture piece (80 and above).
    int itemID = 0;
    /// Length of one row of item points, along the carton's forward axis.
    float slotWidth = 1.4f;
    /// Distance of each row from the carton's centre line, along its right axis.
    float rowGap = 0.15f;
    /// Factor on the product's half width (below 1 packs products closer).
    float closeRate = 1;
    /// Height above the hold point while carried.
    float yOffset = 0;
    /// Layout preview for authoring: points are not recorded and copies are not counted.
    bool isDebug = false;
    engine::Ref<engine::MeshRenderer> debugMesh;
    engine::Ref<QV_RaycastItem> raycastItem;
    BoxType boxType = BoxType::Open;
    ShelfType shelfType = ShelfType::None;
    GiftBox giftBox = GiftBox::No;
    /// Row 0 first, each row front to back.
    std::vector<engine::Ref<engine::Transform>> itemPoints;

    int ItemCount() const { return itemCount; }
    void SetItemCount(int count) { itemCount = count; }
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool open) { isOpen = open; }
    /// The products inside, in filling order; the last one leaves first.
    std::vector<engine::Ref<QV_Item>>& ItemList() { return itemList; }
    const std::vector<engine::Ref<QV_Item>>& ItemList() const { return itemList; }
    bool IsFurnitureBox() const { return Catalogue::IsFurnitureID(itemID); }
    /// True once the carton is on its way out (binned or cleaned away): it can't be picked.
    bool IsBeingRemoved() const { return removing_; }

    // [SECTION] Layout and filling
    /// Lays out two rows of item points for a product of that mesh, at most `pointLimit` a row.
    void SetPoints(engine::MeshRenderer* mesh, int pointLimit);
    /// The same from the mesh's world bounds (a product template measured where it stands).
    void SetPoints(std::optional<engine::Bounds> meshBounds, int pointLimit);
    /// Preview: lays out from debugMesh and fills the points with copies of its object.
    void SetPoints();
    /// Puts a copy of the product template on every item point (or on the first `limit`).
    void AddItems(std::string_view productTemplate, int limit = -1);
    void ShowPoints();
    void HidePoints();

    // [SECTION] State
    /// Set-up after the carton was created or restored; `saveState` writes its record 2 s later.
    void BoxSpawned(bool saveState);
    void BoxAnim(bool open);
    /// The products show while the lid is open.
    void ItemsVisibility();
    void IsClickkable(Clickable clickable);

    // [SECTION] Actions
    /// The carton's tap: picks it up (a gift carton asks for its offer instead).
    void PickItem();
    /// Drops the carton with a throw forward and up.
    void ThrowItem();
    void SaveBoxState();
    /// Removing empty cartons: this one goes if it holds nothing.
    void CleanCall();
    /// Marks the carton as going away: disarmed at once, never picked again, no pending save.
    void BeginRemoval();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearPoints();

    int itemCount = 0;
    bool isOpen = false;
    bool removing_ = false;
    std::vector<engine::Ref<QV_Item>> itemList;
    engine::EventSubscription<> cleanSubscription_;
};
