// The store controller's world records: the saved price table, placed furniture with the stock
// of each shelf block and the cartons lying in the store. At start they rebuild the scene from
// the save record; afterwards every change of a piece, a block or a carton reaches its record
// through these operations, which save at once.

#include "store/controller/gameplay.h"

#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/navigation/navigation_rebuild.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/aim/item.h"
#include "store/cartons/delivery_box.h"
#include "store/furniture/items_container.h"
#include "store/stocking/product_mesh.h"
#include "store/stocking/shelf_block.h"

#include <algorithm>

namespace {

void Hide(const engine::Ref<engine::Text>& text) {
    if (engine::Text* t = text.Get()) t->GetGameObject().SetActive(false);
}

// Switches off the object that holds the text, so whatever else sits under that parent disappears
// with it. A text without a parent is left as it is.
void HideParent(const engine::Ref<engine::Text>& text) {
    if (engine::Text* t = text.Get())
        if (engine::Transform* parent = t->GetTransform().Parent()) parent->GetGameObject().SetActive(false);
}

// The result points into the vector, so it is valid only until a record is added or erased;
// nullptr means no record has that identifier.
DeliverBoxData* FindBoxRecord(std::vector<DeliverBoxData>& records, int boxID) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [boxID](const DeliverBoxData& r) { return r.boxID == boxID; });
    return found == records.end() ? nullptr : &*found;
}

// The blocks of a furniture template, counted on a copy that is built and thrown away.
int BlockCountOf(const std::string& furnitureTemplate) {
    // Stays 0 when the template's root carries no QV_ItemsContainer, which leads to a record
    // without slots.
    int count = 0;
    engine::InspectTemplate(furnitureTemplate, [&count](engine::GameObject& root) {
        if (const QV_ItemsContainer* piece = root.GetComponent<QV_ItemsContainer>())
            count = static_cast<int>(piece->blocksList.size());
    });
    return count;
}

ItemContainerData NewContainerRecord(ShelfType type, int blocks, glm::vec3 position, glm::vec3 rotation,
                                     int id) {
    ItemContainerData record;
    record.containerID = id;
    record.containerType = static_cast<int>(type);
    record._Position = position;
    record._Rotation = rotation;
    // One empty slot per block, in block order. The clamp matters because a negative count would
    // turn into a huge unsigned size.
    record.slotsList.assign(static_cast<std::size_t>(std::max(blocks, 0)), ContainerSlot{});
    return record;
}

}  // namespace

// [SECTION] The rebuild at start

void QV_Gameplay::InitializeValues() {
    if (engine::InputField* input = uiElements.inputField.Get()) input->SetText("");
    Hide(uiElements.paymentType);
    if (engine::Text* info = uiElements.paymentInfo.Get()) info->GetGameObject().SetActive(false);
    HideParent(uiElements.receivedAmount);
    HideParent(uiElements.changeAmount);
    HideParent(uiElements.givingAmount);

    // Prices come before furniture, because the restored blocks write sellingPrice on their tags
    // as they are filled. Navigation is rebuilt last, when the furniture already stands in its
    // place.
    ApplySavedPrices();
    SpawnSavedFurniture();
    SpawnDeliveyBox();
    engine::NavigationRebuild::FurnitureMoved();
}

void QV_Gameplay::ApplySavedPrices() {
    std::vector<ItemData>& prices = SaveData::Instance().itemData;
    const GameManager& run = GameManager::Instance();
    // Prices are matched by product, not by position, so a reordered or grown catalogue keeps
    // every stored price on its own product; entries of products no longer sold are kept.
    auto priceOf = [&prices](int itemID) -> ItemData* {
        // The returned pointer goes stale as soon as prices grows, so it is used at once and
        // looked up again in the second loop.
        const auto found = std::find_if(prices.begin(), prices.end(),
                                        [itemID](const ItemData& p) { return p.itemID == itemID; });
        return found == prices.end() ? nullptr : &*found;
    };
    bool added = false;
    for (const QV_ItemData* product : itemsList) {
        if (!product || priceOf(product->itemID)) continue;
        // A product without an entry starts at its unit price, and the last value is the unit
        // price times both profit factors: 2.00 with factors 1.5 and 1.2 stores 2.00 and 3.60. A
        // product listed twice finds its entry the second time and is not added again.
        prices.push_back(ItemData{product->itemID, product->unitPrice,
                                  product->unitPrice * run.profitMultiplier * run.profitPercentage});
        added = true;
    }
    if (added) SaveLoad::SaveProgress();
    // Runs after the additions, so old and new entries alike are copied onto the product objects,
    // where SellingPrice of a shelf block reads them.
    for (QV_ItemData* product : itemsList)
        if (const ItemData* price = product ? priceOf(product->itemID) : nullptr) {
            product->sellingPrice = price->sellingPrice;
            product->maxPrice = price->maxPrice;
        }
}

