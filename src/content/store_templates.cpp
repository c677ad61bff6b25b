// The templates the catalogue names: one simple model per product, a carton per storage kind
// (and one for furniture), and one furniture piece per kind with its shelf blocks and tags.

#include "content/store_scene.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/furniture/items_container.h"
#include "store/stocking/container_anim.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/shelf_block.h"

#include <set>

namespace content {
namespace {

using namespace engine;

glm::vec3 ColourOf(ShelfType type) {
    switch (type) {
        case ShelfType::Vegetable_Rack: return {0.55f, 0.75f, 0.3f};
        case ShelfType::Shelf_Large: return {0.85f, 0.55f, 0.25f};
        case ShelfType::Shelf_Small: return {0.8f, 0.7f, 0.35f};
        case ShelfType::Fridge: return {0.5f, 0.75f, 0.95f};
        case ShelfType::DoubleFreezer: return {0.75f, 0.9f, 1.0f};
        default: return {0.7f, 0.6f, 0.45f};
    }
}

GameObject* BuildProduct(const QV_ItemData* data) {
    GameObject* root = GameObject::Create(data->itemPrefab);
    const glm::vec3 colour = ColourOf(data->shelfType);
    GameObject* model = MakeBlock("Model", &root->GetTransform(), 0, 0.12f, 0, 0.16f, 0.24f, 0.1f, colour.x, colour.y,
                                  colour.z, kRaycastLayer);
    auto* outline = model->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* item = root->AddComponent<QV_Item>();
    item->itemData = Catalogue::Instance().GetItem(data->itemID);
    item->itemOutline = outline;
    return root;
}

GameObject* BuildCarton(const std::string& name, ShelfType type) {
    GameObject* root = GameObject::Create(name);
    root->SetLayer(kRaycastLayer);
    auto* renderer = root->AddComponent<MeshRenderer>(PrimitiveMesh::Cube);
    renderer->Material()->SetColor({0.72f, 0.55f, 0.36f, 1});
    root->GetTransform().SetLocalScale({0.6f, 0.4f, 0.45f});
    root->AddComponent<BoxCollider>();
    auto* outline = root->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* target = root->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::Pickup;
    target->itemOutline = outline;
    auto* box = root->AddComponent<QV_DeliveryBox>();
    box->raycastItem = target;
    box->boxType = BoxType::Sealed;
    box->shelfType = type;
    return root;
}

// A piece of furniture: its body on the furniture layer, and two shelf blocks at its front,
// each an aim target with a price tag; fridges and freezers share one door between blocks.
GameObject* BuildFurniture(const QV_ItemData* data) {
    GameObject* root = GameObject::Create(data->itemPrefab);
    root->SetLayer(kFurnitureLayer);
    const glm::vec3 colour = ColourOf(data->shelfType);
    const bool cold = data->shelfType == ShelfType::Fridge || data->shelfType == ShelfType::DoubleFreezer;
    GameObject* body = MakeBlock("Body", &root->GetTransform(), 0, 0.9f, 0, 1.6f, 1.8f, 0.6f, colour.x, colour.y,
                                 colour.z, kFurnitureLayer);
    auto* outline = root->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* target = root->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::ItemContainer;
    target->itemOutline = outline;
    auto* container = root->AddComponent<QV_ItemsContainer>();
    container->shelfType = data->shelfType;
    container->myCollider = body->GetComponent<BoxCollider>();
    container->containerData = Catalogue::Instance().GetItem(data->itemID);
    container->itemOutline = outline;
    QV_ContainerAnim* door = cold ? root->AddComponent<QV_ContainerAnim>() : nullptr;

    for (int i = 0; i < 2; ++i) {
        const float y = 0.55f + 0.7f * static_cast<float>(i);
        GameObject* blockObject = GameObject::Create("ShelfBlock_" + std::to_string(i), &root->GetTransform());
        blockObject->GetTransform().SetLocalPosition({0, y, -0.32f});
        blockObject->SetLayer(kRaycastLayer);
        auto* collider = blockObject->AddComponent<BoxCollider>();
        collider->size = {1.5f, 0.5f, 0.05f};
        auto* blockTarget = blockObject->AddComponent<QV_RaycastItem>();
        blockTarget->itemType = DetectedItem::ShelfBlock;
        auto* block = blockObject->AddComponent<QV_ShelfBlock>();
        block->shelfType = data->shelfType;
        block->containerAnim = door;

        GameObject* tagObject = MakeBlock("PriceTag", &blockObject->GetTransform(), 0, -0.22f, -0.02f, 0.2f, 0.06f,
                                          0.01f, 1, 1, 0.9f, kRaycastLayer);
        auto* tagTarget = tagObject->AddComponent<QV_RaycastItem>();
        tagTarget->itemType = DetectedItem::PriceTag;
        auto* tag = tagObject->AddComponent<QV_PriceTag>();
        tag->shelfBlock = block;
        tagObject->SetActive(false);
        block->priceTag = tag;

        container->blocksList.push_back(block);
        GameObject* customerPoint = GameObject::Create("CustomerPoint_" + std::to_string(i), &root->GetTransform());
        customerPoint->GetTransform().SetLocalPosition({-0.4f + 0.8f * static_cast<float>(i), 0, -1.0f});
        container->customerPoints.push_back(&customerPoint->GetTransform());
    }
    return root;
}

}  // namespace

void RegisterStoreTemplates() {
    const Catalogue& catalogue = Catalogue::Instance();
    std::set<std::string> cartons;
    for (const QV_ItemData* product : catalogue.Products()) {
        Templates::Register(product->itemPrefab, [product] { return BuildProduct(product); });
        if (cartons.insert(product->boxPrefab).second) {
            const ShelfType type = product->shelfType;
            const std::string name = product->boxPrefab;
            Templates::Register(name, [name, type] { return BuildCarton(name, type); });
        }
    }
    for (const QV_ItemData* piece : catalogue.Furniture()) {
        Templates::Register(piece->itemPrefab, [piece] { return BuildFurniture(piece); });
        if (cartons.insert(piece->boxPrefab).second) {
            const std::string name = piece->boxPrefab;
            Templates::Register(name, [name] { return BuildCarton(name, ShelfType::None); });
        }
    }
}

}  // namespace content
