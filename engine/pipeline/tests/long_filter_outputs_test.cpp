// What follows a design of 16,001 taps: the displayed response and the float
// overlay, the check with its mask and verdict at several bit widths (as the
// fewest-bits search checks them), every view, and every export read back by
// readers that share no code with the writers. The taps are a Blackman-windowed
// sinc computed here, so that nothing depends on a designer of that length.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/float_trace.h"
#include "analysis/group_delay.h"
#include "export/coefficient_export.h"
#include "export/design_export.h"
#include "length/minimum_bitwidth.h"
#include "length/requirement_check.h"
#include "length/requirement_mask.h"
#include "pipeline/design_pipeline.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/plot_value_text.h"
#include "plot/recording_canvas.h"
#include "plot/view_painter.h"
#include "plot/zeros_painter.h"
#include "report/discarding_log.h"
#include "test_support/direct_response.h"
#include "test_support/shell_command.h"

namespace {

namespace fs = std::filesystem;
using Line = RecordingCanvas::RecordedLine;

// An odd length puts the centre of symmetry on a tap, 8000, which the middle pre-add, the group
// delay and the exact zero test in BlackmanLowpass rely on.
constexpr int kLength = 16001;
// Fixes the scale 2^24 = 16777216 that the tolerances below are multiplied by. Integers of this
// size are exact in a double, so the read-back rows can compare with plain equality.
constexpr int kBits = 24;
// The pixel positions expected below belong to this size: the plot area runs from x = 70 to 730
// and, with one panel, from y = 20 to 540. Changing the size means changing those numbers too.
constexpr PlotGeometry kGeometry{800, 600, 800, 600};

// A lowpass of cut-off 0.2: the ideal taps 2 fc sinc(2 fc (n - M)) under a
// Blackman window, whose stop band lies near -74 dB beyond 3 / N of the edge.
std::vector<double> BlackmanLowpass() {
    std::vector<double> taps(kLength);
    // Comes to exactly 8000.0, so t is 0.0 at n = 8000 and the quotient below never divides by
    // zero; 0.4 is the limit of sin(0.4 pi t) / (pi t) there.
    const double middle = (kLength - 1) / 2.0;
    for (int n = 0; n < kLength; ++n) {
        const double t = n - middle;
        const double ideal =
            t == 0.0 ? 0.4 : std::sin(2.0 * std::numbers::pi * 0.2 * t) / (std::numbers::pi * t);
        // Runs from 0 at the first tap to 2 pi at the last, where the window falls to 0.42 - 0.5 +
        // 0.08 = 0. The taps are therefore symmetric and fade out at both ends.
        const double phase = 2.0 * std::numbers::pi * n / (kLength - 1);
        taps[static_cast<size_t>(n)] =
            ideal * (0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase));
    }
    return taps;
}

// Both band edges lie 0.001 from the cut-off 0.2, well outside the 3 / 16001 = 0.00019 that the
// window's transition takes. The stop band target of 70 dB leaves about 4 dB to the window's -74
// dB, so a few lost bits of precision can be told from a good filter.
RemezSpec LowpassSpec() {
    RemezSpec spec;
    spec.filterLength = kLength;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.199, 1.0, 1.0};
    spec.bands[1] = {0.201, 0.5, 0.0, 1.0};
    spec.targets[0] = "0.001";
    spec.targets[1] = "70dB";
    return spec;
}

// The filter and what the front ends compute of it, once for every row.
struct LongFilter {
    // Members are initialised in the order they are declared, and later ones read earlier ones:
    // taps needs floatTaps, and the checks and the export need spec and taps. Keep this order.
    RemezSpec spec = LowpassSpec();
    std::vector<double> floatTaps = BlackmanLowpass();
    std::vector<double> taps = QuantizedTaps(floatTaps, kBits);  // integers of 24 bits
    ShownSeries shown;
    RequirementCheck check = CheckRequirements(spec, taps, kBits);
    // The float taps are not scaled by a power of two, hence 0 bits here against kBits for the
    // integer ones.
    RequirementCheck floatCheck = CheckRequirements(spec, floatTaps, 0);
    ExportedDesign exported = EquirippleExport(spec, taps, kBits);

