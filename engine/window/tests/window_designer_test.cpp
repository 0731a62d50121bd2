/*
 * Runs CWindowDesigner from outside, through its setters, Validate and Design, and checks the
 * error texts, the returned array and the text written to the DesignLog. A Spec carries the
 * inputs; Configure passes them to a designer, and DesignOf goes on to validate, design and copy
 * the outcome into a Designed, so the design tests read plain values. Two row tables drive the
 * validation and measurement checks, while single tests pin scaling, length raising, listing order
 * and numeric extremes. Log comparisons include the CRLF line ends, so a change in log format
 * breaks tests here even when the taps stay the same.
 */
#include "window/window_designer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/design_log_text.h"
#include "window/window_types.h"

namespace {

// The defaults form a specification that passes validation: a 35-tap Hamming lowpass at 0.25. A
// row therefore changes only the fields it is about. The field order matters too, since the first
// validation row fills a Spec by position.
struct Spec {
    // 1 is lowpass, 2 highpass, 3 bandpass and 4 bandstop.
    int filterType = 1;
    int length = 35;
    int windowType = 3;
    // Frequencies are fractions of the sampling rate, so 0.5 is the upper limit. Validation reads
    // cutOff for types 1 and 2, and low and high for types 3 and 4.
    double cutOff = 0.25;
    double low = 0.1;
    double high = 0.3;
    double transitionWidth = 0.05;
    double alpha = 0.54;
    double kaiserDb = 60.0;
};

void Configure(CWindowDesigner& designer, const Spec& s) {
    // The seventh argument is the constant 40.0 for each specification; Spec has no field for it,
    // so no row can vary it.
    designer.SetParameters(s.filterType, s.length, s.windowType, s.cutOff, s.low, s.high, 40.0,
                           s.transitionWidth, s.alpha, s.kaiserDb);
}

// ---- Validation ----------------------------------------------------------

struct ValidationRow {
    // Also becomes the suffix of the generated test name, so it must be unique in its table and
    // hold only letters, digits and underscores.
    const char* name;
    Spec spec;
    const char* message;  // empty: the specification passes
};

constexpr const char* kPasses = "";

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failure would print the row as raw bytes.
void PrintTo(const ValidationRow& row, std::ostream* out) {
    *out << row.name;
}

class WindowValidation : public testing::TestWithParam<ValidationRow> {};

// Each row gets a new designer, so a text left by an earlier row cannot satisfy the comparison.
// The return value and the stored text are checked separately, because Validate reports through
// both.
TEST_P(WindowValidation, FirstBrokenRuleDecides) {
    const ValidationRow& row = GetParam();
    CWindowDesigner designer;
    Configure(designer, row.spec);
    const bool valid = designer.Validate(true);
    EXPECT_EQ(valid, std::string(row.message).empty());
    EXPECT_EQ(designer.GetErrorText(), row.message);
}

// Takes the Spec by value and returns the changed copy, so the argument stays as it was; passing
// {} starts from the defaults. The change is a plain function pointer, which accepts only lambdas
// without captures.
Spec With(Spec s, void (*change)(Spec&)) {
    change(s);
    return s;
}

// Limits are tested from both sides: lengths 3 and 1024 pass, 2 and 1025 fail. Equal band edges,
// 0.2 and 0.2, must give the low frequency's message, so low has to lie strictly below high, and
// that rule is reported ahead of the one for high.
INSTANTIATE_TEST_SUITE_P(
    Rules, WindowValidation,
    testing::Values(
        // Filter type first, even when everything else is wrong as well.
        ValidationRow{"filter_type_0_before_all_else", Spec{0, 2, 9, 0.9, 0.4, 0.1, 0.0, 0, 0},
                      "Filter-Type must be between 1...4"},
        ValidationRow{"filter_type_5", With({}, [](Spec& s) { s.filterType = 5; }),
                      "Filter-Type must be between 1...4"},
        ValidationRow{"length_2", With({}, [](Spec& s) { s.length = 2; }),
                      "Length must be between 3...1024"},
        ValidationRow{"length_1025", With({}, [](Spec& s) { s.length = 1025; }),
                      "Length must be between 3...1024"},
        ValidationRow{"length_3", With({}, [](Spec& s) { s.length = 3; }), kPasses},
        ValidationRow{"length_1024", With({}, [](Spec& s) { s.length = 1024; }), kPasses},
        ValidationRow{"window_type_0", With({}, [](Spec& s) { s.windowType = 0; }),
                      "Window-Type must be between 1...7"},
        ValidationRow{"window_type_8", With({}, [](Spec& s) { s.windowType = 8; }),
                      "Window-Type must be between 1...7"},
        ValidationRow{"cut_off_0", With({}, [](Spec& s) { s.cutOff = 0.0; }), kPasses},
        ValidationRow{"cut_off_0_5", With({}, [](Spec& s) { s.cutOff = 0.5; }), kPasses},
        ValidationRow{"cut_off_0_6", With({}, [](Spec& s) { s.cutOff = 0.6; }),
                      "Cut-Off Frequency must be between 0...0.5"},
        ValidationRow{"highpass_cut_off_negative",
                      With({}, [](Spec& s) { s.filterType = 2, s.cutOff = -0.1; }),
                      "Cut-Off Frequency must be between 0...0.5"},
        // Band edges are not examined for lowpass and highpass, nor the cut-off for band filters.
        ValidationRow{"lowpass_ignores_reversed_band_edges",
                      With({}, [](Spec& s) { s.low = 0.4, s.high = 0.1; }), kPasses},
        ValidationRow{"bandpass_ignores_cut_off",
                      With({}, [](Spec& s) { s.filterType = 3, s.cutOff = 0.9; }), kPasses},
        ValidationRow{"bandpass_low_0", With({}, [](Spec& s) { s.filterType = 3, s.low = 0.0; }),
                      kPasses},
        ValidationRow{"bandstop_low_negative",
                      With({}, [](Spec& s) { s.filterType = 4, s.low = -0.01; }),
                      "Low Frequency must be between 0...High Frequncy"},
        ValidationRow{"bandpass_equal_edges_fail_on_low",
                      With({}, [](Spec& s) { s.filterType = 3, s.low = 0.2, s.high = 0.2; }),
                      "Low Frequency must be between 0...High Frequncy"},
        ValidationRow{"bandpass_high_0_6",
                      With({}, [](Spec& s) { s.filterType = 3, s.high = 0.6; }),
                      "High Frequency must be between Low Frequency...0.5"},
        ValidationRow{"bandpass_high_0_5",
                      With({}, [](Spec& s) { s.filterType = 3, s.high = 0.5; }), kPasses},
        // The transition width matters to the Chebyshev window only.
        ValidationRow{"kaiser_ignores_transition_width",
                      With({}, [](Spec& s) { s.windowType = 6, s.transitionWidth = 0.0; }),
                      kPasses},
        ValidationRow{"chebyshev_transition_width_0",
                      With({}, [](Spec& s) { s.windowType = 7, s.transitionWidth = 0.0; }),
                      "Transition Width must be between 0.02...0.47"},
        ValidationRow{"chebyshev_transition_width_0_48",
                      With({}, [](Spec& s) { s.windowType = 7, s.transitionWidth = 0.48; }),
                      "Transition Width must be between 0.02...0.47"},
        ValidationRow{"chebyshev_transition_width_0_02",
                      With({}, [](Spec& s) { s.windowType = 7, s.transitionWidth = 0.02; }),
                      kPasses},
        ValidationRow{"chebyshev_transition_width_0_47",
                      With({}, [](Spec& s) { s.windowType = 7, s.transitionWidth = 0.47; }),
                      kPasses},
        // Alpha and attenuation are used as they come.
        ValidationRow{
            "unchecked_alpha_and_attenuation",
            With({}, [](Spec& s) { s.windowType = 4, s.alpha = -7.0, s.kaiserDb = -40.0; }),
            kPasses}),
    [](const testing::TestParamInfo<ValidationRow>& info) { return std::string(info.param.name); });

// The error text outlives a later successful validation: after length 2 has failed, the default
// Spec passes and the old length message is still there. Callers must go by the return value, not
// by whether the text is empty.
TEST(WindowValidation, MessageStoredOnlyWhenAskedAndNeverCleared) {
    CWindowDesigner designer;
    Configure(designer, With({}, [](Spec& s) { s.length = 2; }));
    EXPECT_FALSE(designer.Validate(false));
    EXPECT_EQ(designer.GetErrorText(), "");
    EXPECT_FALSE(designer.Validate(true));
    Configure(designer, Spec{});
    EXPECT_TRUE(designer.Validate(true));
    EXPECT_EQ(designer.GetErrorText(), "Length must be between 3...1024");
}

// ---- Design --------------------------------------------------------------

struct Designed {
    std::string log;
    std::vector<double> result;  // all length + 5 entries
};

// Performs the whole sequence in the order the designer is used: parameters, return mode,
// validation, design. A failed validation is recorded as a test failure but does not stop the
// design from running.
Designed DesignOf(const Spec& spec, int bitWidth = 0, bool returnWindow = false) {
    CWindowDesigner designer;
    Configure(designer, spec);
    designer.SetReturnWindow(returnWindow);
    EXPECT_TRUE(designer.Validate(true)) << designer.GetErrorText();
    std::ostringstream out;
    DesignLog log(out);
    const double* taps = designer.Design(log, bitWidth);
    // Copies the array while the designer is still alive, so the tests need not care how long the
    // pointer stays valid. The size follows the requested length, not a raised one: a lowpass of
    // 34 gives 39 entries, 35 taps and 4 zeros.
    return {out.str(), std::vector<double>(taps, taps + spec.length + 5)};
}

Spec Rectangle3(int filterType) {
    Spec s;
    s.filterType = filterType;
    s.length = 3;
    s.windowType = 1;
    return s;
}

// At cut-off 0.25 the ideal lowpass has 2 * 0.25 = 0.5 in the centre and sin(pi / 2) / pi = 1 / pi
// beside it, and the rectangle leaves these unchanged. The highpass is the unit impulse minus the
// lowpass: 1 - 0.5 in the centre, negated sides.
TEST(WindowDesign, ThreeTapRectangleLowpassAndHighpass) {
    const double third = 1.0 / std::numbers::pi;
    const Designed low = DesignOf(Rectangle3(1));
    EXPECT_NEAR(low.result[0], third, 1e-16);
    EXPECT_EQ(low.result[1], 0.5);
    EXPECT_NEAR(low.result[2], third, 1e-16);
    const Designed high = DesignOf(Rectangle3(2));
    EXPECT_NEAR(high.result[0], -third, 1e-16);
    EXPECT_EQ(high.result[1], 0.5);
    EXPECT_NEAR(high.result[2], -third, 1e-16);
    // The five entries behind the three taps must be zero.
    EXPECT_EQ(std::vector<double>(high.result.begin() + 3, high.result.end()),
              std::vector<double>(5, 0.0));
}

TEST(WindowDesign, SixteenBitTapsAndSum) {
    const Designed d = DesignOf(Rectangle3(1), 16);
    // Taps are scaled by 2^16 and truncated: 65536 / pi is about 20860.76, which rounding would
    // turn into 20861. The sum in the log is that of the truncated taps, 2 * 20860 + 32768 =
    // 74488.
    EXPECT_EQ(std::vector<double>(d.result.begin(), d.result.begin() + 3),
              (std::vector<double>{20860.0, 32768.0, 20860.0}));
    EXPECT_NE(d.log.find(";\r\n;BITWIDTH = 16 --> SUM OF FILTER TAPS = 74488\r\n"
                         ";\r\n;\r\n;###############################################\r\n;\r\n"
                         "20860\r\n32768\r\n20860\r\n"),
              std::string::npos);
}

// At 32 bits the centre tap 0.5 is 2^31 and the sum passes 2^32: neither may wrap.
TEST(WindowDesign, ThirtyTwoBitTapsAndSumDoNotWrap) {
    const Designed d = DesignOf(Rectangle3(1), 32);
    // Scaling by 2^32 with ldexp is exact, so the truncation is the only step that drops digits,
    // and the tap can be compared for equality.
    const double side = std::trunc(std::ldexp(1.0 / std::numbers::pi, 32));
    EXPECT_EQ(d.result[1], 2147483648.0);
    EXPECT_EQ(d.result[0], side);
    // Added in 64 bits: 2147483648 + 2 * 1367130551 = 4881744750, which is above 2^32 =
    // 4294967296.
    const long long sum = 2147483648LL + 2 * static_cast<long long>(side);
    EXPECT_NE(d.log.find("SUM OF FILTER TAPS = " + std::to_string(sum) + "\r\n"),
              std::string::npos);
    EXPECT_NE(d.log.find("\r\n2147483648\r\n"), std::string::npos);
}

TEST(WindowDesign, BitWidthZeroWritesFloatingTapsAndNoSumLine) {
    const Designed d = DesignOf(Rectangle3(1), 0);
    EXPECT_EQ(d.log.find("BITWIDTH"), std::string::npos);
    // The line ends on both sides make this match a tap on a line of its own, not a value inside
    // the commented listings.
    EXPECT_NE(d.log.find("\r\n5.00000000000000E-01\r\n"), std::string::npos);
}

TEST(WindowDesign, EvenLowpassIsRaisedToOddLength) {
    Spec s;
    s.length = 34;
    const Designed d = DesignOf(s);
    // rfind with position 0 can match only at the very start, so the notice has to open the log,
    // ahead of the window heading with the raised length.
    EXPECT_EQ(d.log.rfind(";ORDER MUST BE ODD FOR HIGHPASS OR LOWPASS FILTERS\r\n"
                          ";--> BEING INCREASED BY 1\r\n;\r\n;HAMMING WINDOW: LENGTH = 35\r\n",
                          0),
              0u);
    // One line per symmetric pair plus one for the centre: (35 + 1) / 2 = 18.
    EXPECT_EQ(CountOccurrences(d.log, ";W("), 18);
    EXPECT_EQ(CountOccurrences(d.log, ";H("), 18);
    // The outermost tap lies 17 from the centre, where the ideal response is sin(17 pi / 2) / (17
    // pi) = 1 / (17 pi). The Hamming end value 0.08 keeps it above zero, so a missing tap would
    // show.
    EXPECT_NE(d.result[34], 0.0);  // the 35th tap: entry `length` of the result
    EXPECT_EQ(d.result[34], d.result[0]);
    EXPECT_EQ(std::vector<double>(d.result.begin() + 35, d.result.end()),
              std::vector<double>(4, 0.0));
}

// A bandpass may have an even length, so there is no centre tap. The 34 taps form 17 pairs, and
// the listing ends with the two inner neighbours 17 and 18 instead of a tap paired with itself.
TEST(WindowDesign, EvenBandpassKeepsItsLength) {
    Spec s;
    s.filterType = 3;
    s.length = 34;
    const Designed d = DesignOf(s);
    EXPECT_EQ(d.log.find(";ORDER MUST BE ODD"), std::string::npos);
    EXPECT_EQ(CountOccurrences(d.log, ";W("), 17);
    EXPECT_NE(d.log.find(";H(  1) = "), std::string::npos);
    EXPECT_NE(d.log.find(" = H( 34)\r\n"), std::string::npos);
    EXPECT_NE(d.log.find(";H( 17) = "), std::string::npos);
    EXPECT_NE(d.log.find(" = H( 18)\r\n;"), std::string::npos);
    EXPECT_EQ(d.result[33], d.result[0]);
    EXPECT_EQ(d.result[34], 0.0);
}

TEST(WindowDesign, ListingsRunFromTheOutermostTapToTheCentre) {
    Spec s;
    s.length = 5;
    const Designed d = DesignOf(s);
    // With alpha 0.54 the value at distance d from the centre is 0.54 + 0.46 * cos(pi * d / 2),
    // which gives 0.08, 0.54 and 1 for d = 2, 1 and 0.
    EXPECT_NE(d.log.find(";********* WINDOW VALUES **********\r\n"
                         ";W(  1) =  8.000000E-02 = W(  5)\r\n"
                         ";W(  2) =  5.400000E-01 = W(  4)\r\n"
                         ";W(  3) =  1.000000E+00 = W(  3)\r\n"),
              std::string::npos);
    const Designed hamming35 = DesignOf(Spec{});
    EXPECT_NE(hamming35.log.find(";H( 18) =  5.000000E-01 = H( 18)\r\n;\r\n;PASSBAND"),
              std::string::npos);
}

TEST(WindowDesign, HanningReportsTheFilterLengthNotTheWindows) {
    Spec s;
    s.windowType = 5;
    s.length = 5;
    const Designed d = DesignOf(s, 0, true);
    // The Spec still holds alpha 0.54, so the logged 0.5 must come from the choice of the Hanning
    // window.
    EXPECT_NE(d.log.find(";HANNING WINDOW: LENGTH = 5\r\n;\r\n;ALPHA = 0.500000\r\n;\r\n"),
              std::string::npos);
    // Computed over 7 samples: the ends are 0.25, not 0.
    const double expected[] = {0.25, 0.75, 1.0, 0.75, 0.25};
    // The values are 0.5 + 0.5 * cos(2 * pi * d / 6) for d = 2, 1, 0, 1, 2. The zeros at d = 3
    // belong to the two extra samples and are dropped.
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(d.result[k], expected[k], 1e-15) << "sample " << k;
    }
}

