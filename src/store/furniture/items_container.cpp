#include "store/furniture/items_container.h"

void QV_ItemsContainer::ManageOuline(bool show) {
    if (engine::Outline* outline = itemOutline.Get()) outline->SetEnabled(show);
}
