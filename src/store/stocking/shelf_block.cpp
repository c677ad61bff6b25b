// The shelf block: its item-point layout, its stock list and its price tag.

#include "store/stocking/shelf_block.h"

#include "localization/text_format.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "state/item_data.h"
#include "store/aim/item.h"
#include "store/controller/gameplay.h"
#include "store/stocking/price_tag.h"
#include "store/stocking/row_layout.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

void QV_ShelfBlock::Awake() {
    if (QV_PriceTag* tag = priceTag.Get()) tag->GetGameObject().SetActive(false);
}

void QV_ShelfBlock::OnEnable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    // The handler captures this, so the block passes a reference to itself along with it, and
    // OnDisable drops the subscription again. Without a controller a null event is passed.
    priceSubscription_.Subscribe(gameplay ? &gameplay->onPriceChange : nullptr,
                                 engine::Ref<engine::Object>(this), [this] { SetPriceTag(); });
}

void QV_ShelfBlock::OnDisable() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    priceSubscription_.Unsubscribe(gameplay ? &gameplay->onPriceChange : nullptr);
}

// Removes the recorded points ahead of a new layout. Products on itemList go with their point,
// while other children are set free first; itemList itself is left as it was.
void QV_ShelfBlock::ClearPoints() {
    for (const engine::Ref<engine::Transform>& ref : itemPoints) {
        engine::Transform* point = ref.Get();
        if (!point) continue;
        // A product a customer took from the list but still holds under its point must not go
        // with the point: it leaves the point where it stands.
        const std::vector<engine::Transform*> children = point->Children();
        // Walks a copy of the children, because SetParent takes a child away from the point during
        // the loop.
        for (engine::Transform* child : children) {
            QV_Item* item = child->GetGameObject().GetComponent<QV_Item>();
            const bool listed = item && std::find(itemList.begin(), itemList.end(),
                                                  engine::Ref<QV_Item>(item)) != itemList.end();
            if (!listed) child->SetParent(nullptr, true);
        }
        point->SetParent(nullptr);
        engine::Destroy(&point->GetGameObject());
    }
    itemPoints.clear();
}

void QV_ShelfBlock::SetPoints(const engine::MeshRenderer* mesh, int /*pointLimit*/) {
    // A mesh that cannot be measured ends the call before ClearPoints, so the earlier layout stays
    // in use.
    if (!mesh || !mesh->SharedMesh()) return;
    ClearPoints();
    // The product is measured as it would stand at the origin, turned by one degree on each
    // axis, so its width does not depend on how the product stands now.
    const glm::mat4 measure = glm::mat4_cast(engine::QuatFromEuler({1, 1, 1}));
    // Half the product's width along x after the small turn, scaled by closeRate: an extent of
    // 0.10 with a closeRate of 0.8 counts as 0.08.
    const float half = mesh->SharedMesh()->LocalBounds().Transformed(measure).extents.x * closeRate;
    const RowLayout row = ComputeRowLayout(slotWidth, half, std::numeric_limits<int>::max());
    engine::Transform& self = GetTransform();
    const glm::vec3 origin = self.Position();
    const glm::vec3 forward = self.Forward();
    const glm::vec3 right = self.Right();
    std::vector<float> rowOffsets;
    if (rowCount == 1) {
        rowOffsets = {-rowGap};
    } else if (rowCount == 3) {
        rowOffsets = {-rowGap, 0, rowGap};
    } else {
        rowOffsets = {-rowGap, rowGap};
        // More rows than three carry on from where the last one ended, along the same line.
        for (int extra = 2; extra < rowCount; ++extra) rowOffsets.push_back(rowGap);
    }
    glm::vec3 point = origin;
    for (std::size_t r = 0; r < rowOffsets.size(); ++r) {
        // A row starts row.offset to the right of the origin and steps back by row.spacing: offset
        // 0.6, spacing 0.4 and count 4 give 0.6, 0.2, -0.2 and -0.6.
        if (r < 3) point = origin + forward * rowOffsets[r] + right * row.offset;
        for (int i = 0; i < row.count; ++i) {
            engine::GameObject* object = engine::GameObject::Create("ItemPoint");
            engine::Transform& t = object->GetTransform();
            t.SetPosition(point);
            t.SetParent(&self, true);
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
            t.SetLocalScale({1, 1, 1});
            if (!isDebug) itemPoints.emplace_back(&t);
            if (isDebug) {
                engine::GameObject* copy = engine::GameObject::Create("PreviewItem", &t);
                copy->AddComponent<engine::MeshRenderer>()->SetMesh(mesh->SharedMesh());
            }
            point -= right * row.spacing;
        }
    }
}

void QV_ShelfBlock::SetPoints() {
    if (const engine::MeshRenderer* mesh = debugMesh.Get()) SetPoints(mesh, 0);
}

void QV_ShelfBlock::AddItem(QV_Item* item) {
    if (!item) return;
    itemList.emplace_back(item);
    // An itemID of 0 means no product yet. SpawnItemContainer sets the identifier before it calls
    // AddItem, so during the rebuild this branch is passed over and the tag is refreshed once at
    // the end.
    if (itemID == 0 && item->itemData) {
        itemID = item->itemData->itemID;
        SetPriceTag();
    }
}

void QV_ShelfBlock::OnStateChange() {
    // References whose product is gone must leave first, or a block that holds nothing else would
    // count as stocked and keep its itemID.
    std::erase_if(itemList, [](const engine::Ref<QV_Item>& item) { return !item; });
    if (itemList.empty()) {
        itemID = 0;
        if (QV_PriceTag* tag = priceTag.Get()) tag->GetGameObject().SetActive(false);
    }
    // Raised last, so a listener that saves the block reads the cleaned list and the reset itemID.
    onStateChange.Invoke();
}

float QV_ShelfBlock::SellingPrice() const {
    // Calling back() on an empty list is undefined, so this check comes first. The block holds one
    // kind of product, so the last one gives the price for the whole block; a dead reference gives
    // 0.
    if (itemList.empty()) return 0;
    const QV_Item* last = itemList.back().Get();
    return last && last->itemData ? last->itemData->sellingPrice : 0;
}

void QV_ShelfBlock::SetPriceTag() {
    QV_PriceTag* tag = priceTag.Get();
    if (!tag) return;
    if (engine::Text* text = tag->sellPrice.Get()) text->text = TextFormat::Of("${0:0.00}", SellingPrice());
    tag->GetGameObject().SetActive(HasItems());
}

void QV_ShelfBlock::ItemOutline(bool show) {
    for (const engine::Ref<QV_Item>& ref : itemList)
        if (QV_Item* item = ref.Get()) item->ManageOuline(show);
}

void QV_ShelfBlock::SetTagLayer(bool isRaycast) {
    if (QV_PriceTag* tag = priceTag.Get()) tag->TagLayer(isRaycast ? "Raycast" : "Ignore Raycast");
}