// The mode changes only which array is returned. The log must match that of a normal run character
// for character, so the taps are still computed, listed and measured.
TEST(WindowDesign, ReturnWindowModeReturnsTheWindowAndKeepsTheLog) {
    const Designed taps = DesignOf(Spec{});
    const Designed window = DesignOf(Spec{}, 0, true);
    EXPECT_EQ(window.log, taps.log);
    EXPECT_NEAR(window.result[0], 0.08, 1e-15);
    EXPECT_EQ(window.result[17], 1.0);
    for (int k = 0; k < 35; ++k) {
        EXPECT_EQ(window.result[static_cast<size_t>(k)],
                  window.result[static_cast<size_t>(34 - k)]);
    }
    EXPECT_EQ(window.result[35], 0.0);
}

TEST(WindowDesign, TriangleIsNotMeasured) {
    Spec s;
    s.windowType = 2;
    const Designed d = DesignOf(s);
    EXPECT_EQ(d.log.find("PASSBAND"), std::string::npos);
    EXPECT_EQ(d.log.find("STOPBAND"), std::string::npos);
}

struct MeasurementRow {
    const char* name;
    Spec spec;
    const char* block;  // the measurement lines, in order
};

void PrintTo(const MeasurementRow& row, std::ostream* out) {
    *out << row.name;
}

