/*
 * Gives game code read access to the current context's clocks, and lets it change one value, the
 * time scale, after a check.
 */
#include "platform/core/time.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

#include <cmath>

namespace engine {

float Time::DeltaTime() {
    // Inside a fixed step this is the fixed step length, so the same movement code works in both
    // kinds of update.
    return Ctx().time.inFixedStep ? Ctx().time.fixedDeltaTime : Ctx().time.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Ctx().time.unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return Ctx().time.fixedDeltaTime;
}
double Time::GameTime() {
    return Ctx().time.gameTime;
}
double Time::FixedTime() {
    return Ctx().time.fixedTime;
}
double Time::RealtimeSinceStartup() {
    return Ctx().time.realTime;
}
std::uint64_t Time::FrameCount() {
    return Ctx().time.frameCount;
}
float Time::TimeScale() {
    return Ctx().time.timeScale;
}

void Time::SetTimeScale(float scale) {
    // NaN compares false with 0, so the finite test is what stops it.
    if (!std::isfinite(scale) || scale < 0) {
        Debug::LogErrorf("time scale {} refused: it must be 0 or more", scale);
        return;
    }
    Ctx().time.timeScale = scale;
}

}  // namespace engine
