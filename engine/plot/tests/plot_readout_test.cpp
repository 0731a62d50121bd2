/*
 * Checks the exact text shown for one point of a plot, down to spacing, decimals and units. The
 * response readout works on plot data, which has to be given its series and settings and then
 * computed before it is read. The readouts for frequency, taps, delay and zeros take their numbers
 * directly.
 */
#include "plot/plot_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bin 145 of 1024 (0.0708 of the rate, 3398.4 Hz at 48 kHz) holds 3e-4 + 4e-4j:
// magnitude 5e-4, that is 20 lg(5e-4) = -66.02 dB, and phase atan2(4, 3) =
// 0.9273 rad. Bin 7 holds -0.5, whose phase the display shows as 0.
struct ReadoutCase {
    // Becomes part of the test name unchanged, so it may hold only letters, digits and
    // underscores.
    const char* name;
    DisplaySettings settings;
    int index;
    // At 0 the text keeps the normalised frequency and leaves out the one in brackets.
    double rateHz;
    const char* expected;
};

class ResponseReadoutTest : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ResponseReadoutTest, ReadsTheShownValues) {
    const ReadoutCase& row = GetParam();
    std::vector<double> re(1024, 0.0);
    std::vector<double> im(1024, 0.0);
    re[145] = 3e-4;
    im[145] = 4e-4;
    re[7] = -0.5;
    PlotData data;
    data.SetData(re.data(), im.data(), 1024);
    data.SetDisplaySettings(row.settings);
    data.ComputeDisplay();
    // The 1024 bins cover half the rate: 145 / 1024 * 0.5 = 0.0708, and times 48000 that is 3398.4
    // Hz, shown as 3.40 kHz.
    EXPECT_EQ(ResponseReadout(data, row.index, row.rateHz), row.expected);
}

constexpr DisplaySettings kDesign{};  // magnitude in dB and phase, by frequency
constexpr DisplaySettings kLinear{.display1 = DisplayKind::kAbsolute,
                                  .display2 = DisplayKind::kNone,
                                  .y1Scale = AxisScale::kLinear};
constexpr DisplaySettings kParts{.globalMode = GlobalMode::kUndefined,
                                 .display1 = DisplayKind::kReal,
                                 .display2 = DisplayKind::kImaginary,
                                 .y1Scale = AxisScale::kLinear};
// The phase is 0 in the bins before 145, so the step to 0.927 stays below pi and unwrapping leaves
// it unchanged.
constexpr DisplaySettings kUnwrappedOnly{.display1 = DisplayKind::kNone,
                                         .display2 = DisplayKind::kCorrectedPhase};

// Bin 0 holds 0, whose logarithm is not finite; the expected text has -240 dB there, which is 20
// lg(1e-12).
INSTANTIATE_TEST_SUITE_P(
    Bins, ResponseReadoutTest,
    testing::Values(ReadoutCase{"normalised", kDesign, 145, 0.0,
                                "f = 0.0708  |H| = -66.02 dB  phase = 0.927 rad"},
                    ReadoutCase{"at_48_kHz", kDesign, 145, 48000.0,
                                "f = 0.0708 (3.40 kHz)  |H| = -66.02 dB  phase = 0.927 rad"},
                    ReadoutCase{"at_44_1_kHz", kDesign, 145, 44100.0,
                                "f = 0.0708 (3.12 kHz)  |H| = -66.02 dB  phase = 0.927 rad"},
                    ReadoutCase{"linear_magnitude", kLinear, 145, 0.0, "f = 0.0708  |H| = 0.0005"},
                    ReadoutCase{"negative_real_part_without_a_frequency", kParts, 7, 0.0,
                                "n = 7  Re = -0.5  Im = 0"},
                    ReadoutCase{"one_panel_of_unwrapped_phase", kUnwrappedOnly, 145, 0.0,
                                "f = 0.0708  unwrapped phase = 0.927 rad"},
                    ReadoutCase{"zero_in_decibels", kDesign, 0, 0.0,
                                "f = 0.0000  |H| = -240.00 dB  phase = 0.000 rad"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrequencyReadoutTest, UnitFollowsTheRate) {
    EXPECT_EQ(FrequencyReadout(0.25, 0.0), "f = 0.2500");
    // The unit comes from the rate, not from the result: 0.25 * 2 MHz is 500 kHz but reads 0.50
    // MHz.
    EXPECT_EQ(FrequencyReadout(0.25, 2e6), "f = 0.2500 (0.50 MHz)");
    EXPECT_EQ(FrequencyReadout(0.1, 500.0), "f = 0.1000 (50.00 Hz)");
    EXPECT_EQ(FrequencyReadout(0.5, 44100.0), "f = 0.5000 (22.05 kHz)");
}

TEST(TapReadoutTest, ImpulseAndStep) {
    const std::vector<double> taps{0.25, -0.5, 2.0, -0.5, 0.25};
    EXPECT_EQ(TapReadout(taps, 1, false), "n = 1  h = -0.5");
    // The step value is the running sum of the taps up to the index: 0.25 - 0.5 = -0.25 here, and
    // 1.5 over all five below.
    EXPECT_EQ(TapReadout(taps, 1, true), "n = 1  step = -0.25");
    EXPECT_EQ(TapReadout(taps, 4, true), "n = 4  step = 1.5");
    EXPECT_EQ(TapReadout({-12345.0}, 0, false), "n = 0  h = -12345");
}

TEST(DelayReadoutTest, FrequencyAndSamples) {
    // Point 512 of 1024 is halfway through half the rate, hence 0.25.
    EXPECT_EQ(DelayReadout(17.0, 512, 1024, 48000.0),
              "f = 0.2500 (12.00 kHz)  delay = 17.00 samples");
}

// 0.6 + 0.8j lies on the unit circle at atan2(0.8, 0.6) = 0.9273 rad, which is
// 0.9273 / 2 pi = 0.1476 of the rate (7.08 kHz at 48 kHz).
TEST(ZeroReadoutTest, PositionRadiusAngle) {
    EXPECT_EQ(ZeroReadout({{0.6, 0.8}, 1}, 48000.0),
              "zero = 0.6000 + 0.8000j  r = 1.0000  angle = 0.9273 rad  f = 0.1476 (7.08 kHz)");
    // The angle keeps its sign, but the frequency is taken from its size, so a conjugate pair
    // reads the same f.
    EXPECT_EQ(ZeroReadout({{0.6, -0.8}, 1}, 0.0),
              "zero = 0.6000 - 0.8000j  r = 1.0000  angle = -0.9273 rad  f = 0.1476");
    // A multiplicity above 1 is appended; the single zeros above carry no such ending.
    EXPECT_EQ(ZeroReadout({{-2.0, 0.0}, 2}, 0.0),
              "zero = -2.0000 + 0.0000j  r = 2.0000  angle = 3.1416 rad  f = 0.5000  x2");
}

}  // namespace