    // The series is filled in the body rather than in a member initialiser because its computation
    // needs a notifier object, which is of no use afterwards.
    LongFilter() {
        SilentNotifier notifier;
        shown = ResponseSeries(taps, notifier);
    }
};

// The static is built on the first call, so a row run alone gets the same filter as the full
// suite, and the costly transforms and checks run once per process. It is const because the rows
// share it.
const LongFilter& Filter() {
    static const LongFilter filter;
    return filter;
}

// Gain of the integer taps relative to the float taps. Dividing a shown magnitude by it gives the
// unit-gain value that the checks report, and a tolerance of 1e-6 of it is about 16.8 in integer
// units.
double Scale() {
    return std::ldexp(1.0, kBits);
}

// Matches a whole recorded text, not a part of it, so a caller must pass the label exactly as it
// is painted.
bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    return std::any_of(canvas.Texts().begin(), canvas.Texts().end(),
                       [&](const auto& t) { return t.text == text; });
}

size_t LinesIn(const RecordingCanvas& canvas, PlotInk ink) {
    return static_cast<size_t>(std::count_if(canvas.Lines().begin(), canvas.Lines().end(),
                                             [ink](const Line& line) { return line.ink == ink; }));
}

// Paints with an empty PlotData, so it suits the views that are computed from the taps; the
// response row fills its own PlotData instead.
RecordingCanvas PaintedView(PlotView view) {
    ViewedDesign current(PlottedDesign{Filter().taps, kBits, "16001 taps, lowpass"});
    PlotData response;
    RecordingCanvas canvas;
    PaintView(view, response, &current, nullptr, canvas, kGeometry);
    return canvas;
}

// A scratch folder holding `name` with the export's text in `format`.
class ExportedFile {
public:
    // The process id and the name keep parallel runs and different rows out of each other's
    // folders. The checks here are EXPECT because GoogleTest's ASSERT macros return from the
    // function, which a constructor does not allow.
    ExportedFile(CoefficientFormat format, const std::string& name)
        : folder_(fs::temp_directory_path() /
                  ("tapforge_long_" + std::to_string(::getpid()) + "_" + name)) {
        fs::create_directories(folder_);
        const RenderedCoefficients rendered =
            RenderCoefficients(format, Filter().exported, "long_lowpass");
        EXPECT_EQ(rendered.error, "");
        text_ = rendered.text;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a compiler or Python opens it. Binary mode keeps the line ends as
        // rendered.
        std::ofstream(Path(name), std::ios::binary) << text_;
    }
    // Takes along whatever a row added to the folder, such as the C program and its binary.
    ~ExportedFile() { fs::remove_all(folder_); }

    fs::path Path(const std::string& name) const { return folder_ / name; }
    const std::string& Text() const { return text_; }

private:
    fs::path folder_;
    std::string text_;
};

// The HDL's coefficient constants, each commented with its tap: "h[j]" and
// the constant's value as the language writes it, decoded here.
std::map<int, long long> HdlConstants(const std::string& text, bool vhdl) {
    std::map<int, long long> constants;
    const std::regex verilog(
        R"(localparam signed \[\d+:0\] C\d+ = (-?)\d+'sd(\d+);\s+// h\[(\d+)\])");
    // The pattern contains a closing parenthesis followed by a quote, which would end a plain raw
    // string; the delimiter "re" prevents that.
    const std::regex vhd(
        R"re(constant C\d+ : signed\(\d+ downto 0\) := "([01]+)";\s+-- h\[(\d+)\])re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), vhdl ? vhd : verilog);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (vhdl) {
            const std::string bits = m[1];
            // Reads the bits as an unsigned number first and corrects the sign after. For "1101"
            // the value goes 1, 3, 6, 13, and as the first bit is set, 13 - 16 = -3.
            long long value = 0;
            for (const char bit : bits) {
                value = 2 * value + (bit - '0');
            }
            if (bits.front() == '1') {
                value -= 1LL << bits.size();  // two's complement
            }
            constants[std::stoi(m[2])] = value;
        } else {
            // Verilog puts the minus sign before the sized literal, so the digits are a magnitude
            // and the sign comes from its own group.
            const long long magnitude = std::stoll(m[2]);
            constants[std::stoi(m[3])] = m[1] == "-" ? -magnitude : magnitude;
        }
    }
    return constants;
}

