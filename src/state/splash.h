#pragma once
// The start-up scene's component: resets the time scale and sound, makes sure the save is
// loaded, keeps the screen awake, fills the loading bar over splashTime seconds of game time
// and then opens the store scene.

#include "platform/core/engine.h"
#include "platform/ui/slider.h"

class QV_Splash : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> loadingSlider;
    float splashTime = 6;

protected:
    void Start() override;

private:
    static engine::Routine LoadingRoutine(QV_Splash* self);
};
