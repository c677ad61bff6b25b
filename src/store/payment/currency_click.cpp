/*
 * Passes a tap on clickable money to the gameplay controller, then hides the money's object.
 */
#include "store/payment/currency_click.h"

#include "platform/core/game_object.h"
#include "store/controller/gameplay.h"

void QV_CurrencyClick::OnPointerDown() {
    if (isClickable != Clickable::Yes) return;
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->PaymentReceived();
    GetGameObject().SetActive(false);
}