// Builds the expected constants from the taps alone and compares whole maps, so a missing
// constant, a wrong value and a constant for a zero tap all fail.
void CheckHdl(CoefficientFormat format, const std::string& name) {
    const ExportedFile file(format, name);
    const bool vhdl = format == CoefficientFormat::kVhdl;
    EXPECT_NE(file.Text().find("16001 integer taps h[0..16000], symmetric"), std::string::npos);
    // One multiplier per pair of equal non-zero taps and the middle one (every
    // fifth tap of the sinc is 0, and so are some far end taps at 24 bits).
    const std::vector<double>& taps = Filter().taps;
    std::map<int, long long> expected;
    // Up to and including the middle tap 8000; the taps above it equal h[16000 - j] and share its
    // multiplier.
    for (int j = 0; j <= kLength / 2; ++j) {
        if (taps[static_cast<size_t>(j)] != 0.0) {
            expected[j] = static_cast<long long>(taps[static_cast<size_t>(j)]);
        }
    }
    // Of the 8001 taps up to the middle, the 1600 multiples of five below 8000 are zero, which
    // leaves at most 6401. The bound allows some 400 end taps to round to 0 as well, and keeps the
    // comparison from passing on a nearly empty map.
    EXPECT_GT(expected.size(), 6000u);
    EXPECT_EQ(HdlConstants(file.Text(), vhdl), expected);
    const std::string multipliers =
        std::to_string(expected.size()) + " multipliers, one per pre-add";
    EXPECT_NE(file.Text().find(multipliers), std::string::npos);
}

// A plain function pointer suffices because the lambdas capture nothing and fetch their data
// through Filter(). An ASSERT in a row returns from its lambda only, and nothing follows the call
// in the test body.
struct OutputRow {
    const char* name;
    void (*check)();
};

class LongFilterOutputTest : public testing::TestWithParam<OutputRow> {};

TEST_P(LongFilterOutputTest, IsCompleteAndRight) {
    GetParam().check();
}