class WindowMeasurement : public testing::TestWithParam<MeasurementRow> {};

TEST_P(WindowMeasurement, MeasuredEdgesAndRipples) {
    const Designed d = DesignOf(GetParam().spec);
    EXPECT_NE(d.log.find(std::string(";******** IMPULSE RESPONSE ********\r\n")),
              std::string::npos);
    const std::string block = GetParam().block;
    const size_t at = d.log.find(block);
    // Must end the test on a miss: the position arithmetic below would wrap around from npos and
    // compare an unrelated part of the log.
    ASSERT_NE(at, std::string::npos) << d.log;
    // The trailer follows directly.
    EXPECT_EQ(d.log.compare(at + block.size(), 8, ";\r\n;\r\n;#"), 0);
}

// Unless given, the attenuation is 0 here, not the 60 dB default of Spec; the Kaiser rows pass
// theirs explicitly.
Spec Make(int filterType, int length, int windowType, double kaiserDb = 0.0) {
    Spec s;
    s.filterType = filterType;
    s.length = length;
    s.windowType = windowType;
    s.kaiserDb = kaiserDb;
    return s;
}

// In the first three rows the edges lie symmetrically about the cut-off 0.25, for instance
// 0.200389 + 0.299611 = 0.5. Both ripples then express one deviation: 0.00252 is 20 *
// log10(1.00252) = 0.0219 dB in the passband and 20 * log10(0.00252) = -51.97 dB in the stopband.
// The band filters list three blocks in rising frequency, the middle one with two edges.
INSTANTIATE_TEST_SUITE_P(
    Examples, WindowMeasurement,
    testing::Values(
        MeasurementRow{"hamming_lowpass_35", Make(1, 35, 3),
                       ";\r\n;PASSBAND CUTOFF = 0.200389\r\n;RIPPLE = 0.021870 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.299611\r\n;RIPPLE = -51.968261 DB\r\n"},
        MeasurementRow{"rectangle_lowpass_35", Make(1, 35, 1),
                       ";\r\n;PASSBAND CUTOFF = 0.237191\r\n;RIPPLE = 0.745363 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.262809\r\n;RIPPLE = -20.953589 DB\r\n"},
        MeasurementRow{"kaiser_30db_lowpass_35", Make(1, 35, 6, 30.0),
                       ";\r\n;PASSBAND CUTOFF = 0.227335\r\n;RIPPLE = 0.232113 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.272665\r\n;RIPPLE = -31.345998 DB\r\n"},
        MeasurementRow{"hamming_bandpass_34", Make(3, 34, 3),
                       ";\r\n;STOPBAND CUTOFF = 0.051149\r\n;RIPPLE = -52.195404 DB\r\n"
                       ";\r\n;PASSBAND CUTOFF = 0.148621 / 0.251902\r\n;RIPPLE = 0.026346 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.349132\r\n;RIPPLE = -51.208560 DB\r\n"},
        MeasurementRow{"kaiser_60db_bandstop_35", Make(4, 35, 6, 60.0),
                       ";\r\n;PASSBAND CUTOFF = 0.046789\r\n;RIPPLE = 0.008017 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.153187 / 0.247275\r\n;RIPPLE = -58.903350 DB\r\n"
                       ";\r\n;PASSBAND CUTOFF = 0.354319\r\n;RIPPLE = 0.006451 DB\r\n"},
        // Cut-off 0: all taps zero; the flat passband edge is an interpolation
        // between equal errors and reports its grid point.
        MeasurementRow{"lowpass_cut_off_0", With(Make(1, 35, 1), [](Spec& s) { s.cutOff = 0.0; }),
                       ";\r\n;PASSBAND CUTOFF = 0.000000\r\n;RIPPLE = 6.020600 DB\r\n"
                       ";\r\n;STOPBAND CUTOFF = 0.000000\r\n;RIPPLE = -inf DB\r\n"},
        // A stopband from within 0.75 / NR of 0.5 has no grid point: ideal edge, no ripple.
        MeasurementRow{"lowpass_cut_off_0_4999",
                       With(Make(1, 35, 3), [](Spec& s) { s.cutOff = 0.4999; }),
                       ";\r\n;STOPBAND CUTOFF = 0.499900\r\n;RIPPLE = -inf DB\r\n"}),
    [](const testing::TestParamInfo<MeasurementRow>& info) {
        return std::string(info.param.name);
    });

