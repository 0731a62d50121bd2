// The long equiripple designer on the lowpass 0..0.2 / (0.2 + 4.6 / N)..0.5
// (weights 1, 1): N = 1,001 to 16,001 on one thread, which compare_scipy.py
// times beside scipy.signal.remez, and 64,001 on every core. Each design's
// counters: its measured weighted error (on 16 points per tap), deviation,
// passes and whether it needed long double.
#include <benchmark/benchmark.h>

#include "long/long_remez_designer.h"
#include "remez/fir_designer.h"
#include "report/discarding_log.h"

namespace {

void BM_LongLowpass(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    double measured = 0.0;
    double deviation = 0.0;
    int passes = 0;
    bool extended = false;
    bool converged = false;
    for (auto _ : state) {
        CLongRemezDesigner designer;
        designer.SetParameters(kBandpass, length, 2, 16);
        designer.SetBand(1, 0.0, 0.2, 1.0, 1.0);
        designer.SetBand(2, 0.2 + 4.6 / length, 0.5, 0.0, 1.0);
        designer.SetThreadCount(threads);
        if (designer.Validate(1) != 1) {
            state.SkipWithError(designer.GetErrorText().c_str());
            return;
        }
        DiscardingLog log;
        benchmark::DoNotOptimize(designer.Design(log, 0));
        measured = designer.MeasuredError();
        deviation = designer.Deviation();
        passes = designer.Passes();
        extended = designer.ExtendedPrecision();
        converged = !designer.ConvergenceFailure().has_value();
    }
    state.counters["measured_error"] = measured;
    state.counters["deviation"] = deviation;
    state.counters["passes"] = passes;
    state.counters["long_double"] = extended ? 1 : 0;
    state.counters["converged"] = converged ? 1 : 0;
}

}  // namespace

// One thread.
BENCHMARK(BM_LongLowpass)
    ->ArgNames({"N", "threads"})
    ->Args({1001, 1})
    ->Args({2001, 1})
    ->Args({4001, 1})
    ->Args({8001, 1})
    ->Args({16001, 1})
    ->Unit(benchmark::kMillisecond);
// Every core (0: one thread per core).
BENCHMARK(BM_LongLowpass)
    ->ArgNames({"N", "threads"})
    ->Args({16001, 0})
    ->Args({64001, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