const OutputRow kRows[] = {
    {"response_on_sixteen_points_per_tap",
     [] {
         // 16 x 16001 = 256016 rounds up to 2^18 = 262144 points, of which the lower half is
         // shown, so bin k stands for the frequency k / 262144. Bin 13107 is 0.05 in the pass
         // band, and bin 100000 is 0.38 in the stop band.
         const ShownSeries& shown = Filter().shown;
         ASSERT_TRUE(shown.transformed);
         ASSERT_EQ(shown.pointCount, 131072);  // 2^18 points >= 16 x 16001
         for (const int k : {0, 13107, 26150, 26300, 100000}) {
             const std::complex<double> expected = DirectResponse(Filter().taps, k / 262144.0);
             EXPECT_NEAR(shown.re[static_cast<size_t>(k)], expected.real(), 1e-6 * Scale());
             EXPECT_NEAR(shown.im[static_cast<size_t>(k)], expected.imag(), 1e-6 * Scale());
         }
     }},
    {"float_overlay_on_the_same_bins",
     [] {
         SilentNotifier notifier;
         // The overlay must have as many bins as the shown response, whose count is passed in, and
         // the gain of the integer taps; hence the factor Scale() on the directly computed value.
         const std::vector<double> magnitude =
             FloatTraceMagnitude(Filter().floatTaps, kBits, Filter().shown.pointCount, notifier);
         ASSERT_EQ(magnitude.size(), 131072u);
         for (const int k : {0, 26000, 26300, 70001}) {
             EXPECT_NEAR(magnitude[static_cast<size_t>(k)],
                         std::abs(DirectResponse(Filter().floatTaps, k / 262144.0)) * Scale(),
                         1e-9 * Scale());
         }
     }},
    {"check_mask_and_verdict",
     [] {
         const RequirementCheck& check = Filter().check;
         ASSERT_EQ(check.error, "");
         ASSERT_EQ(check.results.size(), 2u);
         EXPECT_TRUE(check.AllMet()) << check.Verdict();
         // The stop band's worst error, measured on 32 points per tap, is at
         // least the largest of the shown bins inside the band (another FFT),
         // and not far above it: 16 points per tap leave no lobe between bins.
         double largestShown = 0.0;
         const ShownSeries& shown = Filter().shown;
         // 0.201 x 262144 = 52690.94, so the first bin is 52691. Rounding down would take in a bin
         // of the gap between the bands, where the response is not held to the stop band's limit.
         for (int k = static_cast<int>(std::ceil(0.201 * 262144)); k < shown.pointCount; ++k) {
             largestShown = std::max(largestShown, std::hypot(shown.re[static_cast<size_t>(k)],
                                                              shown.im[static_cast<size_t>(k)]));
         }
         const double achieved = check.results[1].achieved;
         // The factor 1 - 1e-9 only absorbs rounding between the two transforms; the finer grid
         // should otherwise never find a smaller maximum.
         EXPECT_GE(achieved, largestShown / Scale() * (1.0 - 1e-9));
         EXPECT_LT(achieved, largestShown / Scale() * 1.02);
         const PlotMask mask = RequirementMask(check);
         EXPECT_EQ(mask.segments.size(), 2u);
         // Finding the text at position 0 makes this a test of the verdict's beginning; the
         // margin's value after it is left open.
         EXPECT_EQ(mask.verdict.rfind("Meets all targets; smallest margin", 0), 0u) << mask.verdict;
         EXPECT_NE(check.VerdictBesideFloat(Filter().floatCheck).find("; float design: margin"),
                   std::string::npos);
     }},
    {"fewest_bits_checks",
     [] {
         // The search's bound and checks, bit width by bit width: 8 bits
         // truncate the 16001 taps far beyond 70 dB, 24 bits keep it.
         EXPECT_EQ(MinimumBitWidthLowerBound(Filter().spec, Filter().floatTaps), 2);
         // At 8 bits the scale is 2^8 = 256, and a tap at distance t from the middle is at most
         // 256 / (pi t), which is under one half beyond t = 163. Nearly all of the filter is then
         // lost to rounding.
         const RequirementCheck coarse =
             CheckRequirements(Filter().spec, QuantizedTaps(Filter().floatTaps, 8), 8);
         EXPECT_FALSE(coarse.AllMet());
         // Verdicts count bands from 1, so band 2 is bands[1], the stop band.
         EXPECT_NE(coarse.Verdict().find("Band 2 misses 70 dB"), std::string::npos)
             << coarse.Verdict();
         EXPECT_TRUE(Filter().check.AllMet());
     }},
    {"response_view_with_mask_and_float",
     [] {
         const ShownSeries& shown = Filter().shown;
         PlotData data;
         data.SetData(shown.re.data(), shown.im.data(), shown.pointCount);
         // xMax has to be set because its default of 1023 would show only the first 1024 of the
         // 131072 points, and the last label would not be that of the whole series.
         data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                                  .display2 = DisplayKind::kPhase,
                                  .y1Scale = AxisScale::kLogarithmic,
                                  .xMax = shown.pointCount - 1});
         data.ComputeDisplay();
         data.SetMask(RequirementMask(Filter().check));
         SilentNotifier notifier;
         data.SetFloatMagnitude(
             FloatTraceMagnitude(Filter().floatTaps, kBits, shown.pointCount, notifier));
         RecordingCanvas canvas;
         ViewedDesign current(PlottedDesign{Filter().taps, kBits, ""});
         PaintView(PlotView::kResponse, data, &current, nullptr, canvas, kGeometry);
         EXPECT_TRUE(HasText(canvas, data.Mask().verdict));
         // Each overlay is recognised by its ink: the mask draws its limits in kLimit and the
         // float design its trace in kFloat, so a count of zero means that it was not painted.
         EXPECT_GT(LinesIn(canvas, PlotInk::kLimit), 0u);
         EXPECT_GT(LinesIn(canvas, PlotInk::kFloat), 0u);
         // The last frequency label: bin 131071 of 131072, half the sampling rate.
         EXPECT_TRUE(HasText(canvas, PlotValueText(0.5)));
         // Drawn a pixel column at a time: three traces over 660 columns.
         EXPECT_LT(canvas.Lines().size(), 8000u);
     }},
    {"impulse_view_has_every_tap",
     [] {
         const RecordingCanvas canvas = PaintedView(PlotView::kImpulse);
         // 16001 taps over 660 pixels: tap 16000 lies on x = 70 + 659.
         const int zero = canvas.Lines().at(1).y1;
         // A stem is a vertical line at x that touches or crosses the level of zero. Taking the
         // minimum and maximum covers both signs of a tap, and the inclusive comparisons accept a
         // stem of no height, as the end taps are close to 0.
         const auto stemAt = [&](int x) {
             return std::any_of(canvas.Lines().begin(), canvas.Lines().end(), [&](const Line& l) {
                 return l.ink == PlotInk::kBlack && l.x1 == x && l.x2 == x &&
                        std::min(l.y1, l.y2) <= zero && std::max(l.y1, l.y2) >= zero;
             });
         };
         EXPECT_TRUE(stemAt(70));
         // 16000 x 660 / 16001 = 659.96 is truncated to 659, so the last tap falls one pixel short
         // of the right edge at 730.
         EXPECT_TRUE(stemAt(729));
         EXPECT_TRUE(HasText(canvas, PlotValueText(16001.0)));
         EXPECT_TRUE(HasText(canvas, "Impulse response (integer taps, 24 bits)"));
         // One stem per tap would take 16001 lines, so this bound holds only if the taps are drawn
         // by pixel column.
         EXPECT_LT(canvas.Lines().size(), 3000u);
     }},
    {"step_view_ends_at_the_dc_gain",
     [] {
         std::vector<double> sums(Filter().taps.size());
         // The running sums of the taps are the step response, and the last of them is the gain at
         // frequency 0.
         std::partial_sum(Filter().taps.begin(), Filter().taps.end(), sums.begin());
         const double high = *std::max_element(sums.begin(), sums.end());
         // Zero is included so that the panel's range reaches down to the axis even if no sum is
         // negative.
         const double low = std::min(0.0, *std::min_element(sums.begin(), sums.end()));
         const double margin = (high - low) / 20.0;
         const RecordingCanvas canvas = PaintedView(PlotView::kStep);
         // One panel 20..540 over [low - margin, high + margin].
         const double scale = 520.0 / (high - low + 2.0 * margin);
         // y grows downward, so the distance is measured from the top value. With high = 100, low
         // = 0 and a last sum of 100, the margin is 5, the scale 520 / 110 = 4.727 and y = 20 + 23
         // = 43.
         const int expectedY = 20 + static_cast<int>((high + margin - sums.back()) * scale);
         const bool held =
             std::any_of(canvas.Lines().begin(), canvas.Lines().end(), [&](const Line& l) {
                 // The last value is held as a horizontal line to the right edge at 730; one pixel
                 // of slack allows for a different rounding in the painter.
                 return l.x2 == 730 && l.y1 == l.y2 && std::abs(l.y1 - expectedY) <= 1;
             });
         EXPECT_TRUE(held) << "the sum " << sums.back() << " at y " << expectedY;
         EXPECT_LT(canvas.Lines().size(), 3000u);
     }},
    {"group_delay_is_half_the_length",
     [] {
         const std::vector<double> delay = GroupDelay(Filter().taps, kViewBins);
         // Bins without a finite delay are skipped, so the count is what keeps the loop from
         // passing when no bin was compared at all.
         int finite = 0;
         for (const double value : delay) {
             if (std::isfinite(value)) {
                 ++finite;
                 // Symmetric taps delay every frequency by (16001 - 1) / 2 = 8000 samples.
                 EXPECT_NEAR(value, 8000.0, 1e-3);
             }
         }
         // The pass band (410 bins) and the stop band where it lies above -120 dB.
         EXPECT_GT(finite, 700);
         EXPECT_TRUE(HasText(PaintedView(PlotView::kGroupDelay), PlotValueText(8000.0)));
     }},
    {"zeros_view_says_none_are_shown",
     [] {
         // An empty list must be explained to the user, so the row checks both the list and the
         // caption that the view paints in its place.
         ViewedDesign current(PlottedDesign{Filter().taps, kBits, ""});
         EXPECT_TRUE(current.Zeros().empty());
         EXPECT_TRUE(HasText(PaintedView(PlotView::kZeros), kNoZerosCaption));
     }},
    {"export_c_header_compiles_to_the_taps",
     [] {
         // The file name must match the #include in the program below, which the compiler finds
         // because both lie in the same folder.
         const ExportedFile file(CoefficientFormat::kCHeader, "long_lowpass.h");
         const fs::path program = file.Path("print.c");
         // The loop runs to the header's length macro while the exit status tests the array's real
         // size, so the two are checked apart. The cast makes the format fit whatever integer type
         // the header uses.
         std::ofstream(program) << "#include <stdio.h>\n#include \"long_lowpass.h\"\n"
                                << "int main(void) {\n"
                                << "  for (int i = 0; i < LONG_LOWPASS_LENGTH; ++i)\n"
                                << "    printf(\"%lld\\n\", (long long)long_lowpass[i]);\n"
                                << "  return sizeof long_lowpass / sizeof long_lowpass[0] != "
                                   "16001;\n}\n";
         const fs::path binary = file.Path("print");
         // With -Werror a mere warning about the header stops the build. The single quotes keep a
         // temporary path with spaces in one piece.
         RunCommand("cc -std=c99 -Wall -Werror -o '" + binary.string() + "' '" + program.string() +
                    "'");
         EXPECT_EQ(Numbers(RunCommand("'" + binary.string() + "'")), Filter().taps);
     }},
    {"export_csv_reads_back",
     [] {
         const ExportedFile file(CoefficientFormat::kCsv, "taps.csv");
         // The script stands in double quotes for the shell, so its own strings use single quotes.
         // repr prints a float so that it reads back to the same value.
         const std::string out = RunCommand(
             "/usr/bin/python3 -c \"import csv, sys\nrows = list(csv.reader(open(sys.argv[1])))\n"
             "assert rows[0] == ['index', 'tap'], rows[0]\n"
             "assert [int(r[0]) for r in rows[1:]] == list(range(16001))\n"
             "print(' '.join(repr(float(r[1])) for r in rows[1:]))\" " +
             file.Path("taps.csv").string());
         EXPECT_EQ(Numbers(out), Filter().taps);
     }},
    {"export_json_reads_back",
     [] {
         const ExportedFile file(CoefficientFormat::kJson, "taps.json");
         // Besides the taps, this ties the stated length to the number of taps and expects one
         // deviation per band, numbered from 1.
         const std::string out = RunCommand(
             "/usr/bin/python3 -c \"import json, sys\nd = json.load(open(sys.argv[1]))\n"
             "assert d['length'] == len(d['taps']) == 16001\n"
             "assert d['specification']['length'] == 16001, d['specification']\n"
             "assert [x['band'] for x in d['deviations']] == [1, 2]\n"
             "print(' '.join(repr(float(t)) for t in d['taps']))\" " +
             file.Path("taps.json").string());
         EXPECT_EQ(Numbers(out), Filter().taps);
     }},
    {"export_coe_reads_back",
     [] {
         const ExportedFile file(CoefficientFormat::kCoe, "taps.coe");
         std::string content;
         std::istringstream in(file.Text());
         for (std::string line; std::getline(in, line);) {
             // Comment lines start with the same semicolon that ends the coefficient list, so they
             // must go before the search for that end.
             if (line.rfind(';', 0) != 0) {
                 content += line + "\n";
             }
         }
         const size_t data = content.find("coefdata=");
         ASSERT_NE(data, std::string::npos);
         const size_t end = content.find(';', data);
         ASSERT_NE(end, std::string::npos);
         // 9 is the length of "coefdata=". The assertions above make sure that both positions
         // exist before they enter this arithmetic.
         std::string values = content.substr(data + 9, end - data - 9);
         std::replace(values.begin(), values.end(), ',', ' ');
         EXPECT_EQ(Numbers(values), Filter().taps);
     }},
    {"export_verilog_holds_every_tap", [] { CheckHdl(CoefficientFormat::kVerilog, "f.v"); }},
    {"export_vhdl_holds_every_tap", [] { CheckHdl(CoefficientFormat::kVhdl, "f.vhd"); }},
};

