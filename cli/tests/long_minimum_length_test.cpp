// The shortest filter of about 2,000 taps: the search passes 512 taps and
// designs its candidates with the long designer. Heavy: a dozen designs of
// about 2,000 taps each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "report/discarding_log.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "test_support/design_log_text.h"
#include "test_support/fine_grid_error.h"

namespace {

namespace fs = std::filesystem;

// The lowpass 0-0.2 / 0.202-0.5; held to 0.001 and 0.0001, it needs about
// 2,000 taps (Herrmann, Rabiner and Chan: 1,950).
const std::string kNarrowLowpassFir =
    "T#1\nL#35\nG#16\nB#2\nBand 1#  0 0.2 1 1\nBand 2#  0.202 0.5 0 1\n";

RemezSpec ReadFir(const fs::path& path) {
    RemezSpec spec;
    std::ifstream in(path, std::ios::binary);
    ReadFirFile(in, spec);
    return spec;
}

// The taps the long designer designs for `spec` at `length`, and the
// specification as the independent measurement takes it.
struct LongDesign {
    RemezTestSpec measured;
    std::vector<double> taps;
};

LongDesign DesignLong(RemezSpec spec, int length) {
    spec.filterLength = length;
    SilentNotifier notifier;
    const std::unique_ptr<CFirDesigner> designer =
        MakeEquirippleDesigner(EquirippleMethod::kLong, notifier);
    PassSpecToDesigner(spec, *designer);
    EXPECT_EQ(designer->Validate(1), 1) << designer->GetErrorText();
    DiscardingLog log;
    const double* taps = designer->Design(log, 0);
    LongDesign design;
    design.measured.parameters = {spec.filterType + 1, length, spec.bandCount, spec.gridDensity};
    design.measured.bands = spec.bands;
    design.taps.assign(taps, taps + length);
    return design;
}

// The weighted error of the taps measured apart from the engine's check: the
// weights are the targets' ratio (0.1 and 1), so the targets hold where it is
// at most the stop band's 1e-4.
double WeightedError(const LongDesign& design) {
    return FineGridWeightedError(design.measured, design.taps);
}

TEST_F(TapforgeCliTest, ShortestBeyond512TapsIsALongDesignThatMeetsItsTargets) {
    WriteFile(Path("lowpass.fir"), kNarrowLowpassFir);
    const CliRun run = Run({"--minimum-length", "--target", "1=0.001", "--target", "2=0.0001",
                            "--save-spec", Path("shortest.fir").string(), "--log",
                            Path("shortest.log").string(), Path("lowpass.fir").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.rfind("Estimate: 1950 taps (Herrmann, Rabiner and Chan)\n"
                            "Minimum: 1959 taps (odd length); not meeting the targets: 1958 1957\n",
                            0),
              0u)
        << run.err;
    // The log is the long designer's design of the saved specification.
    const RemezSpec saved = ReadFir(Path("shortest.fir"));
    ASSERT_EQ(saved.filterLength, 1959);
    EXPECT_DOUBLE_EQ(saved.bands[0].weight, 0.1);
    EXPECT_DOUBLE_EQ(saved.bands[1].weight, 1.0);
    ExpectSameLog(ReadFileBytes(Path("shortest.log")),
                  EngineEquirippleLog(Path("shortest.fir"), EquirippleMethod::kLong, 0),
                  kLongLogRelative);
    // Measured apart from the search: the answer meets, the odd length below does not.
    EXPECT_LE(WeightedError(DesignLong(saved, 1959)), 1e-4);
    EXPECT_GT(WeightedError(DesignLong(saved, 1957)), 1e-4);
}

}  // namespace
