// One headless frame of the busy store: the day running, eight customers about (four shopping
// and queuing inside, the others walking out or past), every floor section bought and
// furnished, 60 cartons stacked in the store and the cashier serving the queue. Besides
// Google Benchmark's mean, the counters give the frame time's median, 95th percentile and
// maximum, and what the crowd was doing on average.
// Run the release build: build/release/bench/busy_store_bench.

#include "busy_store_support.h"
#include "store_bench_support.h"

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;

void BM_BusyStoreFrame(benchmark::State& state) {
    benchsupport::ScratchDataFolder folder;
    engine::ScopedContext context;
    benchsupport::ResetRun();
    benchsupport::PrepareBusySave();
    benchsupport::LoadStore();
    benchsupport::BusyStore store;
    if (!store.Begin()) {
        state.SkipWithError("no store");
        return;
    }
    for (int i = 0; i < 2; ++i) engine::FrameLoop::RunFrame(kStep);
    store.Open();
    if (!store.Ready()) {
        state.SkipWithError("the furnished store, its day or its cashier did not start");
        return;
    }
    store.WarmUp([] { engine::FrameLoop::RunFrame(kStep); });
    benchsupport::FrameTimes frames(state);
    for (auto _ : state) {
        frames.Run(kStep);
        store.Sample();
        if (store.NeedsCustomer()) {
            state.PauseTiming();
            store.SendCustomers();
            state.ResumeTiming();
        }
    }
    if (store.DayEnded()) state.SkipWithError("the day ended during the measurement");
    if (store.CashierGone()) state.SkipWithError("the cashier's hire ended during the measurement");
    store.Report(state);
    frames.Report(state);
}
BENCHMARK(BM_BusyStoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
