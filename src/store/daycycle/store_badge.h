#pragma once
// The open-or-closed sign at the entrance: it turns to green or red and tells the store
// controller, which lets customers in only while the store is open.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
}

class QV_StoreBadge : public engine::Behaviour {
public:
    /// Plays "TurnToGreen" and "TurnToRed"; optional.
    engine::Ref<engine::Animator> myAnimator;

    /// True while the store is open.
    bool IsStorOpen() const { return storeStatus; }
    void OpenStore();
    /// The sign's tap, the end of a day and the start of the next: the sign turns over.
    void TurnBadge();
    void PlayAnim();

private:
    bool storeStatus = false;
};
