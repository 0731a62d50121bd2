// Time to the verified shortest filter: estimate, every design of the search and
// every check of a realised response on its fine grid. The "designs" counter is
// the number of designs the search needed, "length" the minimum it found (0 when
// none meets).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "length/equiripple_minimum_length.h"
#include "length/window_minimum_length.h"
#include "spec/target_deviation.h"

namespace {

struct TargetedBand {
    double lower, upper, value;
    const char* target;
};

EquirippleLengthRequest Request(const std::vector<TargetedBand>& bands) {
    EquirippleLengthRequest request;
    request.parameters = {1, 35, static_cast<int>(bands.size()), 16};
    for (size_t i = 0; i < bands.size(); ++i) {
        const TargetedBand& b = bands[i];
        request.bands[i] = {b.lower, b.upper, b.value, 1.0};
        std::string error;
        request.targets[i] = ParseTargetDeviation(b.target, b.value, error)->deviation;
    }
    return request;
}

// M1: the worked example: 0 to 0.2 with 0.1 dB ripple, 0.25 to 0.5 at 60 dB.
const EquirippleLengthRequest kWorkedExample =
    Request({{0.0, 0.2, 1.0, "0.1dB"}, {0.25, 0.5, 0.0, "60dB"}});

// M2: ten bands 0.041 wide, 0.01 apart (as B3), passbands 0.5 dB, stopbands 40 dB.
EquirippleLengthRequest TenBands() {
    std::vector<TargetedBand> bands;
    for (int b = 0; b < 10; ++b) {
        const bool pass = b % 2 == 0;
        bands.push_back({b * 0.051, b * 0.051 + 0.041, pass ? 1.0 : 0.0, pass ? "0.5dB" : "40dB"});
    }
    return Request(bands);
}

void Search(benchmark::State& state, const EquirippleLengthRequest& request) {
    EquirippleLengthResult result;
    for (auto _ : state) {
        result = FindEquirippleMinimumLength(request);
        benchmark::DoNotOptimize(result);
    }
    state.counters["designs"] = result.search.DesignCount();
    state.counters["estimate"] = result.estimate;
    state.counters["length"] = result.search.shortest.value_or(0);
}

// A window lowpass, cut-off 0.25, transition 0.05 (list index of the window).
WindowSpec WindowLowpass(int windowType, const char* stop) {
    WindowSpec spec;
    spec.windowType = windowType;
    spec.cutOffFrequency = 0.25;
    spec.targets = {"0.05", stop, ""};
    return spec;
}

// M3: Kaiser at 60 dB, every odd length from the lower bound (10) to 85.
const WindowSpec kKaiserLowpass = WindowLowpass(5, "60dB");
// M4: Hamming at 80 dB, which no length up to 511 meets: every odd length from 11
// to 511, then the other windows at 509 and 511 taps.
const WindowSpec kHammingTooWeak = WindowLowpass(2, "80dB");

void WindowSearch(benchmark::State& state, const WindowSpec& spec) {
    WindowLengthResult result;
    for (auto _ : state) {
        result = FindWindowMinimumLength(spec);
        benchmark::DoNotOptimize(result);
    }
    state.counters["designs"] = result.search.DesignCount();
    state.counters["lower_bound"] = result.lowerBound;
    state.counters["length"] = result.search.shortest.value_or(0);
}

}  // namespace

BENCHMARK_CAPTURE(Search, M1_worked_example, kWorkedExample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, M2_ten_bands, TenBands())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowSearch, M3_kaiser_lowpass, kKaiserLowpass)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowSearch, M4_hamming_too_weak, kHammingTooWeak)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
