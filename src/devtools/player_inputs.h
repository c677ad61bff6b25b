#pragma once
// Hides the on-screen stick and look pad while the player is at the checkout.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class OnScreenJoystick;
class TouchPad;
}  // namespace engine

class PlayerInputs : public engine::Behaviour {
public:
    engine::Ref<engine::OnScreenJoystick> joystick;
    engine::Ref<engine::TouchPad> touchPad;

    /// Shows the stick and the pad only when `isCheckout` is false.
    void CheckoutControls(bool isCheckout);
};
