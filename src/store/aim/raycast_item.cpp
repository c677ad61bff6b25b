/*
 * Keeps a target's armed flag, outline and scene events in step, and lets a tap raise onClick only
 * while the target is armed.
 */
#include "store/aim/raycast_item.h"

void QV_RaycastItem::ManageClickable(Clickable clickable) {
    isClickable = clickable;
    ManageOuline(isClickable == Clickable::Yes);
    if (isClickable == Clickable::Yes)
        onClickable.Invoke();
    else
        onNotClickable.Invoke();
}

void QV_RaycastItem::ManageOuline(bool show) {
    if (engine::Outline* outline = itemOutline.Get()) outline->SetEnabled(show);
}

void QV_RaycastItem::OnPointerDown() {
    if (isClickable != Clickable::No) onClick.Invoke();
}
