// Time to the verified shortest filter: estimate, every design of the search and
// every check of a realised response on its fine grid. The "designs" counter is
// the number of designs the search needed, "length" the minimum it found.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "length/equiripple_minimum_length.h"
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

}  // namespace

BENCHMARK_CAPTURE(Search, M1_worked_example, kWorkedExample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, M2_ten_bands, TenBands())->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