// The row's name becomes the end of the test's name and can be used in a filter, so names must be
// unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outputs, LongFilterOutputTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<OutputRow>& info) {
                             return std::string(info.param.name);
                         });

// The pipeline itself with the long designer: 16,001 taps at 24 bits with the
// float twin and the zeros asked for, the lowpass 0-0.2 / (0.2 + 4.6 / N)-0.5
// whose optimum deviation is about 1e-4.
TEST(LongDesignPipelineTest, DesignsShowsChecksAndExports16001Taps) {
    RemezSpec spec = LowpassSpec();
    spec.bands[0].upperEdge = 0.2;
    // 4.6 / 16001 = 0.00029, a gap about seven times narrower than the 0.002 of LowpassSpec, with
    // the targets unchanged.
    spec.bands[1].lowerEdge = 0.2 + 4.6 / kLength;
    DesignRequest design;
    design.spec = spec;
    design.method = EquirippleMethod::kLong;
    design.bitWidth = kBits;
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline({design, true, true});
    ASSERT_TRUE(outcome) << outcome.Message();
    EXPECT_FALSE(outcome->nonConvergence);
    ASSERT_EQ(outcome->values.size(), static_cast<size_t>(kLength));
    ASSERT_EQ(outcome->shown.pointCount, 131072);
    ASSERT_EQ(outcome->floatMagnitude.size(), 131072u);
    // Bin 52000 is 0.1984, just inside the pass band, and bin 52600 is 0.2007, just past the stop
    // band's edge at 0.2003.
    for (const int k : {0, 52000, 52600}) {
        const std::complex<double> expected = DirectResponse(outcome->values, k / 262144.0);
        EXPECT_NEAR(outcome->shown.re[static_cast<size_t>(k)], expected.real(), 1e-6 * Scale());
        EXPECT_NEAR(outcome->floatMagnitude[static_cast<size_t>(k)],
                    std::abs(DirectResponse(outcome->floatTwin, k / 262144.0)) * Scale(),
                    1e-6 * Scale());
    }
    // The zeros were asked for, so the optional must be set, yet its list is empty for a filter of
    // this length.
    ASSERT_TRUE(outcome->zeros);
    EXPECT_TRUE(outcome->zeros->empty());
    ASSERT_TRUE(outcome->check);
    EXPECT_TRUE(outcome->check->AllMet()) << outcome->check->Verdict();
    ASSERT_TRUE(outcome->mask);
    EXPECT_NE(outcome->mask->verdict.find("; float design: margin"), std::string::npos);
    ASSERT_TRUE(outcome->coefficients);
    // Only the success of each format is checked here; the rows above read the contents back.
    for (const CoefficientFormat format :
         {CoefficientFormat::kCHeader, CoefficientFormat::kCsv, CoefficientFormat::kCoe,
          CoefficientFormat::kJson, CoefficientFormat::kVerilog, CoefficientFormat::kVhdl}) {
        EXPECT_EQ(RenderCoefficients(format, *outcome->coefficients, "long_lowpass").error, "");
    }
}

}  // namespace