void QV_Gameplay::SpawnSavedFurniture() {
    // A copy, so the loop below does not depend on the saved table staying unchanged while pieces
    // are being created.
    const std::vector<ItemContainerData> records = SaveData::Instance().containerData;
    if (records.empty()) {
        // A new store: one large shelf and one vegetable rack at their spots.
        const std::pair<ShelfType, engine::Ref<engine::Transform>> defaults[] = {
            {ShelfType::Shelf_Large, shelfPoint}, {ShelfType::Vegetable_Rack, rackPoint}};
        for (const auto& [type, spot] : defaults) {
            const QV_ItemData* furniture = GetContainer(type);
            const engine::Transform* point = spot.Get();
            // A missing piece or spot drops just that default; the other one is still placed.
            if (!furniture || !point) continue;
            AddItemContainer(*furniture, point->Position(), point->LocalEulerAngles(), true);
        }
        return;
    }
    for (const ItemContainerData& record : records) {
        const QV_ItemData* furniture = GetContainer(static_cast<ShelfType>(record.containerType));
        if (!furniture) {
            // The record stays as it is; its place is simply free this time.
            engine::Debug::LogErrorf("furniture record {}: no furniture piece of type {}; it is not shown",
                                     record.containerID, record.containerType);
            continue;
        }
        SpawnItemContainer(*furniture, record);
    }
}

// [SECTION] Furniture records

void QV_Gameplay::AddItemContainer(QV_ItemsContainer& itemsContainer, glm::vec3 _Pos, glm::vec3 _Rot) {
    std::vector<ItemContainerData>& records = SaveData::Instance().containerData;
    // Identifiers are positions counted from 1: the third record gets 3 and sits at index 2. The
    // two save methods below find a record by shelfID - 1, so removing or reordering records would
    // make them write to the wrong piece.
    const int id = static_cast<int>(records.size()) + 1;
    records.push_back(NewContainerRecord(itemsContainer.shelfType,
                                         static_cast<int>(itemsContainer.blocksList.size()), _Pos, _Rot, id));
    // The piece keeps the identifier, because later saves of its pose and blocks are addressed by
    // it.
    itemsContainer._ID = id;
    SaveLoad::SaveProgress();
}

// Records a piece that is not in the scene yet, so the number of slots comes from its template.
// The record is saved first, and canSpawn then decides whether the piece is also built from it.
void QV_Gameplay::AddItemContainer(const QV_ItemData& furniture, glm::vec3 _Pos, glm::vec3 _Rot,
                                   bool canSpawn) {
    std::vector<ItemContainerData>& records = SaveData::Instance().containerData;
    const int id = static_cast<int>(records.size()) + 1;
    records.push_back(
        NewContainerRecord(furniture.shelfType, BlockCountOf(furniture.itemPrefab), _Pos, _Rot, id));
    SaveLoad::SaveProgress();
    if (canSpawn) {
        // Copied out of the vector, since a reference to its last element would dangle if the
        // table grew while the piece is being created.
        const ItemContainerData record = records.back();
        SpawnItemContainer(furniture, record);
    }
}

