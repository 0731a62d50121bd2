// Specifications on which the published exchange accepts an extremal set whose
// approximation does not hold the deviation on the grid: the search climbs only
// from the current extremals and misses a larger ripple elsewhere, or the
// coefficient recovery (above all the recurrence that maps a grid not covering 0
// to 0.5 back to cos(2 pi f)) loses the approximation. scipy.signal.remez (1.10,
// the same algorithm) returns the same taps on each, so the fault is the
// algorithm's; the classic designer must report these designs as failed rather
// than as converged. Each figure is scipy's worst weighted error on the grid,
// from the call beside it (a band of weight 0 is a don't-care band without grid
// points, so it is left out of the call).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"
#include "test_support/equiripple_mask.h"
#include "test_support/remez_test_spec.h"

namespace {

struct MissedDeviationCase {
    const char* name;
    RemezTestSpec spec;
    double scipyWorstError;  // max |W (D - A)| of scipy's taps on the same grid
};

std::ostream& operator<<(std::ostream& out, const MissedDeviationCase& c) {
    return out << c.name;
}

const MissedDeviationCase kCases[] = {
    // remez(30, [0.0, 0.000519670459983944, 0.1984777386361887, 0.2216481220342512,
    //   0.3530461321999868, 0.4040560804083991, 0.4920611678764243, 0.5],
    //   [0.0, 2.28596774846344, 1.0, 1.0], weight=[74.50527048190666, 86.76025499958791,
    //   54.88255687546783, 77.02646850272976], type='bandpass', grid_density=8, fs=1)
    {"WholeRangeGridMissedRipple",
     MakeRemezSpec(1, 30, 8,
                   {{0.0, 0.000519670459983944, 0.0, 74.50527048190666},
                    {0.1984777386361887, 0.2216481220342512, 2.28596774846344, 86.76025499958791},
                    {0.3530461321999868, 0.4040560804083991, 1.0, 54.88255687546783},
                    {0.4124003175475601, 0.48684745454383715, 5e-05, 0.0},
                    {0.4920611678764243, 0.5, 1.0, 77.02646850272976}}),
     0.00340108045},
    // remez(19, [0.2346508260469665, 0.24120421141353487, 0.37671528838455326,
    //   0.4019885206067305, 0.40964745348164716, 0.45370361175084933],
    //   [0.8647925619308457, 0.9487295032140919, 5e-05], weight=[1.0, 33.125444721296354,
    //   78.08251088716675], type='bandpass', grid_density=7, fs=1)
    {"MappedGridMissedRipple",
     MakeRemezSpec(
         1, 19, 7,
         {{0.2346508260469665, 0.24120421141353487, 0.8647925619308457, 1.0},
          {0.37671528838455326, 0.4019885206067305, 0.9487295032140919, 33.125444721296354},
          {0.40964745348164716, 0.45370361175084933, 5e-05, 78.08251088716675}}),
     11.2256427},
    // remez(28, [0.08176207763573677, 0.1487171559438648, 0.1648174669120248,
    //   0.19023483610606373, 0.3752995864015883, 0.39058338257246444],
    //   [5e-05, 1.5427526436886165, 1.0], weight=[1.0, 30.555717893339256,
    //   50.89494127444372], type='bandpass', grid_density=7, fs=1)
    {"MappedGridWithDontCareBandMissedRipple",
     MakeRemezSpec(
         1, 28, 7,
         {{0.08176207763573677, 0.1487171559438648, 5e-05, 1.0},
          {0.1648174669120248, 0.19023483610606373, 1.5427526436886165, 30.555717893339256},
          {0.3488488441859262, 0.36391791606686164, 1.0, 0.0},
          {0.3752995864015883, 0.39058338257246444, 1.0, 50.89494127444372}}),
     0.239033444},
    // remez(20, [0.0, 0.008028040361250393, 0.40384067971756554, 0.42975770389529955,
    //   0.45607653237902335, 0.47100136379923796], [0.5057193148809553, 5e-05,
    //   2.5737154698383193], weight=[1.0, 74.02106100286873, 75.50052819467],
    //   type='hilbert', grid_density=16, fs=1)
    {"MappedHilbertRecoveryLost",
     MakeRemezSpec(
         3, 20, 16,
         {{0.0, 0.008028040361250393, 0.5057193148809553, 1.0},
          {0.40384067971756554, 0.42975770389529955, 5e-05, 74.02106100286873},
          {0.45607653237902335, 0.47100136379923796, 2.5737154698383193, 75.50052819467}}),
     30658.0199},
    // remez(67, [0.0, 0.16925835223850638, 0.43932633918739367, 0.5], [5e-05, 0.0],
    //   weight=[3.1129324278723365, 37.88264672980858], type='hilbert', grid_density=4, fs=1)
    {"WholeRangeHilbertApproximationLost",
     MakeRemezSpec(3, 67, 4,
                   {{0.0, 0.16925835223850638, 5e-05, 3.1129324278723365},
                    {0.43932633918739367, 0.5, 0.0, 37.88264672980858}}),
     23225497.4},
    // remez(47, [0.08460648508669191, 0.08683006082188498, 0.25663303929662573,
    //   0.34189994062034107, 0.4613424240835695, 0.5], [0.0, 1.0, 1.0],
    //   weight=[39.56482058319564, 1.0, 48.29710304207182], type='bandpass',
    //   grid_density=4, fs=1)
    {"FirstPassZeroDeviationAccepted",
     MakeRemezSpec(1, 47, 4,
                   {{0.08460648508669191, 0.08683006082188498, 0.0, 39.56482058319564},
                    {0.25663303929662573, 0.34189994062034107, 1.0, 1.0},
                    {0.39152011065402353, 0.45189564716889696, 5e-05, 0.0},
                    {0.4613424240835695, 0.5, 1.0, 48.29710304207182}}),
     0.552541478},
};

class ClassicDeviationNotHeld : public testing::TestWithParam<MissedDeviationCase> {};

TEST_P(ClassicDeviationNotHeld, SameTapsAsScipyAndReportedAsFailure) {
    const MissedDeviationCase& c = GetParam();
    CRemezDesigner designer;
    ConfigureDesigner(c.spec, designer);
    ASSERT_EQ(designer.Validate(0), 1);
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, 0);

