#include "state/splash.h"

#include "content/scenes.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_listener.h"
#include "state/game_manager.h"

#include <algorithm>

void QV_Splash::Start() {
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetPause(false);
    EnsureSaveLoaded();
    StartRoutine(LoadingRoutine(this));
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
}

engine::Routine QV_Splash::LoadingRoutine(QV_Splash* self) {
    // Progress is kept as elapsed game time, not read back from the bar, so a bar with another
    // range (a maximum below 1) still ends at its maximum and the store opens on time.
    if (engine::Slider* bar = self->loadingSlider.Get()) bar->SetValue(bar->MinValue());
    double elapsed = 0;
    while (elapsed < self->splashTime) {
        elapsed += engine::Time::DeltaTime();
        if (engine::Slider* bar = self->loadingSlider.Get()) {
            const double progress = std::min(1.0, elapsed / self->splashTime);
            bar->SetValue(bar->MinValue() + (bar->MaxValue() - bar->MinValue()) * static_cast<float>(progress));
        }
        co_await engine::NextFrame{};
    }
    if (engine::Slider* bar = self->loadingSlider.Get()) bar->SetValue(bar->MaxValue());
    engine::SceneManager::LoadScene(content::kGameplayScene);
}
