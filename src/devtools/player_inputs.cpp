/*
 * Switches the objects of the two touch controls on or off together, skipping a reference that is
 * empty.
 */
#include "devtools/player_inputs.h"

#include "platform/core/game_object.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/input/touch_pad.h"

void PlayerInputs::CheckoutControls(bool isCheckout) {
    if (auto* stick = joystick.Get()) stick->GetGameObject().SetActive(!isCheckout);
    if (auto* pad = touchPad.Get()) pad->GetGameObject().SetActive(!isCheckout);
}
