// One frame of 1,000 objects, each with one Update behaviour and one running routine.

#include "platform/core/engine.h"

#include <benchmark/benchmark.h>

namespace {

// Measures the frame cost of 1,000 objects, each turning an angle in Update and counting frames in
// a routine that Start launches.
class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    int ticks = 0;

    static engine::Routine Tick(Spinner* self) {
        // Loops without end, so the routine is still there to resume in every measured frame.
        while (true) {
            co_await engine::NextFrame{};
            ++self->ticks;
        }
    }

protected:
    void Start() override { StartRoutine(Tick(this)); }
    void Update() override { angle += engine::Time::DeltaTime() * 90.0f; }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
    engine::ScopedContext context;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    // Untimed, so that first-frame work such as Start stays out of the figures.
    engine::FrameLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) engine::FrameLoop::RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
