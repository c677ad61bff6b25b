#include "store/aim/item.h"

void QV_Item::ManageClickable(Clickable clickable) {
    isClickable = clickable;
    ManageOuline(isClickable == Clickable::Yes);
}

void QV_Item::ManageOuline(bool show) {
    if (engine::Outline* outline = itemOutline.Get()) outline->SetEnabled(show);
}