// With cut-off 0 the ideal lowpass is zero everywhere, and subtracting it from the unit impulse
// leaves the impulse itself. Equality also accepts a side tap of -0.0.
TEST(WindowDesign, CutOffZeroGivesZeroLowpassAndUnitImpulseHighpass) {
    Spec s = Make(1, 5, 1);
    s.cutOff = 0.0;
    const Designed lowpass = DesignOf(s);
    EXPECT_EQ(std::vector<double>(lowpass.result.begin(), lowpass.result.begin() + 5),
              std::vector<double>(5, 0.0));
    s.filterType = 2;
    const Designed highpass = DesignOf(s);
    EXPECT_EQ(std::vector<double>(highpass.result.begin(), highpass.result.begin() + 5),
              (std::vector<double>{0.0, 0.0, 1.0, 0.0, 0.0}));
}

// Written literally, the Chebyshev window of a long filter with a wide
// transition multiplies a ripple of 0 by an infinite cosh: NaN taps.
TEST(WindowDesign, LongWideChebyshevDesignHasFiniteTaps) {
    // 1024 is the longest length validation accepts, and the lowpass raises it to 1025, so this is
    // the longest filter a Spec can produce, with its centre at entry 512.
    Spec s = Make(1, 1024, 7);
    s.transitionWidth = 0.47;
    const Designed d = DesignOf(s);
    EXPECT_NE(d.log.find(";CHEBYSHEV WINDOW: LENGTH = 1025\r\n"
                         ";RIPPLE = 0.000000 TRANSITION WIDTH = 0.470000\r\n"),
              std::string::npos);
    for (int k = 0; k < 1025; ++k) {
        ASSERT_TRUE(std::isfinite(d.result[static_cast<size_t>(k)])) << "tap " << k;
    }
    // The ideal centre tap is 2 * 0.25 = 0.5, so the window must be 1 there. Finite but wrongly
    // scaled values would fail here.
    EXPECT_NEAR(d.result[512], 0.5, 1e-12);
    // Also covers the values that appear only in the log, such as the window listing and the
    // measured ripples.
    EXPECT_EQ(d.log.find("nan"), std::string::npos);
}

// Above about 2.7e8 dB the Bessel sum of the Kaiser window overflows; written
// literally, every tap is 0 or NaN.
TEST(WindowDesign, KaiserBeyondTheBesselOverflowHasFiniteSymmetricTaps) {
    // 1e9 dB lies a little past the overflow, 1e300 close to the top of the double range.
    for (const double attenuationDb : {1e9, 1e300}) {
        const Designed d = DesignOf(Make(1, 35, 6, attenuationDb));
        for (int k = 0; k < 35; ++k) {
            ASSERT_TRUE(std::isfinite(d.result[static_cast<size_t>(k)]))
                << attenuationDb << " dB, tap " << k;
            EXPECT_EQ(d.result[static_cast<size_t>(k)], d.result[static_cast<size_t>(34 - k)]);
        }
        // The narrowest window keeps little more than the ideal response's centre.
        EXPECT_NEAR(d.result[17], 0.5, 1e-12) << attenuationDb << " dB";
        EXPECT_EQ(d.log.find("nan"), std::string::npos) << attenuationDb << " dB";
    }
}

}  // namespace
