// The store room: 14 m wide and 18 m deep (x from -7 to 7, z from 0 to 18), its front wall with
// a 4 m entrance facing the pavement (z below 0), the counter and the service corner by the
// entrance, and every point where customers, cartons and furniture go.

#include "content/store_models.h"
#include "content/store_scene_parts.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "state/catalogue.h"
#include "store/aim/raycast_item.h"
#include "store/checkout/cash_counter.h"
#include "store/controller/gameplay.h"
#include "store/daycycle/store_badge.h"

namespace content {

using engine::GameObject;
using engine::Transform;

GameObject* MakeBlock(const std::string& name, Transform* parent, float x, float y, float z, float sx,
                      float sy, float sz, float r, float g, float b, int layer) {
    GameObject* block = GameObject::Create(name, parent);
    block->GetTransform().SetLocalPosition({x, y, z});
    block->GetTransform().SetLocalScale({sx, sy, sz});
    auto* renderer = block->AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Cube);
    renderer->Material()->SetColor({r, g, b, 1});
    block->AddComponent<engine::BoxCollider>();
    block->SetLayer(layer);
    return block;
}

namespace {

engine::Ref<Transform> Point(const std::string& name, Transform* parent, glm::vec3 position, float yaw = 0) {
    GameObject* point = GameObject::Create(name, parent);
    point->GetTransform().SetLocalPosition(position);
    point->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return &point->GetTransform();
}

// An aim target: a solid block on the aim layer with an outline that shows while armed.
QV_RaycastItem* MakeTarget(const std::string& name, Transform* parent, DetectedItem kind, glm::vec3 position,
                           glm::vec3 size, glm::vec3 colour) {
    GameObject* object = MakeBlock(name, parent, position.x, position.y, position.z, size.x, size.y, size.z,
                                   colour.x, colour.y, colour.z, kRaycastLayer);
    auto* outline = object->AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    auto* target = object->AddComponent<QV_RaycastItem>();
    target->itemType = kind;
    target->itemOutline = outline;
    return target;
}

void BuildRoom(Transform* root) {
    constexpr float kWallHeight = 3.5f, kWall = 0.2f;
    GameObject* floor = MakeBlock("Floor", root, 0, -0.05f, 9, 14, 0.1f, 18, 0.82f, 0.8f, 0.74f);
    floor->SetTag(std::string(Tags::StoreArea));
    floor->AddComponent<engine::NavMeshSurface>();
    MakeBlock("Pavement", root, 0, -0.06f, -3, 32, 0.1f, 6, 0.55f, 0.55f, 0.57f)
        ->AddComponent<engine::NavMeshSurface>();
    MakeBlock("WallLeft", root, -7.1f, kWallHeight / 2, 9, kWall, kWallHeight, 18.4f, 0.93f, 0.9f, 0.84f)
        ->AddComponent<engine::NavMeshObstacle>();
    MakeBlock("WallRight", root, 7.1f, kWallHeight / 2, 9, kWall, kWallHeight, 18.4f, 0.93f, 0.9f, 0.84f)
        ->AddComponent<engine::NavMeshObstacle>();
    MakeBlock("WallBack", root, 0, kWallHeight / 2, 18.1f, 14.4f, kWallHeight, kWall, 0.93f, 0.9f, 0.84f)
        ->AddComponent<engine::NavMeshObstacle>();
    // The front wall leaves the entrance (x from -2 to 2) open.
    MakeBlock("WallFrontLeft", root, -4.6f, kWallHeight / 2, -0.1f, 5.2f, kWallHeight, kWall, 0.6f, 0.78f,
              0.88f)
        ->AddComponent<engine::NavMeshObstacle>();
    MakeBlock("WallFrontRight", root, 4.6f, kWallHeight / 2, -0.1f, 5.2f, kWallHeight, kWall, 0.6f, 0.78f,
              0.88f)
        ->AddComponent<engine::NavMeshObstacle>();
    MakeBlock("WallFrontTop", root, 0, 3.0f, -0.1f, 4, 1.0f, kWall, 0.6f, 0.78f, 0.88f)
        ->AddComponent<engine::NavMeshObstacle>();
}

void BuildCounter(QV_Gameplay& gameplay, Transform* root) {
    // The counter runs along z by the entrance; the player serves from its east side, the
    // queue stands on its west side.
    QV_RaycastItem* counterTarget = MakeTarget("CashCounter", root, DetectedItem::CashCounter,
                                               {4.2f, 0.5f, 3.0f}, {1.0f, 1.0f, 2.6f}, {0.45f, 0.3f, 0.2f});
    counterTarget->GetGameObject().AddComponent<engine::NavMeshObstacle>();
    auto* counter = counterTarget->GetGameObject().AddComponent<QV_CashCounter>();
    counter->checkoutPoint = Point("CheckoutPoint", root, {5.3f, 0, 3.0f}, -90);
    counter->freePoint = Point("FreePoint", root, {5.3f, 0, 5.2f}, 0);

    // The head of the queue faces the counter, so it holds its money out over the counter to
    // the player; those behind it face the head.
    for (int i = 0; i < 4; ++i) {
        const float yaw = i == 0 ? 90 : 180;
        gameplay.checkoutPoints.push_back(Point("CheckoutPoint_" + std::to_string(i), root,
                                                {3.2f, 0, 3.0f + 1.1f * static_cast<float>(i)}, yaw));
    }
    for (int i = 0; i < 8; ++i)
        gameplay.itemPoints.push_back(Point("ItemPoint_" + std::to_string(i), root,
                                            {4.05f, 1.02f, 2.1f + 0.22f * static_cast<float>(i)}));
    gameplay.packagePoint = Point("PackagePoint", root, {4.3f, 1.02f, 4.05f});
    // The paper bag scanned products drop into: an open-topped sack around the bag spot.
    constexpr glm::vec4 kPaper{0.78f, 0.62f, 0.42f, 1};
    MakePart("BagBottom", *root, engine::PrimitiveMesh::Cube, {4.3f, 1.025f, 4.05f}, {0.26f, 0.01f, 0.18f},
             kPaper);
    for (const float side : {-1.0f, 1.0f}) {
        MakePart("BagSide", *root, engine::PrimitiveMesh::Cube, {4.3f + side * 0.125f, 1.15f, 4.05f},
                 {0.01f, 0.25f, 0.18f}, kPaper);
        MakePart("BagEnd", *root, engine::PrimitiveMesh::Cube, {4.3f, 1.15f, 4.05f + side * 0.085f},
                 {0.26f, 0.25f, 0.01f}, kPaper);
    }
    // The change tray near the player's edge of the counter, left of the serving view's middle:
    // seen while the change is counted, clear of the payment panels at the screen's right. On
    // the player's side the open cash drawer, from whose top counted notes and coins fly up
    // over the counter's edge onto the tray.
    constexpr float kTrayZ = 2.6f;
    gameplay.currencyPoint = Point("CurrencyPoint", root, {4.45f, 1.02f, kTrayZ});
    MakePart("ChangeTray", *root, engine::PrimitiveMesh::Cube, {4.45f, 1.005f, kTrayZ}, {0.42f, 0.01f, 0.34f},
             {0.2f, 0.22f, 0.25f, 1});
    MakePart("CashDrawer", *root, engine::PrimitiveMesh::Cube, {4.78f, 0.93f, kTrayZ}, {0.16f, 0.1f, 0.4f},
             {0.3f, 0.3f, 0.32f, 1});
    gameplay.cashDrawerPoint = Point("CashDrawerPoint", root, {4.78f, 0.98f, kTrayZ});

    // The mat behind the counter where a cashier is hired (the cashier: store_cashier.cpp).
    MakeTarget("CashierPlace", root, DetectedItem::Cashier, {5.6f, 0.05f, 1.8f}, {0.8f, 0.1f, 0.8f},
               {0.3f, 0.6f, 0.35f});
}

// The open-or-closed sign by the entrance: a board red on one face and green on the other that
// half-turns to show the store's state; hidden until the store may open.
void BuildStoreSign(QV_Gameplay& gameplay, Transform* root) {
    GameObject* sign = GameObject::Create("StoreSign", root);
    sign->SetLayer(kRaycastLayer);
    sign->GetTransform().SetLocalPosition({2.9f, 1.7f, 0.08f});
    GameObject* faces = GameObject::Create("Faces", &sign->GetTransform());
    MakePart("Closed", faces->GetTransform(), engine::PrimitiveMesh::Cube, {0, 0, 0.012f},
             {0.9f, 0.5f, 0.02f}, {0.85f, 0.12f, 0.1f, 1});
    MakePart("Open", faces->GetTransform(), engine::PrimitiveMesh::Cube, {0, 0, -0.012f}, {0.9f, 0.5f, 0.02f},
             {0.15f, 0.75f, 0.25f, 1});
    auto* collider = sign->AddComponent<engine::BoxCollider>();
    collider->size = {0.9f, 0.5f, 0.05f};
    auto* outline = sign->AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    auto* target = sign->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::StoreBadge;
    target->itemOutline = outline;
    auto* animator = sign->AddComponent<engine::Animator>();
    animator->AddState(engine::AnimationClip::Turn("TurnToGreen", "Faces", {0, 0, 0}, {0, 180, 0}, 0.5f));
    animator->AddState(engine::AnimationClip::Turn("TurnToRed", "Faces", {0, 180, 0}, {0, 360, 0}, 0.5f));
    auto* badge = sign->AddComponent<QV_StoreBadge>();
    badge->myAnimator = animator;
    const engine::Ref<QV_StoreBadge> badgeRef(badge);
    target->onClick.AddCall(engine::Ref<engine::Object>(badge), [badgeRef] {
        if (QV_StoreBadge* b = badgeRef.Get()) b->TurnBadge();
    });
    gameplay.storeBadge = badge;
    sign->SetActive(false);
}

void BuildServiceCorner(QV_Gameplay& gameplay, Transform* root) {
    MakeBlock("ComputerDesk", root, -5.0f, 0.45f, 2.2f, 1.4f, 0.9f, 0.7f, 0.5f, 0.36f, 0.24f)
        ->AddComponent<engine::NavMeshObstacle>();
    MakeTarget("Computer", root, DetectedItem::Laptop, {-5.0f, 1.1f, 2.2f}, {0.6f, 0.4f, 0.3f},
               {0.15f, 0.15f, 0.18f});
    QV_RaycastItem* bin = MakeTarget("Bin", root, DetectedItem::Trash, {-2.9f, 0.4f, 1.0f},
                                     {0.6f, 0.8f, 0.6f}, {0.2f, 0.45f, 0.25f});
    bin->GetGameObject().AddComponent<engine::NavMeshObstacle>();
    // The bin's lid flips up and back as a carton drops in.
    GameObject* hinge = GameObject::Create("BinLid", root);
    hinge->GetTransform().SetLocalPosition({-2.9f, 0.81f, 0.7f});
    MakePart("Lid", hinge->GetTransform(), engine::PrimitiveMesh::Cube, {0, 0.02f, 0.3f},
             {0.64f, 0.04f, 0.64f}, {0.15f, 0.35f, 0.2f, 1});
    auto* lid = hinge->AddComponent<engine::Animator>();
    engine::AnimationClip flip;
    flip.name = "Flip";
    flip.length = 0.8f;
    engine::AnimationTrack track;
    track.keys = {{0, std::nullopt, glm::vec3(0), std::nullopt},
                  {0.25f, std::nullopt, glm::vec3(-70, 0, 0), std::nullopt},
                  {0.8f, std::nullopt, glm::vec3(0), std::nullopt}};
    flip.tracks.push_back(track);
    lid->AddState(flip);
    const engine::Ref<engine::Animator> lidRef(lid);
    bin->onCustomEvent.AddCall(engine::Ref<engine::Object>(lid), [lidRef] {
        if (engine::Animator* a = lidRef.Get()) a->Play("Flip");
    });

    BuildStoreSign(gameplay, root);
    MakeTarget("StoreHeader", root, DetectedItem::StoreHeader, {0, 2.9f, 0.06f}, {3.6f, 0.5f, 0.06f},
               {0.95f, 0.6f, 0.15f});
}

void BuildPoints(QV_Gameplay& gameplay, Transform* root) {
    gameplay.leftSpawnPoint = Point("LeftSpawnPoint", root, {-10, 0, -2.5f}, 90);
    gameplay.rightSpawnPoint = Point("RightSpawnPoint", root, {10, 0, -2.5f}, -90);
    gameplay.objectiveSpawnPoint = Point("ObjectiveSpawnPoint", root, {-1.2f, 0, -1.5f});
    gameplay.finalPoint = Point("FinalPoint", root, {0, 0, -4.5f}, 180);
    gameplay.deliveryPoint = Point("DeliveryPoint", root, {-1.5f, 0.3f, 2.5f});
    gameplay.shelfPoint = Point("ShelfPoint", root, {-3.5f, 0, 9.0f}, 90);
    gameplay.rackPoint = Point("RackPoint", root, {1.5f, 0, 9.0f}, -90);
}

// The floor sections still to be bought lie at the back of the store, each behind its blocker;
// a bought section's blocker is hidden.
void BuildSections(QV_Gameplay& gameplay, Transform* root) {
    const int count = static_cast<int>(Catalogue::Instance().Sections().size());
    if (count == 0) return;
    const float width = 14.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = -7 + width * (static_cast<float>(i) + 0.5f);
        GameObject* zone = GameObject::Create("SectionArea_" + std::to_string(i), root);
        zone->GetTransform().SetLocalPosition({x, 0, 16});
        zone->SetTag(std::string(Tags::StoreArea));
        GameObject* blocker = MakeBlock("SectionBlocker_" + std::to_string(i), root, x, 1.0f, 15.9f,
                                        width - 0.1f, 2.0f, 4.2f, 0.35f, 0.35f, 0.4f);
        blocker->AddComponent<engine::NavMeshObstacle>();
        gameplay.sectionsList.push_back(blocker);
    }
}

}  // namespace

void BuildStoreLayout(QV_Gameplay& gameplay) {
    Transform* root = &GameObject::Create("Store")->GetTransform();
    BuildRoom(root);
    BuildCounter(gameplay, root);
    BuildServiceCorner(gameplay, root);
    BuildPoints(gameplay, root);
    BuildSections(gameplay, root);
}

}  // namespace content
