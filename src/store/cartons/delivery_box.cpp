#include "store/cartons/delivery_box.h"

#include "store/aim/raycast_item.h"

void QV_DeliveryBox::IsClickkable(Clickable clickable) {
    if (QV_RaycastItem* target = raycastItem.Get()) target->ManageClickable(clickable);
}
