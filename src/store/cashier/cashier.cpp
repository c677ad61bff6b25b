#include "store/cashier/cashier.h"

#include "localization/text_format.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

void QV_Cashier::Start() {
    // Shown by a hire, the countdown was started with the hire's time in the same frame:
    // starting it again here would put every tick a frame behind the hire's end.
    if (!IsCounting()) StartTimer();
}

void QV_Cashier::OnDisable() {
    // Hiding the cashier ends its countdown with it.
    counting_ = false;
}

void QV_Cashier::SetTimer(int _Time) {
    secLeft = _Time;
    ShowTimeLeft();
    StartTimer();
}

void QV_Cashier::PlayeAnimation(const std::string& playAnim) {
    if (engine::Animator* animator = myAnimator.Get()) animator->Play(playAnim);
}

void QV_Cashier::StartTimer() {
    // One countdown at a time: a second one would take two seconds off each second.
    StopRoutine(timer_);
    counting_ = true;
    timer_ = StartRoutine(Timer(this));
    // Refused while the cashier is hidden.
    if (timer_.IsNull()) counting_ = false;
}

void QV_Cashier::ShowTimeLeft() {
    if (engine::Text* text = timerTxt.Get()) text->text = TextFormat::Of("Working ({0:00}s Left)", secLeft);
}

engine::Routine QV_Cashier::Timer(QV_Cashier* self) {
    while (self->secLeft > 0) {
        co_await engine::WaitForSecondsRealtime{1};
        self->ShowTimeLeft();
        --self->secLeft;
    }
    self->counting_ = false;
    self->onServiceDone.Invoke();
    self->GetGameObject().SetActive(false);
}
