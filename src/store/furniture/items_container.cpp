// The furniture piece: its carried preview (material, trigger, overlap colour), placing it
// back with its record, its customer points and the saving of its blocks' stock.

#include "store/furniture/items_container.h"

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"
#include "store/stocking/shelf_block.h"

#include <algorithm>

namespace {

constexpr glm::vec4 kGreenTint{0, 1, 0, 1};
constexpr glm::vec4 kRedTint{1, 0, 0, 1};

void ShowPlaceButton(bool show) {
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) hud::ShowButton(gameplay->uiElements.placeBtn, show);
}

}  // namespace

// Reads the renderers' current materials as the piece's own, so between two calls
// ResetTransparency must run; Place does that.
void QV_ItemsContainer::PickContainer() {
    // One entry per listed renderer, in order (none for one that is gone), so that placing
    // gives each its own material back.
    cachedMaterials.clear();
    for (const engine::Ref<engine::MeshRenderer>& ref : meshRenderers) {
        engine::MeshRenderer* renderer = ref.Get();
        cachedMaterials.push_back(renderer ? renderer->Material() : nullptr);
    }
    // Searches from the back: with materials A, B and null, the preview is made from B.
    const auto source = std::find_if(cachedMaterials.rbegin(), cachedMaterials.rend(),
                                     [](const auto& material) { return material != nullptr; });
    // A piece without renderers gets no tint, but is carried and placed like any other.
    if (source != cachedMaterials.rend()) {
        // The edits below go to an instance, so the materials kept for Place stay as they were.
        runtimeMaterial = engine::Material::Instantiate(**source);
        engine::Material& m = *runtimeMaterial;
        m.SetFloat("_Surface", 1);
        m.SetFloat("_SrcBlend", 1);
        m.SetFloat("_DstBlend", 10);
        m.SetFloat("_ZWrite", 1);
        m.DisableKeyword("_ALPHATEST_ON");
        m.DisableKeyword("_ALPHABLEND_ON");
        m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
        m.EnableKeyword("_EMISSION");
        // This glow and the main colour below equal what SetColor gives for green. They must match
        // `redZone = false`, because SetRedZone skips an unchanged state and would not repaint.
        m.SetColor("_EmissionColor", {0, 0.6f, 0, 0.6f});
        m.SetGlobalIllumination(engine::GlobalIlluminationFlags::None);
        m.SetRenderQueue(engine::Material::kRenderQueueTransparent);
        m.SetColor(engine::Material::kMainColorProperty, {0, 1, 0, 0.01f});
        for (const engine::Ref<engine::MeshRenderer>& ref : meshRenderers)
            if (engine::MeshRenderer* renderer = ref.Get()) renderer->SetMaterial(runtimeMaterial);
    }
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = true;
    if (!GetComponent<engine::Rigidbody>()) {
        // Kinematic and without gravity, so the piece stays where SetFurniturePosition puts it.
        auto* body = GetGameObject().AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->useGravity = false;
    }
    detectedObjects.clear();
    detectColliders = true;
    redZone = false;
    // Marks the current physics step as judged. Otherwise the next Update could judge the list
    // just emptied, and an empty list means red.
    evaluatedStep_ = engine::Time::FixedTime();
    ShowPlaceButton(true);
    SetShifting(true);
    if (engine::GameObject* marker = shelfPlacement.Get()) marker->SetActive(true);
}

// Does not test `redZone` itself; PlaceFurniture refuses a red piece before calling.
void QV_ItemsContainer::Place() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) engine::Destroy(body);
    if (engine::Collider* collider = myCollider.Get()) collider->isTrigger = false;
    // Detached before the scale is set and the angles are read, so both local values are also
    // world values.
    GetTransform().SetParent(nullptr);
    GetTransform().SetLocalScale({1, 1, 1});
    detectedObjects.clear();
    // Stops Update from judging the emptied list, which would turn the piece red.
    detectColliders = false;
    ResetTransparency();
    SetShifting(false);
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) {
        engine::Transform& t = GetTransform();
        // A piece with its own record is only updated. One from a carton, say `boxID` 7, has
        // carton record 7 removed and a furniture record added; the reset to -1 sends its next
        // placement through the update.
        if (boxID == -1) {
            gameplay->SaveContainerState(_ID, *this);
        } else {
            gameplay->RemoveDeliveryBoxData(boxID);
            gameplay->AddItemContainer(*this, t.Position(), t.LocalEulerAngles());
            boxID = -1;
        }
    }
    if (engine::GameObject* marker = shelfPlacement.Get()) marker->SetActive(false);
}

