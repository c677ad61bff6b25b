// The player: a walking body with an eye view 1.6 m above the floor. The camera hangs on a
// pivot at the eye that pitches; the body yaws. The carry point and the carried-furniture
// point ride on the camera.

#include "content/store_scene_parts.h"
#include "effects/mrs_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "store/controller/gameplay.h"
#include "store/player/player_movement.h"
#include "store/player/third_person_camera.h"

namespace content {

void BuildPlayer(QV_Gameplay& gameplay) {
    using namespace engine;
    GameObject* player = GameObject::Create("Player");
    player->SetLayer(kPlayerLayer);
    player->GetTransform().SetPosition({0, 0, 5});
    auto* body = player->AddComponent<CharacterController>();
    body->radius = 0.3f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    auto* movement = player->AddComponent<PlayerMovement>();
    movement->controller = body;

    // The eye is the pivot's home: the pivot sits at its origin, and glides back there when the
    // checkout gives the view back.
    GameObject* eye = GameObject::Create("Eye", &player->GetTransform());
    eye->GetTransform().SetLocalPosition({0, 1.6f, 0});
    GameObject* pivot = GameObject::Create("CameraPivot", &eye->GetTransform());
    pivot->AddComponent<MRS_Manager>();
    GameObject* cameraObject = GameObject::Create("Main Camera", &pivot->GetTransform());
    cameraObject->SetTag(std::string(Camera::kMainCameraTag));
    cameraObject->AddComponent<Camera>()->nearClipPlane = 0.05f;

    auto* view = pivot->AddComponent<ThirdPersonCamera>();
    view->pivot = &pivot->GetTransform();
    view->pivotParent = &eye->GetTransform();
    view->body = &player->GetTransform();
    view->initialAngle = 0;
    view->startYaw = 0;

    GameObject* carry = GameObject::Create("ItemPoint", &cameraObject->GetTransform());
    carry->GetTransform().SetLocalPosition({0, -0.45f, 0.9f});
    // The box around a carried carton: it pushes other cartons aside, and is off while the
    // player's hands are empty. It is out of the aim's and the taps' way.
    GameObject* carryBox = GameObject::Create("CarryBox", &carry->GetTransform());
    carryBox->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    auto* carryCollider = carryBox->AddComponent<BoxCollider>();
    carryCollider->size = {0.6f, 0.45f, 0.8f};
    carryCollider->center = {0, 0.22f, 0};
    carryCollider->SetEnabled(false);
    // It faces back along the view: placed rayLength metres ahead of the camera, a carried
    // piece put at (rayLength - aimed distance) along its forward stands where the view meets
    // the floor.
    GameObject* furniture = GameObject::Create("FurniturePoint", &cameraObject->GetTransform());
    furniture->GetTransform().SetLocalEulerAngles({0, 180, 0});

    gameplay.myPlayer = &player->GetTransform();
    gameplay.playerCollider = carryCollider;
    gameplay.cameraTransform = &cameraObject->GetTransform();
    gameplay.itemPoint = &carry->GetTransform();
    gameplay.furniturePoint = &furniture->GetTransform();
    gameplay._ThirdPersonCamera = view;
}

}  // namespace content
