// One report of a 4-parameter event queued on the main thread while the writer thread appends
// the earlier ones to the file. Goal: at most 5 µs a call.

#include "platform/core/engine.h"
#include "platform/services/report_log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_ReportWriteOfFourParameters(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brevant_report_bench";
    std::filesystem::remove_all(folder);
    setenv("BREVANT_DATA_DIR", folder.c_str(), 1);
    {
        engine::ScopedContext context;
        engine::ReportLog::Write(engine::ReportStream::Analytics, "event", "warm_up", {});
        double revenue = 0.0025;
        for (auto _ : state) {
            engine::ReportLog::Write(engine::ReportStream::Analytics, "event", "ad_impression",
                                     {{"ad_platform", "SimMediation"},
                                      {"ad_unit_name", "sim-banner-4f1c"},
                                      {"value", revenue},
                                      {"purchase", static_cast<float>(revenue)}});
            revenue += 1e-7;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportWriteOfFourParameters)->Unit(benchmark::kMicrosecond);

}  // namespace
