// One frame with 200 running tweens.

#include "platform/core/engine.h"
#include "platform/tween/tween.h"

#include <benchmark/benchmark.h>

namespace {

// Times one frame while 200 tweens, one per object, are all still running.
void BM_FrameWith200Tweens(benchmark::State& state) {
    engine::ScopedContext context;
    for (int i = 0; i < 200; ++i) {
        auto* go = engine::GameObject::Create("tweened");
        // A leg of 1000 s spans 60,000 frames of 1/60 s, so tweens don't run out early in the
        // measurement.
        engine::Tween::MoveTo(go, {.x = 10.0f, .time = 1000.0f, .loopType = engine::LoopType::pingPong});
    }
    engine::FrameLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) engine::FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
