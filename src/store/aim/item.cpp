/*
 * Arms and disarms a product together with its outline, and passes a tap on an armed one to the
 * store controller during the CheckOut state.
 */
#include "store/aim/item.h"

#include "store/controller/gameplay.h"

void QV_Item::ManageClickable(Clickable clickable) {
    isClickable = clickable;
    ManageOuline(isClickable == Clickable::Yes);
}

void QV_Item::ManageOuline(bool show) {
    if (engine::Outline* outline = itemOutline.Get()) outline->SetEnabled(show);
}

void QV_Item::OnPointerDown() {
    if (isClickable != Clickable::Yes) return;
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (gameplay && gameplay->GameState() == GameStates::CheckOut) gameplay->ItemClicked(*this);
}
