/*
 * Passes the counter's tap to the controller, which uses its own cashCounter.
 */
#include "store/checkout/cash_counter.h"

#include "store/controller/gameplay.h"

void QV_CashCounter::StartCheckout() {
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->StartCheckout();
}
