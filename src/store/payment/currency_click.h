#pragma once
// The money a customer offers at the checkout: a tap on it, once it may be taken, opens the
// payment panel and hides the money.

#include "platform/core/behaviour.h"
#include "store/controller/game_states.h"

class QV_CurrencyClick : public engine::Behaviour {
public:
    Clickable isClickable = Clickable::No;

protected:
    void OnPointerDown() override;
};
