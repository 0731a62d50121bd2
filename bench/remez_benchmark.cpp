// Equiripple designs timed end to end: Validate and Design with the whole report
// written to an in-memory stream, for both designers on the same specifications.
// compare_scipy.py times scipy.signal.remez on the same cases (keep the two
// tables in step).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "remez/band_spec.h"
#include "remez/design_log.h"
#include "remez/design_notifier.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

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

// B3/B4: ten bands 0.041 wide, 0.01 apart, pass band first, 512 taps.
RemezCase TenBands(int gridDensity) {
    RemezCase spec{1, 512, gridDensity, {}};
    for (int b = 0; b < 10; ++b) {
        spec.bands.push_back({b * 0.051, b * 0.051 + 0.041, b % 2 == 0 ? 1.0 : 0.0, 1.0});
    }
    return spec;
}
const RemezCase kB3 = TenBands(16);
const RemezCase kB4 = TenBands(64);
// B5: Hilbert transformer, 255 taps.
const RemezCase kB5{3, 255, 16, {{0.02, 0.48, 1.0, 1.0}}};
// B6: differentiator, 64 taps.
const RemezCase kB6{2, 64, 32, {{0.0, 0.45, 1.0, 1.0}}};

// The benchmark must not wait on a message box.
class SilentNotifier : public DesignNotifier {
public:
    void Notify(const std::string&) override {}
};

void Specify(CFirDesigner& designer, const RemezCase& spec) {
    designer.SetParameters(spec.type, spec.length, static_cast<int>(spec.bands.size()),
                           spec.gridDensity);
    for (size_t b = 0; b < spec.bands.size(); ++b) {
        const BandSpec& band = spec.bands[b];
        designer.SetBand(static_cast<int>(b) + 1, band.lowerEdge, band.upperEdge, band.value,
                         band.weight);
    }
}

template <class MakeDesigner>
void RunDesign(benchmark::State& state, const RemezCase& spec, MakeDesigner makeDesigner) {
    // One stream for all iterations, rewound each time, as a file buffer of fixed
    // size would be.
    std::ostringstream report;
    DesignLog log(report);
    for (auto _ : state) {
        report.seekp(0);
        auto designer = makeDesigner();
        Specify(*designer, spec);
        if (!designer->Validate(1)) {
            state.SkipWithError(designer->GetErrorText().c_str());
            return;
        }
        benchmark::DoNotOptimize(designer->Design(log, 0));
    }
}

void BM_Classic(benchmark::State& state, const RemezCase& spec) {
    RunDesign(state, spec, [] { return std::make_unique<CRemezDesigner>(); });
}

void BM_Alternate(benchmark::State& state, const RemezCase& spec) {
    SilentNotifier notifier;
    RunDesign(state, spec, [&] { return std::make_unique<CRemezAltDesigner>(notifier); });
}

}  // namespace

BENCHMARK_CAPTURE(BM_Classic, B1, kB1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B2, kB2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B3, kB3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B4, kB4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B5, kB5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Classic, B6, kB6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B1, kB1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B2, kB2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B3, kB3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B4, kB4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B5, kB5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Alternate, B6, kB6)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
