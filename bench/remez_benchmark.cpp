// Equiripple designs timed end to end: DesignValues (validation and design) with
// the whole report written to an in-memory stream, for both designers on the
// same specifications.
// compare_scipy.py times scipy.signal.remez on the same cases (keep the two
// tables in step).
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "remez/band_spec.h"
#include "spec/design_values.h"

namespace {

struct RemezCase {
    int type;
    int length;
    int gridDensity;
    std::vector<BandSpec> bands;
};

// B1: lowpass, 35 taps.
const RemezCase kB1{1, 35, 16, {{0.0, 0.2, 1.0, 1.0}, {0.3, 0.5, 0.0, 1.0}}};
// B2: two passbands between weighted stopbands, 101 taps.
const RemezCase kB2{
    1,
    101,
    16,
    {{0.0, 0.1, 0.0, 10.0}, {0.15, 0.2, 1.0, 1.0}, {0.25, 0.3, 0.0, 10.0}, {0.35, 0.5, 1.0, 1.0}}};

// Ten bands 0.041 wide, 0.01 apart, pass band first.
RemezCase TenBands(int length, int gridDensity) {
    RemezCase spec{1, length, gridDensity, {}};
    for (int b = 0; b < 10; ++b) {
        spec.bands.push_back({b * 0.051, b * 0.051 + 0.041, b % 2 == 0 ? 1.0 : 0.0, 1.0});
    }
    return spec;
}
// B3/B4, the failure path: 512 taps on ten bands, where neither our classic
// designer nor scipy converges within 25 passes.
const RemezCase kB3 = TenBands(512, 16);
const RemezCase kB4 = TenBands(512, 64);
// B5: Hilbert transformer, 255 taps.
const RemezCase kB5{3, 255, 16, {{0.02, 0.48, 1.0, 1.0}}};
// B6: differentiator, 64 taps.
const RemezCase kB6{2, 64, 32, {{0.0, 0.45, 1.0, 1.0}}};

// P1-P3: large designs that our classic designer and scipy both bring to
// convergence within 25 passes (11, 10 and 13 passes), so that their times
// compare like for like.
// P1/P2: five bands 0.088 wide, 0.01 apart, pass band first, 512 taps.
RemezCase FiveBands(int gridDensity) {
    return {1,
            512,
            gridDensity,
            {{0.01, 0.098, 1.0, 1.0},
             {0.108, 0.196, 0.0, 1.0},
             {0.206, 0.294, 1.0, 1.0},
             {0.304, 0.392, 0.0, 1.0},
             {0.402, 0.49, 1.0, 1.0}}};
}
const RemezCase kP1 = FiveBands(16);
const RemezCase kP2 = FiveBands(64);
// P3: the ten bands of B3 at 255 taps.
const RemezCase kP3 = TenBands(255, 16);

RemezSpec SpecOf(const RemezCase& spec) {
    RemezSpec remez;
    remez.filterType = spec.type - 1;
    remez.filterLength = spec.length;
    remez.gridDensity = spec.gridDensity;
    remez.bandCount = static_cast<int>(spec.bands.size());
    for (size_t b = 0; b < spec.bands.size(); ++b) {
        remez.bands[b] = spec.bands[b];
    }
    return remez;
}

void RunDesign(benchmark::State& state, const RemezCase& spec, EquirippleMethod method) {
    // One stream for all iterations, rewound each time, as a file buffer of fixed
    // size would be.
    std::ostringstream report;
    DesignRequest request;
    request.spec = SpecOf(spec);
    request.method = method;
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

void BM_Classic(benchmark::State& state, const RemezCase& spec) {
    RunDesign(state, spec, EquirippleMethod::kClassic);
}

void BM_Alternate(benchmark::State& state, const RemezCase& spec) {
    RunDesign(state, spec, EquirippleMethod::kAlternate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Classic, B1, kB1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B2, kB2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B3, kB3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B4, kB4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B5, kB5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B6, kB6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, P1, kP1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, P2, kP2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, P3, kP3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B1, kB1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B2, kB2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B3, kB3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B4, kB4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B5, kB5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B6, kB6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, P1, kP1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, P2, kP2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, P3, kP3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
