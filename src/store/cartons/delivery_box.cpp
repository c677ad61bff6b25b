// The carton component: its item-point layout and filling, its lid, its tap, its throw and its
// part in removing empty cartons.

#include "store/cartons/delivery_box.h"

#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/controller/gameplay.h"
#include "store/stocking/row_layout.h"

namespace {

// ThrowItem multiplies both throw values by the mass and applies them as an impulse, so they act
// as speed changes. A carton of mass 2 gets an impulse of 10 forward and still gains a speed of 5.
constexpr float kThrowForward = 5;
constexpr float kThrowUp = 3;
constexpr float kSaveAfterSpawn = 2;
constexpr float kSaveAfterThrow = 3;
constexpr float kRemoveDelay = 0.2f;

// An unknown layer name gives a negative index, and the object then stays on its present layer.
void MoveToLayer(engine::GameObject& object, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer >= 0) object.SetLayer(layer);
}

}  // namespace

// Subscribed only while enabled, so a disabled carton takes no part in a clean-up.
void QV_DeliveryBox::OnEnable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    cleanSubscription_.Subscribe(gameplay ? &gameplay->onCleanEvent : nullptr,
                                 engine::Ref<engine::Object>(this), [this] { CleanCall(); });
}

void QV_DeliveryBox::OnDisable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    cleanSubscription_.Unsubscribe(gameplay ? &gameplay->onCleanEvent : nullptr);
}

// [SECTION] Layout and filling

void QV_DeliveryBox::ClearPoints() {
    for (const engine::Ref<engine::Transform>& point : itemPoints) {
        engine::Transform* t = point.Get();
        if (!t) continue;
        // Detached at once, so a new layout in the same frame never sees the old points.
        t->SetParent(nullptr);
        engine::Destroy(&t->GetGameObject());
    }
    itemPoints.clear();
}

void QV_DeliveryBox::SetPoints(engine::MeshRenderer* mesh, int pointLimit) {
    if (!mesh) return;
    // Remembered so that the overload without arguments can lay out the same mesh again.
    debugMesh = mesh;
    SetPoints(std::optional<engine::Bounds>(mesh->Bounds()), pointLimit);
}

// Lays two parallel rows along the carton's forward axis, rowGap to either side of its centre.
// Both share one row layout, so a count of 4 gives 8 points. With offset 1, spacing 1 and count 3,
// the points lie at 1, 0 and -1. Missing bounds leave the old points untouched.
void QV_DeliveryBox::SetPoints(std::optional<engine::Bounds> meshBounds, int pointLimit) {
    if (!meshBounds) return;
    ClearPoints();
    const float half = meshBounds->extents.x * closeRate;
    const RowLayout row = ComputeRowLayout(slotWidth, half, pointLimit);
    engine::Transform& self = GetTransform();
    for (int side = 0; side < 2; ++side) {
        const float across = side == 0 ? -rowGap : rowGap;
        glm::vec3 point = self.Position() + self.Right() * across + self.Forward() * row.offset;
        for (int i = 0; i < row.count; ++i) {
            engine::GameObject* object = engine::GameObject::Create("ItemPoint");
            engine::Transform& t = object->GetTransform();
            t.SetPosition(point);
            t.SetParent(&self, true);
            t.SetLocalEulerAngles({0, 180, 0});
            t.SetLocalScale({1, 1, 1});
            itemPoints.emplace_back(&t);
            point -= self.Forward() * row.spacing;
        }
    }
}

// Previews the layout by hanging a bare mesh at each point. The copies carry no QV_Item and are
// not added to the stock.
void QV_DeliveryBox::SetPoints() {
    engine::MeshRenderer* mesh = debugMesh.Get();
    if (!mesh) return;
    const bool wasDebug = isDebug;
    isDebug = true;
    SetPoints(mesh, 20);
    for (const engine::Ref<engine::Transform>& point : itemPoints) {
        engine::GameObject* copy = engine::GameObject::Create("PreviewItem", point.Get());
        copy->AddComponent<engine::MeshRenderer>()->SetMesh(mesh->SharedMesh());
    }
    isDebug = wasDebug;
}

// Fills points in list order, so the first row is full before the second begins. A negative limit
// means every point; a limit of 3 stops after three copies. A point that no longer exists is
// skipped without using up the limit.
void QV_DeliveryBox::AddItems(std::string_view productTemplate, int limit) {
    int placed = 0;
    for (const engine::Ref<engine::Transform>& ref : itemPoints) {
        if (limit >= 0 && placed >= limit) break;
        engine::Transform* point = ref.Get();
        if (!point) continue;
        engine::GameObject* copy =
            engine::Instantiate(productTemplate, point->Position(), point->Rotation(), point);
        // A failed copy ends the filling, and the products placed so far stay.
        if (!copy) break;
        engine::Transform& t = copy->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale({1, 1, 1});
        ++placed;
        // Only copies with a QV_Item count as stock, and none do in debug mode.
        if (QV_Item* item = copy->GetComponent<QV_Item>(); item && !isDebug) {
            itemList.emplace_back(item);
            ++itemCount;
        }
    }
    if (engine::Rigidbody* body = _Rigidbody.Get()) body->SetIsKinematic(false);
}

