// Window-method designs timed end to end: DesignValues with the whole report
// written to an in-memory stream, as the Window dialog runs it (minus the file
// system).
#include <benchmark/benchmark.h>

#include <sstream>

#include "spec/design_values.h"
#include "window/window_types.h"

namespace {

struct WindowCase {
    WindowFilterType filterType;
    int length;
    WindowType windowType;
    double cutOff;
    double low;
    double high;
    double transitionWidth;
    double kaiserAttenuationDb;
};

void RunDesign(benchmark::State& state, const WindowCase& spec) {
    // One stream for all iterations, rewound each time: the dialog writes through
    // a file buffer of fixed size, and a fresh string stream per design would time
    // the C library handing its grown buffer back to the kernel.
    std::ostringstream report;
    WindowSpec window;
    window.filterType = static_cast<int>(spec.filterType) - 1;
    window.windowType = static_cast<int>(spec.windowType) - 1;
    window.filterLength = spec.length;
    window.cutOffFrequency = spec.cutOff;
    window.lowFrequency = spec.low;
    window.highFrequency = spec.high;
    window.chebyshevRipple = 0.0;
    window.chebyshevTransition = spec.transitionWidth;
    window.hammingAlpha = 0.0;
    window.kaiserAttenuation = spec.kaiserAttenuationDb;
    DesignRequest request;
    request.spec = window;
    request.log = &report;
    for (auto _ : state) {
        report.seekp(0);
        const Result<DesignedValues> designed = DesignValues(request);
        if (!designed) {
            state.SkipWithError(designed.Message().c_str());
            return;
        }
        benchmark::DoNotOptimize(designed->values.data());
    }
}

// W1: Kaiser lowpass, 1023 taps, cut-off 0.25, 60 dB.
void BM_W1_KaiserLowpass1023(benchmark::State& state) {
    RunDesign(state,
              {WindowFilterType::kLowpass, 1023, WindowType::kKaiser, 0.25, 0.0, 0.0, 0.0, 60.0});
}

// W2: Chebyshev bandpass, 511 taps, 0.1 to 0.3, transition width 0.05.
void BM_W2_ChebyshevBandpass511(benchmark::State& state) {
    RunDesign(state,
              {WindowFilterType::kBandpass, 511, WindowType::kChebyshev, 0.0, 0.1, 0.3, 0.05, 0.0});
}

// W3: Hamming lowpass, 35 taps, cut-off 0.25.
void BM_W3_HammingLowpass35(benchmark::State& state) {
    RunDesign(state,
              {WindowFilterType::kLowpass, 35, WindowType::kHamming, 0.25, 0.0, 0.0, 0.0, 0.0});
}

}  // namespace

BENCHMARK(BM_W1_KaiserLowpass1023)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_W2_ChebyshevBandpass511)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_W3_HammingLowpass35)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