QV_ItemsContainer* QV_Gameplay::SpawnItemContainer(const QV_ItemData& furniture,
                                                   const ItemContainerData& containerData) {
    engine::GameObject* copy = engine::Instantiate(furniture.itemPrefab, containerData._Position,
                                                   engine::QuatFromEuler(containerData._Rotation));
    if (!copy) return nullptr;
    // Sets the angles in the form the record holds them, the same local angles that
    // SaveContainerState reads back.
    copy->GetTransform().SetLocalEulerAngles(containerData._Rotation);
    QV_ItemsContainer* piece = copy->GetComponent<QV_ItemsContainer>();
    if (!piece) return nullptr;
    itemsContainers.emplace_back(piece);
    piece->_ID = containerData.containerID;
    // The template and the record may differ in their number of blocks; pairs are restored up to
    // the shorter list, so 4 blocks with 6 slots fill 4.
    const std::size_t slots = std::min(piece->blocksList.size(), containerData.slotsList.size());
    for (std::size_t i = 0; i < slots; ++i) {
        QV_ShelfBlock* block = piece->blocksList[i].Get();
        const ContainerSlot& slot = containerData.slotsList[i];
        // An identifier without a product gives null, and the stock loop then does not run, but
        // the block's tag is still refreshed.
        const QV_ItemData* product = GetItem(slot.itemID);
        if (!block) continue;
        for (int n = 0; product && n < slot.itemsCount; ++n) {
            // A count above what the block lays out for this product restores only what fits.
            if (n > 0 && block->ItemList().size() >= block->itemPoints.size()) break;
            engine::GameObject* item = engine::Instantiate(product->itemPrefab);
            QV_Item* stock = item ? item->GetComponent<QV_Item>() : nullptr;
            if (!stock) {
                engine::Destroy(item);
                break;
            }
            // The points depend on the product's width, so the first copy has to exist before the
            // layout can be made. That is why the capacity check above skips n == 0.
            if (n == 0) block->SetPoints(FirstMeshRenderer(*item), slot.itemsCount);
            // Catches the first product when the layout gave no point at all: 0 listed against 0
            // points ends the loop before the block takes an identifier.
            if (block->ItemList().size() >= block->itemPoints.size()) {
                engine::Destroy(item);
                break;
            }
            // Set ahead of AddItem, which would otherwise treat the product as the block's first
            // and refresh the tag itself.
            block->SetItemID(product->itemID);
            block->AddItem(stock);
            engine::Transform& t = item->GetTransform();
            // AddItem has already appended the product, so its point is at size - 1: the third
            // product makes the size 3 and takes point 2. The local pose is then cleared so that
            // it stands exactly on the point.
            t.SetParent(block->itemPoints[block->ItemList().size() - 1].Get(), false);
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
            t.SetLocalPosition({0, 0, 0});
            t.SetLocalScale({1, 1, 1});
        }
        // Also reached for an empty slot, where it hides the tag.
        block->SetPriceTag();
    }
    return piece;
}

void QV_Gameplay::SaveContainerState(int shelfID, const QV_ItemsContainer& _Container) {
    std::vector<ItemContainerData>& records = SaveData::Instance().containerData;
    // Identifiers start at 1, so 0 or a number past the table matches no record, and the call
    // returns without saving.
    if (shelfID < 1 || shelfID > static_cast<int>(records.size())) return;
    ItemContainerData& record = records[static_cast<std::size_t>(shelfID - 1)];
    record._Position = _Container.GetTransform().Position();
    record._Rotation = _Container.GetTransform().LocalEulerAngles();
    SaveLoad::SaveProgress();
}

void QV_Gameplay::SaveContainerBlockState(int shelfID, int blockIndex, const QV_ShelfBlock& shelfBlock) {
    std::vector<ItemContainerData>& records = SaveData::Instance().containerData;
    if (shelfID < 1 || shelfID > static_cast<int>(records.size())) return;
    std::vector<ContainerSlot>& slots = records[static_cast<std::size_t>(shelfID - 1)].slotsList;
    if (blockIndex < 0 || blockIndex >= static_cast<int>(slots.size())) return;
    ContainerSlot& slot = slots[static_cast<std::size_t>(blockIndex)];
    // Counts list entries as they are, dead references included, so OnStateChange has to clean the
    // list before this is called. For an emptied block it has also reset the identifier, and the
    // slot stores 0 and 0.
    slot.itemsCount = static_cast<int>(shelfBlock.ItemList().size());
    slot.itemID = shelfBlock.ItemID();
    SaveLoad::SaveProgress();
}