void QV_DeliveryBox::ShowPoints() {
    for (const engine::Ref<engine::Transform>& point : itemPoints)
        if (point) point->GetGameObject().SetActive(true);
}

void QV_DeliveryBox::HidePoints() {
    for (const engine::Ref<engine::Transform>& point : itemPoints)
        if (point) point->GetGameObject().SetActive(false);
}

// [SECTION] State

void QV_DeliveryBox::BoxSpawned(bool saveState) {
    if (isOpen)
        if (engine::Animator* animator = boxAnimator.Get()) {
            // Plays the lid quickly for a carton that spawns already open; BoxAnim sets the speed
            // back to 1.
            animator->speed = 5;
            animator->Play("OpenBox");
        }
    ItemsVisibility();
    // Delayed, so the save sees the carton as it is two seconds later, not at the moment of
    // spawning.
    if (saveState) Invoke(&QV_DeliveryBox::SaveBoxState, kSaveAfterSpawn);
}

// The delayed call reads isOpen when it runs. A lid closed at 0 and reopened at 0.5 seconds
// therefore still ends with its products shown.
void QV_DeliveryBox::BoxAnim(bool open) {
    isOpen = open;
    if (engine::Animator* animator = boxAnimator.Get()) {
        animator->speed = 1;
        animator->Play(open ? "OpenBox" : "CloseBox");
    }
    // Products show as the lid opens, and hide once it has closed.
    Invoke(&QV_DeliveryBox::ItemsVisibility, open ? 0.0f : 1.0f);
}

void QV_DeliveryBox::ItemsVisibility() {
    if (isOpen)
        ShowPoints();
    else
        HidePoints();
}

void QV_DeliveryBox::IsClickkable(Clickable clickable) {
    if (QV_RaycastItem* target = raycastItem.Get()) target->ManageClickable(clickable);
}

// [SECTION] Actions

void QV_DeliveryBox::PickItem() {
    // A carton being removed exists a moment longer, but must not be picked up in that time.
    if (removing_) return;
    const bool gift = giftBox == GiftBox::Yes;
    if (const QV_RaycastItem* target = raycastItem.Get(); target && target->isClickable == Clickable::Yes) {
        // Changed until ThrowItem moves the carton to the "Raycast" layer. A gift carton keeps its
        // layer, and is not disarmed below either.
        if (!gift) MoveToLayer(GetGameObject(), "Ignore Raycast");
        if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->PickItem();
    }
    if (!gift) IsClickkable(Clickable::No);
}

void QV_DeliveryBox::ThrowItem() {
    IsClickkable(Clickable::No);
    GetTransform().SetParent(nullptr);
    if (engine::Rigidbody* body = _Rigidbody.Get()) {
        // Must precede AddForce, since a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        body->AddForce(GetTransform().Forward() * kThrowForward * body->mass +
                           glm::vec3(0, 1, 0) * kThrowUp * body->mass,
                       engine::ForceMode::Impulse);
    }
    MoveToLayer(GetGameObject(), "Raycast");
    Invoke(&QV_DeliveryBox::SaveBoxState, kSaveAfterThrow);
}

void QV_DeliveryBox::SaveBoxState() {
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->SaveDeliveryBoxData(*this, false);
}

void QV_DeliveryBox::CleanCall() {
    // Only empty cartons go, and one already being removed is not handled twice.
    if (removing_ || !itemList.empty()) return;
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    // The carton in the player's hands and unopened furniture the player paid for stay.
    if (IsFurnitureBox()) return;
    if (gameplay && gameplay->deliveryBox.Get() == this && gameplay->gameState == GameStates::ItemPicked)
        return;
    // Comes before the record is removed and the object destroyed, so that no delayed save is left
    // to run in the 0.2 seconds the carton still exists.
    BeginRemoval();
    if (gameplay) gameplay->SaveDeliveryBoxData(*this, true);
    engine::Destroy(&GetGameObject(), kRemoveDelay);
}

void QV_DeliveryBox::BeginRemoval() {
    removing_ = true;
    IsClickkable(Clickable::No);
    // Stops a save scheduled by BoxSpawned or ThrowItem from storing a carton that is on its way
    // out.
    CancelInvoke(&QV_DeliveryBox::SaveBoxState);
}
