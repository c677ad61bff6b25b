/*
 * Turns a duration into a whole number of equal steps and runs them until they are used up or a
 * quit code appears.
 */
#include "platform/core/headless_loop.h"

#include "platform/core/context.h"
#include "platform/core/frame_loop.h"

#include <cmath>

namespace engine {

int HeadlessLoop::Run(double seconds, double step) {
    // The negated test sends NaN to the default too.
    if (!(step > 0)) step = 1.0 / 60.0;
    const EngineContext& context = Ctx();
    const auto frames = static_cast<long long>(std::llround(seconds / step));
    for (long long i = 0; i < frames && !context.quitExitCode; ++i) FrameLoop::Step(step);
    return context.quitExitCode.value_or(0);
}

}  // namespace engine
