/*
 * Plays the open state at once but the close state only after a delayed check. While checkPending
 * is set no second check starts; calls made during the wait change only isPlaying.
 */
#include "store/stocking/container_anim.h"

void QV_ContainerAnim::OpenAnim() {
    isPlaying = true;
    if (checkPending) return;
    shownOpen = true;
    if (engine::Animator* animator = myAnimator.Get()) animator->Play(openAnim);
    if (IsActiveAndEnabled()) {
        checkPending = true;
        StartRoutine(CloseCheck(this));
    }
}

void QV_ContainerAnim::CloseAnim() {
    isPlaying = false;
    if (checkPending || !IsActiveAndEnabled()) return;
    checkPending = true;
    StartRoutine(CloseCheck(this));
}

engine::Routine QV_ContainerAnim::CloseCheck(QV_ContainerAnim* self) {
    co_await engine::WaitForSecondsRealtime{self->closeDeay};
    // Read after the wait, so a reopening or a holder still counted keeps the door open.
    if (!self->isPlaying && self->openCount <= 0) {
        self->shownOpen = false;
        if (engine::Animator* animator = self->myAnimator.Get()) animator->Play(self->closeAnim);
    }
    self->checkPending = false;
}
