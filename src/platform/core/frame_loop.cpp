/*
 * Advances the current context's clocks and drives its hooks, behaviours and scheduler through one
 * loop step. Step chooses between RunFrame and RunPausedStep by the applicationPaused flag. Paused
 * steps bank their seconds in pausedRealTime, which the next frame takes out and adds to its own
 * step. HoldPause keeps a list of holder names and changes the flag through SetApplicationPaused.
 */
#include "platform/core/frame_loop.h"

#include "platform/core/context.h"
#include "platform/core/lifecycle.h"
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

// Calls every hook of a list by index: a hook may add hooks (a deque keeps the others in place).
template <class List, class... Args>
void CallHooks(List& hooks, Args... args) {
    for (std::size_t i = 0; i < hooks.size(); ++i) hooks[i](args...);
}

}  // namespace

void FrameLoop::RunFrame(double realStep) {
    EngineContext& context = Ctx();
    TimeState& time = context.time;
    realStep = std::max(0.0, realStep);
    // The real clock already counted the paused time; the frame's step is told of it.
    time.realTime += realStep;
    // After 3 s of paused steps, a frame of 0.5 s gets a step of 3.5 s, while realTime grows by
    // only 0.5 here.
    const double step = realStep + time.pausedRealTime;
    time.pausedRealTime = 0;

    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(step);
    // The cap applies before timeScale, so at a scale of 2 deltaTime can reach twice
    // maximumDeltaTime.
    time.deltaTime = static_cast<float>(std::min<double>(step, time.maximumDeltaTime) * time.timeScale);
    time.gameTime += time.deltaTime;

    CallHooks(context.hooks.input);

    time.fixedAccumulator += time.deltaTime;
    // The remainder carries over to later frames: with a fixed step of 0.25, an accumulator of
    // 0.625 runs two steps and leaves 0.125. A short frame may run none. fixedDeltaTime must be
    // above zero, or the loop would not end.
    while (time.fixedAccumulator >= time.fixedDeltaTime) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        CallHooks(context.hooks.fixedStep, time.fixedDeltaTime);
        time.inFixedStep = false;
    }

    LifecycleAccess::RunStarts(context);
    LifecycleAccess::RunUpdates(context, false);
    context.scheduler.RunStep();
    CallHooks(context.hooks.animation, time.deltaTime);
    LifecycleAccess::RunUpdates(context, true);
    CallHooks(context.hooks.render);
    context.scheduler.RunEndOfFrame();
    CallHooks(context.hooks.beforeDestroy);

    LifecycleAccess::FlushDestroy(context);
    if (context.requestedScene) {
        // The request is taken out and cleared before loading, so one made during the load
        // survives for the next frame.
        std::string name = std::move(*context.requestedScene);
        context.requestedScene.reset();
        SceneManager::LoadSceneNow(name);
    }
}

void FrameLoop::RunPausedStep(double realStep) {
    EngineContext& context = Ctx();
    realStep = std::max(0.0, realStep);
    context.time.realTime += realStep;
    context.time.pausedRealTime += realStep;
    CallHooks(context.hooks.pausedStep, realStep);
}

void FrameLoop::Step(double realStep) {
    if (IsApplicationPaused())
        RunPausedStep(realStep);
    else
        RunFrame(realStep);
}

void FrameLoop::SetApplicationPaused(bool paused) {
    EngineContext& context = Ctx();
    if (context.applicationPaused == paused) return;
    // Set before the callbacks, so they see the new state, and a repeated request from one of them
    // stops at the check above.
    context.applicationPaused = paused;
    LifecycleAccess::SendApplicationPause(context, paused);
    CallHooks(context.hooks.applicationPause, paused);
}

bool FrameLoop::IsApplicationPaused() { return Ctx().applicationPaused; }

void FrameLoop::HoldPause(std::string_view holder, bool hold) {
    std::vector<std::string>& holders = Ctx().pauseHolders;
    const auto it = std::find(holders.begin(), holders.end(), holder);
    // Past this line a release has a valid iterator to erase, and a hold is not yet listed.
    if (hold == (it != holders.end())) return;
    if (hold) {
        holders.emplace_back(holder);
        SetApplicationPaused(true);
    } else {
        holders.erase(it);
        if (holders.empty()) SetApplicationPaused(false);
    }
}

bool FrameLoop::IsPauseHeld(std::string_view holder) {
    const std::vector<std::string>& holders = Ctx().pauseHolders;
    return std::find(holders.begin(), holders.end(), holder) != holders.end();
}

}  // namespace engine
