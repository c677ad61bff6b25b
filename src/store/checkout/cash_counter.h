#pragma once
// The checkout counter: where the player stands while serving and where the player is put on
// leaving. Its tap starts the checkout.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class QV_CashCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> checkoutPoint;
    engine::Ref<engine::Transform> freePoint;

    /// The counter's tap action.
    void StartCheckout();
};