// [SECTION] Carton records

void QV_Gameplay::AddDeliveyBoxes(QV_DeliveryBox& deliveryBox) {
    std::vector<DeliverBoxData>& records = SaveData::Instance().deliverBoxData;
    DeliverBoxData record;
    // Cartons are removed from the table, so its size cannot number them. New records go at the
    // end, which keeps the last identifier the highest: after 1, 2 and 5 comes 6.
    record.boxID = records.empty() ? 1 : records.back().boxID + 1;
    record.itemID = deliveryBox.itemID;
    record.itemsCount = deliveryBox.ItemCount();
    record.isOpen = false;
    record._Position = deliveryBox.GetTransform().Position();
    record._Rotation = deliveryBox.GetTransform().LocalEulerAngles();
    records.push_back(record);
    // Links the carton to its record; later updates and the removal look it up by this number.
    deliveryBox.boxID = record.boxID;
    SaveLoad::SaveProgress();
}

void QV_Gameplay::SaveDeliveryBoxData(QV_DeliveryBox& deliveryBox, bool removeCall) {
    std::vector<DeliverBoxData>& records = SaveData::Instance().deliverBoxData;
    DeliverBoxData* record = FindBoxRecord(records, deliveryBox.boxID);
    if (!record) return;
    if (removeCall) {
        // A carton that goes keeps no delayed update: its identifier may be given to a new one.
        deliveryBox.CancelInvoke(&QV_DeliveryBox::SaveBoxState);
        // The pointer's distance from data() is the record's index. After the erase the pointer
        // must not be used again.
        records.erase(records.begin() + (record - records.data()));
    } else {
        record->isOpen = deliveryBox.IsOpen();
        record->itemsCount = deliveryBox.ItemCount();
        record->_Position = deliveryBox.GetTransform().Position();
        record->_Rotation = deliveryBox.GetTransform().LocalEulerAngles();
    }
    SaveLoad::SaveProgress();
}

void QV_Gameplay::RemoveDeliveryBoxData(int boxID) {
    std::vector<DeliverBoxData>& records = SaveData::Instance().deliverBoxData;
    DeliverBoxData* record = FindBoxRecord(records, boxID);
    if (!record) return;
    records.erase(records.begin() + (record - records.data()));
    // Only the identifier is known here, so the scene is searched for the carton whose delayed
    // update has to be cancelled.
    for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>(true))
        if (box->boxID == boxID) box->CancelInvoke(&QV_DeliveryBox::SaveBoxState);
    SaveLoad::SaveProgress();
}

void QV_Gameplay::SpawnDeliveyBox() {
    // Works on a copy, so a save made while cartons are being created cannot disturb the loop.
    const std::vector<DeliverBoxData> records = SaveData::Instance().deliverBoxData;
    for (const DeliverBoxData& record : records) {
        const glm::quat rotation = engine::QuatFromEuler(record._Rotation);
        QV_DeliveryBox* box = nullptr;
        // An identifier that GetItem knows makes a product carton with its stored count. Any other
        // one is rebuilt from the shelvesBox template, and its count is set to 1 whatever the
        // record says.
        if (const QV_ItemData* product = GetItem(record.itemID)) {
            box = MakeProductCarton(*product, record._Position, record._Rotation, record.itemsCount);
            if (!box) continue;
            box->boxID = record.boxID;
            box->SetIsOpen(record.isOpen);
        } else {
            engine::GameObject* copy = engine::Instantiate(shelvesBox, record._Position, rotation);
            box = copy ? copy->GetComponent<QV_DeliveryBox>() : nullptr;
            if (!box) {
                engine::Destroy(copy);
                continue;
            }
            box->itemID = record.itemID;
            box->boxID = record.boxID;
            box->SetIsOpen(record.isOpen);
            box->SetItemCount(1);
            if (engine::Rigidbody* body = box->_Rigidbody.Get()) body->SetIsKinematic(false);
        }
        // Called last, when the identifier, the open state and the contents are already in place.
        box->BoxSpawned(true);
    }
}