    const WorstWeightedError worst = ClassicWeightedError(
        c.spec, std::span<const double>(taps, static_cast<size_t>(c.spec.parameters.length)));
    // The published algorithm's result, not an error of our own.
    EXPECT_NEAR(worst.error, c.scipyWorstError, 1.0e-4 * c.scipyWorstError);
    EXPECT_GT(worst.error, 1.01 * designer.Deviation());
    EXPECT_NE(out.str().find("; ******** FAILURE TO CONVERGE *********\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PublishedExchange, ClassicDeviationNotHeld, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MissedDeviationCase>& info) {
                             return std::string(info.param.name);
                         });

// The alternate designer recovers its taps by sampling its approximation, which
// keeps only what a cosine series of r terms can hold. When its interpolation has
// been guarded or rounded into something else (extremals crowding a narrow band,
// for one), the exchange converges and the taps miss its deviation. The first case
// is the classic table's MappedGridMissedRipple; the others are specifications
// drawn as remez_random_test draws them, or rounded from such, covering both
// symmetries and parities.
struct AlternateMissCase {
    const char* name;
    RemezTestSpec spec;
};

std::ostream& operator<<(std::ostream& out, const AlternateMissCase& c) {
    return out << c.name;
}

const AlternateMissCase kAlternateCases[] = {
    {"OddBandpass", kCases[1].spec},
    {"EvenBandpassWithDontCareBand",
     MakeRemezSpec(1, 20, 6,
                   {{0.12946383728609437, 0.22537111022959283, 1.0, 9.8612636492672987},
                    {0.43857570781919802, 0.44682064893106233, 1.9170602292896251, 0.0},
                    {0.49180248703250729, 0.49657292566930278, 0.0, 60.41626087915585}})},
    {"OddHilbert", MakeRemezSpec(3, 15, 6,
                                 {{0.012321095592348832, 0.12491668004856316, 3.7150476721605989,
                                   70.817989159106816}})},
    {"EvenHilbertNarrowBand", MakeRemezSpec(3, 20, 9, {{0.3, 0.37, 1.0, 1.0}})},
    {"OddDifferentiator",
     MakeRemezSpec(2, 23, 7,
                   {{0.37603229641256375, 0.46025508543134208, 5e-05, 37.954769282951766}})},
};

class AlternateDeviationNotHeld : public testing::TestWithParam<AlternateMissCase> {};

TEST_P(AlternateDeviationNotHeld, TapsMissItAndTheNotifierIsTold) {
    const AlternateMissCase& c = GetParam();
    struct RecordingNotifier : DesignNotifier {
        void Notify(const std::string& message) override { messages.push_back(message); }
        std::vector<std::string> messages;
    } notifier;
    CRemezAltDesigner designer(notifier);
    ConfigureDesigner(c.spec, designer);
    ASSERT_EQ(designer.Validate(0), 1);
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, 0);

    const WorstWeightedError worst = AlternateWeightedError(
        c.spec, std::span<const double>(taps, static_cast<size_t>(c.spec.parameters.length)));
    EXPECT_GT(worst.error, 1.01 * designer.Deviation());
    // Told once, and only this: the exchange itself converged.
    EXPECT_EQ(notifier.messages,
              std::vector<std::string>{CRemezAltDesigner::kDeviationMissedMessage});
}

// The words of the classic log's failure section, a line each, without the frame
// of semicolons, asterisks and spaces around them.
std::vector<std::string> FailureSectionWords(const std::string& log) {
    std::vector<std::string> words;
    std::istringstream in(log.substr(log.find("FAILURE TO CONVERGE")));
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of("; *\r");
        if (first == std::string::npos) {
            break;
        }
        words.push_back(line.substr(first, line.find_last_not_of("; *\r") + 1 - first));
    }
    return words;
}

// A user who meets a miss of either designer reads the same words.
TEST(AlternateDeviationNotHeld, NoticeSaysWhatTheClassicLogSays) {
    CRemezDesigner classic;
    ConfigureDesigner(kCases[1].spec, classic);
    ASSERT_EQ(classic.Validate(0), 1);
    std::ostringstream out;
    DesignLog log(out);
    classic.Design(log, 0);
    ASSERT_FALSE(classic.Converged());

    std::vector<std::string> notice;
    std::istringstream in(CRemezAltDesigner::kDeviationMissedMessage);
    for (std::string line; std::getline(in, line);) {
        notice.push_back(line);
    }
    EXPECT_EQ(notice, FailureSectionWords(out.str()));
}

INSTANTIATE_TEST_SUITE_P(FrequencySampling, AlternateDeviationNotHeld,
                         testing::ValuesIn(kAlternateCases),
                         [](const testing::TestParamInfo<AlternateMissCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
