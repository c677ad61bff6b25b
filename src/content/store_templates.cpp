// The templates the catalogue names: one simple model per product, a carton per storage kind
// and one for furniture, and (in store_furniture.cpp) one furniture piece per kind; the
// customers are in store_customers.cpp and the money in store_money.cpp.
//
// Sizes are chosen so that a carton holds exactly the pack the shop sells: a carton lays out
// two rows of as many products as fit along its length, at most the pack size a row, so a
// product is made just narrow enough for half the pack to fit in one row.

#include "content/store_computer_rows.h"
#include "content/store_models.h"
#include "content/store_scene.h"
#include "content/store_scene_parts.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace content {
namespace {

using namespace engine;

/// How the cartons and products of one storage kind look.
struct KindLook {
    PrimitiveMesh shape;
    /// Inner length of the kind's carton: one row of products.
    float cartonLength;
    /// Product height for its width, within limits.
    float heightPerWidth, minHeight, maxHeight;
};

KindLook LookOf(ShelfType type) {
    switch (type) {
        case ShelfType::Vegetable_Rack:
            return {PrimitiveMesh::Sphere, 0.6f, 0.9f, 0.05f, 0.12f};
        case ShelfType::Shelf_Large:
            return {PrimitiveMesh::Cube, 0.6f, 1.7f, 0.1f, 0.28f};
        case ShelfType::Shelf_Small:
            return {PrimitiveMesh::Cylinder, 0.5f, 1.4f, 0.08f, 0.2f};
        case ShelfType::Fridge:
            return {PrimitiveMesh::Cylinder, 0.6f, 2.2f, 0.12f, 0.26f};
        case ShelfType::DoubleFreezer:
            return {PrimitiveMesh::Cube, 0.6f, 0.5f, 0.06f, 0.12f};
        default:
            return {PrimitiveMesh::Cube, 0.6f, 1, 0.1f, 0.2f};
    }
}

/// The footprint (width = depth) of a product: half its pack stands in one carton row, with
/// half a product's width to spare so rounding never adds or drops one.
float ProductWidth(const QV_ItemData& product) {
    const float perRow = static_cast<float>(std::max(product.packCount, 2)) / 2;
    return LookOf(product.shelfType).cartonLength / (perRow + 0.5f);
}

glm::vec3 ProductSize(const QV_ItemData& product) {
    const KindLook look = LookOf(product.shelfType);
    const float width = ProductWidth(product);
    const float height = std::clamp(width * look.heightPerWidth, look.minHeight, look.maxHeight);
    return {width, height, width};
}

// A distinct, fairly bright colour per product.
glm::vec4 ProductColour(int itemID) {
    const float hue = std::fmod(static_cast<float>(itemID) * 0.618034f, 1.0f) * 6;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    glm::vec3 rgb;
    switch (static_cast<int>(hue)) {
        case 0:
            rgb = {1, x, 0};
            break;
        case 1:
            rgb = {x, 1, 0};
            break;
        case 2:
            rgb = {0, 1, x};
            break;
        case 3:
            rgb = {0, x, 1};
            break;
        case 4:
            rgb = {x, 0, 1};
            break;
        default:
            rgb = {1, 0, x};
            break;
    }
    rgb = rgb * 0.75f + glm::vec3(0.2f);
    return {rgb, 1};
}

// The product: its collider, outline and component on the root (a tap at the checkout reaches
// the component through its collider), its mesh on a child standing on the root's origin.
GameObject* BuildProduct(const QV_ItemData* data) {
    GameObject* root = GameObject::Create(data->itemPrefab);
    root->SetLayer(kRaycastLayer);
    const glm::vec3 size = ProductSize(*data);
    MakePart("Model", root->GetTransform(), LookOf(data->shelfType).shape, {0, size.y / 2, 0}, size,
             ProductColour(data->itemID));
    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = size;
    collider->center = {0, size.y / 2, 0};
    auto* outline = root->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* item = root->AddComponent<QV_Item>();
    item->itemData = Catalogue::Instance().GetItem(data->itemID);
    item->itemOutline = outline;
    return root;
}

/// A carton's inside: its length (one row of products) and width (two rows).
struct CartonSize {
    float length, width, height, rowGap;
};

CartonSize CartonOf(ShelfType type) {
    if (type == ShelfType::None) return {0.9f, 0.7f, 0.35f, 0.15f};
    float widest = 0, tallest = 0;
    for (const QV_ItemData* product : Catalogue::Instance().Products())
        if (product->shelfType == type) {
            const glm::vec3 size = ProductSize(*product);
            widest = std::max(widest, size.x);
            tallest = std::max(tallest, size.y);
        }
    const float rowGap = std::max(widest / 2 + 0.01f, 0.08f);
    return {LookOf(type).cartonLength, 2 * rowGap + widest, tallest + 0.04f, rowGap};
}

AnimationClip LidClip(const std::string& name, float from, float to) {
    AnimationClip clip;
    clip.name = name;
    clip.length = 0.4f;
    for (const char* flap : {"FlapLeft", "FlapRight"}) {
        const float sign = std::string_view(flap) == "FlapLeft" ? 1.0f : -1.0f;
        AnimationTrack track;
        track.childPath = flap;
        track.keys.push_back({0, std::nullopt, glm::vec3(0, 0, sign * from), std::nullopt});
        track.keys.push_back({clip.length, std::nullopt, glm::vec3(0, 0, sign * to), std::nullopt});
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

// A carton: collider, body, outline, aim target and carton component on a unit-scale root
// whose origin is the inside's floor; the box and two lid flaps hinged on its long edges.
GameObject* BuildCarton(const std::string& name, ShelfType type) {
    const CartonSize inside = CartonOf(type);
    constexpr float kWall = 0.02f;
    const glm::vec3 outer{inside.width + 2 * kWall, inside.height + kWall, inside.length + 2 * kWall};
    const glm::vec4 cardboard{0.72f, 0.55f, 0.36f, 1};

    GameObject* root = GameObject::Create(name);
    root->SetLayer(kRaycastLayer);
    Transform& t = root->GetTransform();
    MakePart("Bottom", t, PrimitiveMesh::Cube, {0, -kWall / 2, 0}, {outer.x, kWall, outer.z}, cardboard);
    MakePart("SideLeft", t, PrimitiveMesh::Cube, {-outer.x / 2 + kWall / 2, inside.height / 2, 0},
             {kWall, inside.height, outer.z}, cardboard);
    MakePart("SideRight", t, PrimitiveMesh::Cube, {outer.x / 2 - kWall / 2, inside.height / 2, 0},
             {kWall, inside.height, outer.z}, cardboard);
    MakePart("SideFront", t, PrimitiveMesh::Cube, {0, inside.height / 2, outer.z / 2 - kWall / 2},
             {outer.x, inside.height, kWall}, cardboard * 0.95f);
    MakePart("SideBack", t, PrimitiveMesh::Cube, {0, inside.height / 2, -outer.z / 2 + kWall / 2},
             {outer.x, inside.height, kWall}, cardboard * 0.95f);
    // Each flap turns about the top of its long side: closed it lies flat, open it stands out.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* hinge = GameObject::Create(side < 0 ? "FlapLeft" : "FlapRight", &t);
        hinge->GetTransform().SetLocalPosition({side * outer.x / 2, inside.height, 0});
        MakePart("Flap", hinge->GetTransform(), PrimitiveMesh::Cube, {-side * outer.x / 4, kWall / 2, 0},
                 {outer.x / 2, kWall, outer.z}, cardboard * 1.05f);
    }

    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = {outer.x, outer.y, outer.z};
    collider->center = {0, inside.height / 2, 0};
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = 2;
    auto* outline = root->AddComponent<Outline>();
    outline->SetEnabled(false);
    auto* animator = root->AddComponent<Animator>();
    animator->AddState(LidClip("OpenBox", 0, 115));
    animator->AddState(LidClip("CloseBox", 115, 0));
    auto* target = root->AddComponent<QV_RaycastItem>();
    target->itemType = DetectedItem::Pickup;
    target->itemOutline = outline;
    auto* box = root->AddComponent<QV_DeliveryBox>();
    box->boxAnimator = animator;
    box->_Rigidbody = body;
    box->raycastItem = target;
    box->boxType = BoxType::Sealed;
    box->shelfType = type;
    box->slotWidth = inside.length;
    box->rowGap = inside.rowGap;
    const Ref<QV_DeliveryBox> carton(box);
    target->onClick.AddCall(Ref<Object>(box), [carton] {
        if (QV_DeliveryBox* b = carton.Get()) b->PickItem();
    });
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
        Templates::Register(piece->itemPrefab, [piece] { return BuildFurniture(*piece); });
        if (cartons.insert(piece->boxPrefab).second) {
            const std::string name = piece->boxPrefab;
            Templates::Register(name, [name] { return BuildCarton(name, ShelfType::None); });
        }
    }
    RegisterCustomerTemplates();
    RegisterMoneyTemplates();
    RegisterCartRowTemplate();
}

}  // namespace content
