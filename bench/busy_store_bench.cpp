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

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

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
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::RunFrame(kStep);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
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
    state.counters["p50_us"] = Percentile(frames, 0.5);
    state.counters["p95_us"] = Percentile(frames, 0.95);
    state.counters["max_us"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_BusyStoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
