// Double speed: the game's time runs at twice the rate for 300 real seconds, counted down on the
// stop button that takes the speed button's place.

#include "localization/text_format.h"
#include "platform/core/time.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"

namespace {

constexpr int kDoubleSpeedSeconds = 300;

}  // namespace

void QV_Gameplay::DoubleGameSpeed() {
    engine::Time::SetTimeScale(2);
    stopGameSpeed = false;
    hud::ShowButton(uiElements.gameSpeedBtn, false);
    hud::ShowButton(uiElements.stopSpeedBtn, true);
    // One countdown: an older one still running would end the new period early.
    StopRoutine(gameSpeedTimer_);
    gameSpeedTimer_ = StartRoutine(GameSpeedTimer(this));
}

void QV_Gameplay::StopSpeedTimer() {
    engine::Time::SetTimeScale(1);
    stopGameSpeed = true;
    hud::ShowButton(uiElements.gameSpeedBtn, true);
    hud::ShowButton(uiElements.stopSpeedBtn, false);
    // A stop ends the countdown at once, so a start right after it begins a full period.
    StopRoutine(gameSpeedTimer_);
    gameSpeedTimer_ = {};
}

engine::Routine QV_Gameplay::GameSpeedTimer(QV_Gameplay* self) {
    int secondsLeft = kDoubleSpeedSeconds;
    const std::string prefix = self->GetTranslation("Key_Stop");
    while (!self->stopGameSpeed) {
        hud::SetText(self->uiElements.gameSpeedTime, prefix + TextFormat::Of(" ({0}s)", secondsLeft));
        co_await engine::WaitForSecondsRealtime{1};
        if (--secondsLeft <= 0) self->stopGameSpeed = true;
    }
    // This routine is ending: the stop must not stop it.
    self->gameSpeedTimer_ = {};
    self->StopSpeedTimer();
}
