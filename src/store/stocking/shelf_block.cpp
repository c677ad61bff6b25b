#include "store/stocking/shelf_block.h"

#include "store/aim/item.h"

void QV_ShelfBlock::ItemOutline(bool show) {
    for (const engine::Ref<QV_Item>& ref : itemList)
        if (QV_Item* item = ref.Get()) item->ManageOuline(show);
}
