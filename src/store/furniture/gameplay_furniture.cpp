// The store controller's furniture placement: the 2-second long press that picks a placed
// piece up, the carried piece following the aim, turning it in quarter turns and placing it.

#include "store/controller/gameplay.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation_rebuild.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "store/aim/raycast_item.h"
#include "store/controller/hud_helpers.h"
#include "store/furniture/items_container.h"
#include "store/player/third_person_camera.h"

#include <cmath>
#include <limits>

namespace {

/// Fill gained per second of game time: a press takes 2 seconds.
constexpr float kPressRate = 0.5f;
/// The view's pitch while a piece is carried, so the floor in front is aimed at.
constexpr float kCarryPitch = 22;

void ShowFill(const engine::Ref<engine::Image>& fill, bool show, float amount) {
    engine::Image* image = fill.Get();
    if (!image) return;
    image->SetFillAmount(amount);
    image->GetGameObject().SetActive(show);
}

// The first pointer that is not the right mouse button's look drag.
const engine::PointerState* PressPointer() {
    for (const engine::PointerState& pointer : engine::Input::Pointers())
        if (!pointer.secondary && (pointer.down || pointer.held || pointer.up)) return &pointer;
    return nullptr;
}

}  // namespace

int QV_Gameplay::ExactAngle(float angle) {
    const double quarters = std::trunc((static_cast<double>(angle) + 10.0) / 90.0);
    if (!std::isfinite(quarters) || std::abs(quarters) > std::numeric_limits<int>::max() / 90) return 0;
    return 90 * static_cast<int>(quarters);
}

void QV_Gameplay::LongPressInput() {
    const engine::PointerState* pointer = PressPointer();
    if (!pointer) return;
    if (pointer->down && !detectionInProgress) {
        const engine::Camera* camera = engine::Camera::Main();
        const QV_ItemsContainer* piece = itemContainer.Get();
        engine::RaycastHit hit;
        if (camera && piece &&
            engine::Physics::Raycast(camera->ScreenPointToRay(pointer->position), hit, rayLength,
                                     detectionLayer_2) &&
            hit.GetGameObject() == &piece->GetGameObject())
            StartAdjustment();
    }
    if (pointer->up && detectionInProgress) StopAdjustment();
}

void QV_Gameplay::StartAdjustment() {
    detectionInProgress = true;
    StopRoutine(adjustmentCoroutine);
    adjustmentCoroutine = StartRoutine(AdjustmentRoutine(this));
}

void QV_Gameplay::StopAdjustment() {
    StopRoutine(adjustmentCoroutine);
    adjustmentCoroutine = {};
    ShowFill(uiElements.adjustmentFill, false, 0);
    detectionInProgress = false;
}

engine::Routine QV_Gameplay::AdjustmentRoutine(QV_Gameplay* self) {
    float fill = 0;
    ShowFill(self->uiElements.adjustmentFill, true, fill);
    while (fill < 1) {
        co_await engine::NextFrame{};
        fill += engine::Time::DeltaTime() * kPressRate;
        ShowFill(self->uiElements.adjustmentFill, true, fill);
    }
    ShowFill(self->uiElements.adjustmentFill, false, 0);
    if (engine::GameObject* bar = self->uiElements.instructionBar.Get()) bar->SetActive(false);
    hud::ShowButton(self->uiElements.setPriceBtn, false);
    self->adjustmentCoroutine = {};
    if (QV_RaycastItem* target = self->detectedItem.Get()) target->ManageClickable(Clickable::No);
    QV_ItemsContainer* piece = self->itemContainer.Get();
    // The rotate buttons come only with a piece to turn.
    if (!piece) co_return;
    hud::ShowButton(self->uiElements.rotLeftBtn, true);
    hud::ShowButton(self->uiElements.rotRightBtn, true);
    self->gameState = GameStates::AdjustFurniture;
    engine::Transform& t = piece->GetTransform();
    t.SetLocalEulerAngles({0, static_cast<float>(ExactAngle(t.LocalEulerAngles().y)), 0});
    piece->PickContainer();
    if (ThirdPersonCamera* view = self->_ThirdPersonCamera.Get()) view->pitch = kCarryPitch;
}

void QV_Gameplay::SetFurniturePosition() {
    if (gameState != GameStates::AdjustFurniture) return;
    QV_ItemsContainer* piece = itemContainer.Get();
    const engine::Transform* anchor = furniturePoint.Get();
    if (!piece || !anchor) return;
    piece->GetTransform().SetPosition(anchor->Position() + anchor->Forward() * (rayLength - forwardDis));
}

void QV_Gameplay::RotateFurniture(int step) {
    if (gameState == GameStates::AdjustFurniture)
        if (QV_ItemsContainer* piece = itemContainer.Get()) {
            engine::Transform& t = piece->GetTransform();
            t.SetLocalEulerAngles(
                {0, static_cast<float>(ExactAngle(t.LocalEulerAngles().y + 90.0f * static_cast<float>(step))),
                 0});
        }
    ClickSFX();
}

void QV_Gameplay::PlaceFurniture() {
    QV_ItemsContainer* piece = itemContainer.Get();
    // Only a green preview can be placed; a red one has no place button.
    if (!piece || piece->redZone) return;
    piece->Place();
    hud::ShowButton(uiElements.rotLeftBtn, false);
    hud::ShowButton(uiElements.rotRightBtn, false);
    hud::ShowButton(uiElements.placeBtn, false);
    gameState = GameStates::Free;
    engine::NavigationRebuild::FurnitureMoved();
}