// The tint's alpha reaches only the glow: red {1, 0, 0, 1} gives main colour {1, 0, 0, 0.01} and
// emission {0.6, 0, 0, 0.6}.
void QV_ItemsContainer::SetColor(glm::vec4 color) {
    if (!runtimeMaterial) return;
    runtimeMaterial->SetColor(engine::Material::kMainColorProperty, {color.x, color.y, color.z, 0.01f});
    runtimeMaterial->SetColor("_EmissionColor",
                              {0.6f * color.x, 0.6f * color.y, 0.6f * color.z, 0.6f * color.w});
}

void QV_ItemsContainer::ResetTransparency() {
    if (meshRenderers.empty() || cachedMaterials.empty()) return;
    // Pairs by index, so `meshRenderers` must keep its order while the piece is carried.
    for (std::size_t i = 0; i < meshRenderers.size() && i < cachedMaterials.size(); ++i)
        if (engine::MeshRenderer* renderer = meshRenderers[i].Get(); renderer && cachedMaterials[i])
            renderer->SetMaterial(cachedMaterials[i]);
    cachedMaterials.clear();
    runtimeMaterial.reset();
}

engine::Transform* QV_ItemsContainer::CustomerPoint() {
    if (customerPoints.empty()) return nullptr;
    // `posIndex` is public, so a value out of range restarts at 0. With three points the turns go
    // 0, 1, 2, 0; a point that is gone yields null but still uses up its turn.
    if (posIndex < 0 || posIndex >= static_cast<int>(customerPoints.size())) posIndex = 0;
    engine::Transform* point = customerPoints[static_cast<std::size_t>(posIndex)].Get();
    posIndex = (posIndex + 1) % static_cast<int>(customerPoints.size());
    return point;
}

void QV_ItemsContainer::UpdateBlockState(QV_ShelfBlock* shelfBlock) {
    if (!shelfBlock) return;
    const auto found =
        std::find(blocksList.begin(), blocksList.end(), engine::Ref<QV_ShelfBlock>(shelfBlock));
    // A block of another piece is ignored. The slot is the position in `blocksList`, so the third
    // block saves to slot 2 and reordering the list would mix up saved stock.
    if (found == blocksList.end()) return;
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance())
        gameplay->SaveContainerBlockState(_ID, static_cast<int>(found - blocksList.begin()), *shelfBlock);
}

void QV_ItemsContainer::ManageOuline(bool show) {
    if (engine::Outline* outline = itemOutline.Get()) outline->SetEnabled(show);
}

void QV_ItemsContainer::SetShifting(bool shifting) {
    isShifting = shifting;
    for (const engine::Ref<QV_ShelfBlock>& block : blocksList)
        if (QV_ShelfBlock* b = block.Get()) b->SetShifting(shifting);
}

// [SECTION] Overlaps of the carried piece

void QV_ItemsContainer::OnTriggerStay(engine::Collider& other) {
    if (!detectColliders) return;
    const engine::Ref<engine::GameObject> object(&other.GetGameObject());
    // Stay repeats for a lasting overlap, so an object is listed once. Using it also picks up
    // objects that already overlapped when the piece was lifted.
    if (std::find(detectedObjects.begin(), detectedObjects.end(), object) == detectedObjects.end())
        detectedObjects.push_back(object);
}

void QV_ItemsContainer::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<engine::GameObject> object(&other.GetGameObject());
    // If an object with several colliders leaves with just one, the next stay of another lists it
    // again.
    std::erase(detectedObjects, object);
}

void QV_ItemsContainer::Update() {
    // The colour follows what overlaps the piece at the latest physics step: green only when
    // it stands on store floor (at least one "StoreArea" zone) and touches nothing else.
    if (!detectColliders || engine::Time::FixedTime() == evaluatedStep_) return;
    evaluatedStep_ = engine::Time::FixedTime();
    EvaluateOverlaps();
}

void QV_ItemsContainer::EvaluateOverlaps() {
    // Drops vanished or hidden objects without waiting for an exit call; it must come first, as
    // the tag test below dereferences each entry unchecked.
    std::erase_if(detectedObjects, [](const engine::Ref<engine::GameObject>& ref) {
        const engine::GameObject* object = ref.Get();
        return !object || object->IsDestroying() || !object->ActiveInHierarchy();
    });
    // `all_of` is true for an empty list, hence the separate test: a piece over nothing is red, as
    // is one touching a zone and a shelf.
    const bool onFloorOnly = !detectedObjects.empty() &&
                             std::all_of(detectedObjects.begin(), detectedObjects.end(),
                                         [](const auto& ref) { return ref->CompareTag(Tags::StoreArea); });
    SetRedZone(!onFloorOnly);
}

void QV_ItemsContainer::SetRedZone(bool red) {
    // Material and button are touched only on a change of state.
    if (red == redZone) return;
    redZone = red;
    SetColor(red ? kRedTint : kGreenTint);
    ShowPlaceButton(!red);
}
