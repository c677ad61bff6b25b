#include "platform/core/frame_loop.h"

#include "platform/core/context.h"
#include "platform/core/lifecycle.h"
#include "platform/core/scene_manager.h"

#include <algorithm>

namespace engine {

void FrameLoop::RunFrame(double realStep) {
    EngineContext& context = Ctx();
    TimeState& time = context.time;
    realStep = std::max(0.0, realStep);

    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(realStep);
    time.realTime += realStep;
    time.deltaTime = static_cast<float>(std::min<double>(realStep, time.maximumDeltaTime) * time.timeScale);
    time.gameTime += time.deltaTime;

    for (auto& hook : context.hooks.input) hook();

    time.fixedAccumulator += time.deltaTime;
    while (time.fixedAccumulator >= time.fixedDeltaTime) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        for (auto& hook : context.hooks.fixedStep) hook(time.fixedDeltaTime);
        time.inFixedStep = false;
    }

    LifecycleAccess::RunStarts(context);
    LifecycleAccess::RunUpdates(context, false);
    context.scheduler.RunStep();
    for (auto& hook : context.hooks.animation) hook(time.deltaTime);
    LifecycleAccess::RunUpdates(context, true);
    for (auto& hook : context.hooks.render) hook();
    context.scheduler.RunEndOfFrame();

    LifecycleAccess::FlushDestroy(context);
    if (context.requestedScene) {
        std::string name = std::move(*context.requestedScene);
        context.requestedScene.reset();
        SceneManager::LoadSceneNow(name);
    }
}

void FrameLoop::SetApplicationPaused(bool paused) {
    EngineContext& context = Ctx();
    if (context.applicationPaused == paused) return;
    context.applicationPaused = paused;
    LifecycleAccess::SendApplicationPause(context, paused);
}

bool FrameLoop::IsApplicationPaused() { return Ctx().applicationPaused; }

}  // namespace engine
