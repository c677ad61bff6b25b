// The furniture templates: one piece per storage kind. A piece's root carries its body collider
// (on the furniture layer, found by the second aim ray and the long press), its aim target,
// outline and component; each shelf block is a child on the aim layer with its price tag, and
// the customers' standing points lie in front. Pieces face +Z, stand on their origin, and are
// built of plain parts without colliders so the aim reaches the blocks.

#include "content/store_models.h"
#include "content/store_scene_parts.h"
#include "localization/text_format.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/aim/raycast_item.h"
#include "store/furniture/items_container.h"
#include "store/stocking/container_anim.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"

#include <vector>

namespace content {
namespace {

using namespace engine;

/// One shelf block: where its board's top centre is, its row width, rows and the space above.
struct BlockSpec {
    glm::vec3 position;
    float slotWidth;
    float rowGap;
    int rowCount;
    /// Free height above the board (the block's aim box).
    float clearance;
    /// Depth of the block's aim box.
    float depth;
};

enum class Cover { None, GlassDoor, Lids };

struct PieceSpec {
    glm::vec3 size;  ///< width (x), height (y), depth (z)
    glm::vec4 colour;
    std::vector<BlockSpec> blocks;
    Cover cover = Cover::None;
    int customerPoints = 2;
};

PieceSpec SpecOf(ShelfType type) {
    switch (type) {
        case ShelfType::Vegetable_Rack:
            return {{1.6f, 0.9f, 0.8f},
                    {0.55f, 0.75f, 0.3f, 1},
                    {{{-0.4f, 0.72f, 0}, 0.7f, 0.17f, 2, 0.18f, 0.7f},
                     {{0.4f, 0.72f, 0}, 0.7f, 0.17f, 2, 0.18f, 0.7f}},
                    Cover::None,
                    2};
        case ShelfType::Shelf_Large: {
            PieceSpec spec{{2.0f, 2.0f, 0.6f}, {0.85f, 0.55f, 0.25f, 1}, {}, Cover::None, 3};
            for (const float y : {0.1f, 0.55f, 1.0f, 1.45f})
                spec.blocks.push_back({{0, y, 0}, 1.8f, 0.12f, 2, 0.4f, 0.5f});
            return spec;
        }
        case ShelfType::Fridge: {
            PieceSpec spec{{1.4f, 2.0f, 0.7f}, {0.5f, 0.75f, 0.95f, 1}, {}, Cover::GlassDoor, 2};
            for (const float y : {0.15f, 0.58f, 1.01f, 1.44f})
                spec.blocks.push_back({{0, y, -0.02f}, 1.2f, 0.14f, 2, 0.38f, 0.56f});
            return spec;
        }
        case ShelfType::DoubleFreezer:
            return {{2.0f, 0.9f, 0.9f},
                    {0.75f, 0.9f, 1.0f, 1},
                    {{{-0.5f, 0.3f, 0}, 0.85f, 0.25f, 3, 0.5f, 0.78f},
                     {{0.5f, 0.3f, 0}, 0.85f, 0.25f, 3, 0.5f, 0.78f}},
                    Cover::Lids,
                    3};
        case ShelfType::Shelf_Small: {
            PieceSpec spec{{1.2f, 1.6f, 0.45f}, {0.8f, 0.7f, 0.35f, 1}, {}, Cover::None, 2};
            for (const float y : {0.1f, 0.6f, 1.1f})
                spec.blocks.push_back({{0, y, 0}, 1.0f, 0.09f, 2, 0.42f, 0.4f});
            return spec;
        }
        default:
            return {{1, 1, 1}, {0.7f, 0.6f, 0.45f, 1}, {}, Cover::None, 1};
    }
}

// The frame of a piece: what the customers and the player see around its blocks.
void BuildFrame(const PieceSpec& spec, ShelfType type, Transform& root, QV_ItemsContainer& piece) {
    const glm::vec3 s = spec.size;
    const glm::vec4 c = spec.colour;
    const glm::vec4 dark = c * glm::vec4(0.7f, 0.7f, 0.7f, 1);
    constexpr float kPanel = 0.04f;
    auto part = [&](const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 colour) {
        piece.meshRenderers.emplace_back(MakePart(name, root, PrimitiveMesh::Cube, position, size, colour));
    };
    switch (type) {
        case ShelfType::Vegetable_Rack:
            part("Base", {0, 0.35f, 0}, {s.x, 0.7f, s.z}, dark);
            for (const float x : {-0.4f, 0.4f}) {
                part("Tray", {x, 0.71f, 0}, {0.76f, 0.02f, s.z - 0.04f}, c);
                part("RimFront", {x, 0.78f, s.z / 2 - 0.02f}, {0.76f, 0.12f, 0.02f}, c);
                part("RimBack", {x, 0.8f, -s.z / 2 + 0.02f}, {0.76f, 0.18f, 0.02f}, c);
            }
            break;
        case ShelfType::DoubleFreezer:
            part("Body", {0, 0.14f, 0}, {s.x, 0.28f, s.z}, dark);
            part("Floor", {0, 0.29f, 0}, {s.x - 0.08f, 0.02f, s.z - 0.08f}, {0.9f, 0.95f, 1, 1});
            part("WallFront", {0, 0.6f, s.z / 2 - kPanel / 2}, {s.x, 0.6f, kPanel}, c);
            part("WallBack", {0, 0.6f, -s.z / 2 + kPanel / 2}, {s.x, 0.6f, kPanel}, c);
            part("WallLeft", {-s.x / 2 + kPanel / 2, 0.6f, 0}, {kPanel, 0.6f, s.z}, c);
            part("WallRight", {s.x / 2 - kPanel / 2, 0.6f, 0}, {kPanel, 0.6f, s.z}, c);
            part("Divider", {0, 0.6f, 0}, {kPanel, 0.6f, s.z - 0.08f}, c);
            break;
        default:
            part("SideLeft", {-s.x / 2 + kPanel / 2, s.y / 2, 0}, {kPanel, s.y, s.z}, dark);
            part("SideRight", {s.x / 2 - kPanel / 2, s.y / 2, 0}, {kPanel, s.y, s.z}, dark);
            part("Back", {0, s.y / 2, -s.z / 2 + kPanel / 2}, {s.x, s.y, kPanel}, dark);
            part("Top", {0, s.y - kPanel / 2, 0}, {s.x, kPanel, s.z}, dark);
            for (std::size_t i = 0; i < spec.blocks.size(); ++i) {
                const glm::vec3 at = spec.blocks[i].position;
                part("Board", {0, at.y - 0.015f, 0}, {s.x - 2 * kPanel, 0.03f, s.z - kPanel}, c);
            }
            break;
    }
}

// The fridge's glass door, hinged on its left front edge, shared by all its blocks.
QV_ContainerAnim* BuildGlassDoor(const PieceSpec& spec, Transform& root) {
    GameObject* hinge = GameObject::Create("DoorHinge", &root);
    hinge->GetTransform().SetLocalPosition({-spec.size.x / 2, 0, spec.size.z / 2 + 0.01f});
    MeshRenderer* glass =
        MakePart("Glass", hinge->GetTransform(), PrimitiveMesh::Cube, {spec.size.x / 2, spec.size.y / 2, 0},
                 {spec.size.x, spec.size.y - 0.1f, 0.02f}, {0.8f, 0.95f, 1, 0.25f});
    glass->Material()->SetRenderQueue(Material::kRenderQueueTransparent);
    auto* animator = root.GetGameObject().AddComponent<Animator>();
    animator->AddState(AnimationClip::Turn("OpenDoor", "DoorHinge", {0, 0, 0}, {0, -100, 0}, 0.35f));
    animator->AddState(AnimationClip::Turn("CloseDoor", "DoorHinge", {0, -100, 0}, {0, 0, 0}, 0.35f));
    auto* door = root.GetGameObject().AddComponent<QV_ContainerAnim>();
    door->myAnimator = animator;
    door->openAnim = "OpenDoor";
    door->closeAnim = "CloseDoor";
    return door;
}

// A freezer lid over one block, hinged on the chest's back edge.
QV_ContainerAnim* BuildLid(const PieceSpec& spec, const BlockSpec& block, Transform& root, int index) {
    GameObject* hinge = GameObject::Create("LidHinge_" + std::to_string(index), &root);
    hinge->GetTransform().SetLocalPosition({block.position.x, spec.size.y, -spec.size.z / 2});
    MeshRenderer* lid =
        MakePart("Lid", hinge->GetTransform(), PrimitiveMesh::Cube, {0, 0.01f, spec.size.z / 2},
                 {block.slotWidth + 0.1f, 0.02f, spec.size.z}, {0.85f, 0.95f, 1, 0.35f});
    lid->Material()->SetRenderQueue(Material::kRenderQueueTransparent);
    auto* animator = hinge->AddComponent<Animator>();
    animator->AddState(AnimationClip::Turn("OpenLid", "", {0, 0, 0}, {-80, 0, 0}, 0.3f));
    animator->AddState(AnimationClip::Turn("CloseLid", "", {-80, 0, 0}, {0, 0, 0}, 0.3f));
    auto* door = hinge->AddComponent<QV_ContainerAnim>();
    door->myAnimator = animator;
    door->openAnim = "OpenLid";
    door->closeAnim = "CloseLid";
    return door;
}

// The price label on the front edge of a block's board: a small world-space panel with text.
QV_PriceTag* BuildPriceTag(Transform& blockObject, const BlockSpec& block, QV_ShelfBlock& shelfBlock) {
    GameObject* tagObject = GameObject::Create("PriceTag", &blockObject);
    tagObject->SetLayer(kRaycastLayer);
    Transform& t = tagObject->GetTransform();
    t.SetLocalPosition({0, -0.04f, block.depth / 2 + 0.03f});
    // Interface graphics read from their -Z side; the tag faces the piece's front (+Z).
    t.SetLocalEulerAngles({0, 180, 0});
    t.SetLocalScale(glm::vec3(0.002f));
    RectTransform& rect = RectTransform::Of(*tagObject);
    rect.SetSizeDelta({100, 40});
    tagObject->AddComponent<Image>()->color = {1, 1, 0.92f, 1};
    RectTransform* label = RectTransform::Create("Price", rect);
    label->SetSizeDelta({100, 40});
    auto* text = label->GetGameObject().AddComponent<Text>();
    text->fontSize = 28;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {0.1f, 0.1f, 0.1f, 1};
    auto* collider = tagObject->AddComponent<BoxCollider>();
    collider->size = {100, 40, 4};
    auto* target = tagObject->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::PriceTag;
    auto* tag = tagObject->AddComponent<QV_PriceTag>();
    tag->sellPrice = text;
    tag->shelfBlock = &shelfBlock;
    return tag;
}

}  // namespace

glm::vec4 FurnitureColour(ShelfType type) {
    return SpecOf(type).colour;
}

GameObject* BuildFurniture(const QV_ItemData& data) {
    const PieceSpec spec = SpecOf(data.shelfType);
    GameObject* root = GameObject::Create(data.itemPrefab);
    root->SetLayer(kFurnitureLayer);
    Transform& t = root->GetTransform();

    // The body reaches a little below the floor's surface, so a piece standing on the floor
    // always overlaps it.
    auto* body = root->AddComponent<BoxCollider>();
    body->size = {spec.size.x, spec.size.y + 0.02f, spec.size.z};
    body->center = {0, spec.size.y / 2 - 0.01f, 0};
    root->AddComponent<NavMeshObstacle>();
    auto* outline = root->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* target = root->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::ItemContainer;
    target->itemOutline = outline;
    auto* piece = root->AddComponent<QV_ItemsContainer>();
    piece->shelfType = data.shelfType;
    piece->myCollider = body;
    piece->containerData = Catalogue::Instance().GetItem(data.itemID);
    piece->itemOutline = outline;
    BuildFrame(spec, data.shelfType, t, *piece);

    QV_ContainerAnim* sharedDoor = spec.cover == Cover::GlassDoor ? BuildGlassDoor(spec, t) : nullptr;
    const Ref<QV_ItemsContainer> pieceRef(piece);
    for (std::size_t i = 0; i < spec.blocks.size(); ++i) {
        const BlockSpec& b = spec.blocks[i];
        GameObject* blockObject = GameObject::Create("ShelfBlock_" + std::to_string(i), &t);
        blockObject->SetLayer(kRaycastLayer);
        blockObject->GetTransform().SetLocalPosition(b.position);
        auto* aim = blockObject->AddComponent<BoxCollider>();
        aim->size = {b.slotWidth, b.clearance, b.depth};
        aim->center = {0, b.clearance / 2, 0};
        auto* blockTarget = blockObject->AddComponent<QV_RaycastItem>();
        blockTarget->itemType = DetectedItem::ShelfBlock;
        auto* block = blockObject->AddComponent<QV_ShelfBlock>();
        block->shelfType = data.shelfType;
        block->slotWidth = b.slotWidth;
        block->rowGap = b.rowGap;
        block->rowCount = b.rowCount;
        block->containerAnim =
            spec.cover == Cover::Lids ? BuildLid(spec, b, t, static_cast<int>(i)) : sharedDoor;
        block->priceTag = BuildPriceTag(blockObject->GetTransform(), b, *block);
        // The only road of a block's stock to the save: through its piece.
        const Ref<QV_ShelfBlock> blockRef(block);
        block->onStateChange.AddCall(Ref<Object>(piece), [pieceRef, blockRef] {
            if (QV_ItemsContainer* p = pieceRef.Get()) p->UpdateBlockState(blockRef.Get());
        });
        piece->blocksList.emplace_back(block);
    }

    const float spread = spec.size.x * 0.6f;
    for (int i = 0; i < spec.customerPoints; ++i) {
        const float x =
            spec.customerPoints == 1
                ? 0
                : -spread / 2 + spread * static_cast<float>(i) / static_cast<float>(spec.customerPoints - 1);
        GameObject* point = GameObject::Create("CustomerPoint_" + std::to_string(i), &t);
        point->GetTransform().SetLocalPosition({x, 0, spec.size.z / 2 + 0.55f});
        point->GetTransform().SetLocalEulerAngles({0, 180, 0});
        piece->customerPoints.emplace_back(&point->GetTransform());
    }
    return root;
}

}  // namespace content
