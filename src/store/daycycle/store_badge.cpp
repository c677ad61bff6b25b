/*
 * Holds the open state and passes changes on: OpenStore sets it, TurnBadge flips it, and both
 * finish in PlayAnim, which informs the controller even without an animator.
 */
#include "store/daycycle/store_badge.h"

#include "platform/animation/animator.h"
#include "store/controller/gameplay.h"

void QV_StoreBadge::OpenStore() {
    storeStatus = true;
    PlayAnim();
}

void QV_StoreBadge::TurnBadge() {
    storeStatus = !storeStatus;
    PlayAnim();
}

void QV_StoreBadge::PlayAnim() {
    if (engine::Animator* animator = myAnimator.Get())
        animator->Play(storeStatus ? "TurnToGreen" : "TurnToRed");
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->StoreStatus(storeStatus);
}
