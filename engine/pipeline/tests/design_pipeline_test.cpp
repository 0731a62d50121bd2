/*
 * Runs design requests through RunDesignPipeline and compares the outcome with a reference made by
 * driving the designer classes step by step. DesignDirectly builds that reference through
 * Designed, and small builder functions give the specifications that the rows of the parameterised
 * tests share. One suite compares values, log, notices, transform, zeros and checks, another the
 * refusals, and a third the designs whose exchange ended without converging. The response and the
 * zeros are checked here by a plain DFT sum and by Horner's scheme, so that part does not lean on
 * the pipeline's own arithmetic.
 */
#include "pipeline/design_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <vector>

#include "quantization/tap_quantizer.h"
#include "remez/non_convergence_message.h"
#include "remez/remez_alt_designer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "spec/equiripple_designer.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

// Keeps the messages in the order they came, so two recordings can be compared with one vector
// equality.
struct RecordingNotifier : DesignNotifier {
    void Notify(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// What the designer itself gives for a request, driven step by step as a
// dialog drives it: its first DesignedValueCount values, its log and notices.
struct DirectDesign {
    std::vector<double> values;
    std::string log;
    std::vector<std::string> notices;
};

// Validates first and designs only when the specification is accepted. On nullopt the reason stays
// in the designer, where the caller reads it with GetErrorText. The notifier must be the one the
// designer was built with, or the notices stay empty; the window designer is given none, so its
// reference has no notices.
template <class Designer>
std::optional<DirectDesign> Designed(Designer& designer, const DesignRequest& request,
                                     RecordingNotifier& notifier) {
    if (!designer.Validate(true)) {
        return std::nullopt;
    }
    std::ostringstream text;
    DesignLog log(text);
    const double* values = designer.Design(log, request.bitWidth);
    // Copies the values out of the designer's array, because the designer is a local of
    // DesignDirectly and is gone when the reference is compared.
    return DirectDesign{
        {values, values + DesignedValueCount(request)}, text.str(), notifier.messages};
}

// The designed values, or the designer's message when it refuses.
struct Direct {
    // Empty exactly when Validate refused the specification.
    std::optional<DirectDesign> design;
    // Filled from GetErrorText in both cases, so look at `design` first to tell a refusal from a
    // design.
    std::string error;
};

// Takes only the specification, bit width, method and output from the request; its log, notifier
// and control are left aside, since the reference records into its own. The method matters only
// for a RemezSpec, the output only for a WindowSpec.
Direct DesignDirectly(const DesignRequest& request) {
    RecordingNotifier notifier;
    if (const RemezSpec* spec = std::get_if<RemezSpec>(&request.spec)) {
        const std::unique_ptr<CFirDesigner> designer =
            MakeEquirippleDesigner(request.method, notifier);
        PassSpecToDesigner(*spec, *designer);
        // The elements of a braced list are evaluated from left to right, so Designed has
        // validated before the error text is read. As arguments of an ordinary function call the
        // two would have no fixed order.
        return {Designed(*designer, request, notifier), designer->GetErrorText()};
    }
    CWindowDesigner designer;
    PassSpecToDesigner(std::get<WindowSpec>(request.spec), designer);
    // Has to be set before Designed runs, because it decides whether Design hands back window
    // values or taps.
    designer.SetReturnWindow(request.output == WindowOutput::kWindowValues);
    return {Designed(designer, request, notifier), designer.GetErrorText()};
}

// Bin k of the 2048-point DFT of `taps`, summed directly in long double.
std::complex<long double> DirectDftBin(const std::vector<double>& taps, int k) {
    std::complex<long double> sum = 0.0L;
    for (size_t n = 0; n < taps.size(); ++n) {
        // Bin k lies at k/2048 of the sampling rate: bin 410 is at about 0.2002, just past the 0.2
        // pass band edge of Lowpass.
        const long double angle =
            -2.0L * std::numbers::pi_v<long double> * static_cast<long double>(n) * k / 2048.0L;
        sum += static_cast<long double>(taps[n]) *
               std::complex<long double>(std::cos(angle), std::sin(angle));
    }
    return sum;
}

// An equiripple specification of `bands` (the first slots; the others keep
// their program-start rows), with the other fields at their defaults.
RemezSpec EquirippleSpec(int filterType, int length, int gridDensity,
                         std::initializer_list<BandSpec> bands) {
    RemezSpec spec;
    spec.filterType = filterType;
    spec.filterLength = length;
    spec.gridDensity = gridDensity;
    spec.bandCount = static_cast<int>(bands.size());
    // Overwrites the first bands.size() slots only. The list must not be longer than spec.bands,
    // as std::copy does not check the room at its destination.
    std::copy(bands.begin(), bands.end(), spec.bands.begin());
    return spec;
}

// A pass band from 0 to 0.2 and a stop band from 0.3 to 0.5 of the sampling rate, with equal
// weights. The tests choose whether the targets are met through the target strings alone; the
// bands stay the same.
RemezSpec Lowpass(int length, const char* passTarget, const char* stopTarget) {
    RemezSpec spec;
    spec.filterLength = length;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    spec.targets[0] = passTarget;
    spec.targets[1] = stopTarget;
    return spec;
}

// The attenuation of 60 lies between the two stop band targets the rows use, so "40dB" is met and
// "80dB" is missed with the same window.
WindowSpec KaiserLowpass(int length, const char* stopTarget) {
    WindowSpec spec;
    spec.filterLength = length;
    spec.windowType = 5;  // Kaiser
    spec.kaiserAttenuation = 60.0;
    spec.targets = {"0.1", stopTarget, ""};
    return spec;
}

// Either kind of specification converts to the variant parameter. Log, notifier and control keep
// their defaults, so each test attaches what it wants to observe.
DesignRequest Request(std::variant<RemezSpec, WindowSpec> spec, int bitWidth = 0,
                      EquirippleMethod method = EquirippleMethod::kClassic,
                      WindowOutput output = WindowOutput::kTaps) {
    DesignRequest request;
    request.spec = std::move(spec);
    request.bitWidth = bitWidth;
    request.method = method;
    request.output = output;
    return request;
}

struct AgreementRow {
    const char* name;
    DesignRequest request;
    // Set only in rows with a bit width above 0 that ask for taps, as
    // DesignPipelineRequest::floatTwin requires.
    bool floatTwin;
    std::optional<bool> targetsMet;  // none: no targets, so no mask
};

class PipelineAgreementTest : public testing::TestWithParam<AgreementRow> {};

// The pipeline designs exactly what the designer designs (values, log bytes,
// notices), transforms it as a direct DFT does, and checks it as the targets
// say: 35 taps with equal weights keep about 50 dB in the stop band.
TEST_P(PipelineAgreementTest, AgreesWithTheDesignerItself) {
    const AgreementRow& row = GetParam();
    const Direct direct = DesignDirectly(row.request);
    ASSERT_TRUE(direct.design) << direct.error;

    std::ostringstream log;
    RecordingNotifier notifier;
    // The zeros are requested in each row, also for window values, where the outcome must still
    // come without coefficients.
    DesignPipelineRequest request{row.request, row.floatTwin, true};
    request.design.log = &log;
    request.design.notifier = &notifier;
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    ASSERT_TRUE(outcome) << outcome.Message();

    // Exact equality of doubles is intended: both sides run the same designer on the same input,
    // so a tolerance would only hide a difference in how it is driven.
    EXPECT_EQ(outcome->values, direct.design->values);
    EXPECT_EQ(log.str(), direct.design->log);
    EXPECT_EQ(outcome->notices, direct.design->notices);
    // The notifier would also hear notices of the transform, and the float twin must send none, so
    // equality shows that neither added a message.
    EXPECT_EQ(notifier.messages, direct.design->notices);
    // A design that could be stopped holds its report back until it is complete.
    std::stop_source neverStopped;
    std::ostringstream heldLog;
    // The copy gets its own stream, since a second report appended to `log` would double its text,
    // and no notifier, so the recording of the first run stays as it is.
    DesignPipelineRequest stoppable = request;
    stoppable.design.log = &heldLog;
    stoppable.design.notifier = nullptr;
    // The token has a live source, so a stop remains possible although none is ever requested. A
    // default std::stop_token could not be stopped at all.
    stoppable.design.control = DesignControl(neverStopped.get_token());
    ASSERT_TRUE(RunDesignPipeline(stoppable));
    EXPECT_EQ(heldLog.str(), direct.design->log);
    EXPECT_TRUE(outcome->finite);
    EXPECT_EQ(outcome->unusable, "");

    const bool windowValues = row.request.output == WindowOutput::kWindowValues;
    const ShownSeries& shown = outcome->shown;
    if (windowValues) {
        // Only the first filterLength values are shown, so the point count is compared with the
        // specification and not with the size of `values`: 31 points for HammingBandpass.
        const int length = std::get<WindowSpec>(row.request.spec).filterLength;
        EXPECT_EQ(shown.kind, SeriesKind::kSequence);
        ASSERT_EQ(shown.pointCount, length);
        for (int n = 0; n < length; ++n) {
            EXPECT_EQ(shown.re[static_cast<size_t>(n)], outcome->values[static_cast<size_t>(n)]);
            EXPECT_EQ(shown.im[static_cast<size_t>(n)], 0.0);
        }
        EXPECT_FALSE(outcome->coefficients);
        EXPECT_FALSE(outcome->check);
        EXPECT_FALSE(outcome->mask);
        return;
    }
    EXPECT_EQ(shown.kind, SeriesKind::kResponse);
    ASSERT_EQ(shown.pointCount, kDisplayBins);
    // Integer taps are larger than float taps by this factor, and the rounding errors of their
    // transform grow with them, so the tolerances below are multiplied by it.
    const double scale = TapQuantizer(row.request.bitWidth).TapScale();
    // Both ends of the display and points between: for Lowpass, bin 163 (0.08) lies in the pass
    // band, 410 (0.2002) at its edge and 777 (0.379) in the stop band.
    for (const int k : {0, 1, 163, 410, 777, 1023}) {
        const std::complex<long double> expected = DirectDftBin(outcome->values, k);
        EXPECT_NEAR(shown.re[static_cast<size_t>(k)], static_cast<double>(expected.real()),
                    1e-9 * scale)
            << "bin " << k;
        EXPECT_NEAR(shown.im[static_cast<size_t>(k)], static_cast<double>(expected.imag()),
                    1e-9 * scale)
            << "bin " << k;
    }

    ASSERT_TRUE(outcome->coefficients);
    EXPECT_EQ(outcome->coefficients->taps, outcome->values);
    EXPECT_EQ(outcome->coefficients->bitWidth, row.request.bitWidth);
    // Each zero is one of the transfer function's, to the polynomial's rounding
    // (measured against its terms' size on or beyond the unit circle).
    ASSERT_TRUE(outcome->zeros);
    // Without this an empty list would pass the loop below without testing a single zero.
    ASSERT_FALSE(outcome->zeros->empty());
    for (const ZeroGroup& group : *outcome->zeros) {
        // Horner's scheme evaluates the polynomial whose coefficients are the taps, while `size`
        // adds up the magnitudes of its terms. For taps 1, -3, 2 and a zero at 2, `value` runs 1,
        // -1, 0 and `size` runs 1, 5, 12, so the residue may be up to 1.2e-5. The factor is held
        // at 1 or more, so inside the unit circle `size` is the plain sum of the tap magnitudes.
        std::complex<double> value = 0.0;
        double size = 0.0;
        for (const double tap : outcome->values) {
            value = value * group.position + tap;
            size = size * std::max(1.0, std::abs(group.position)) + std::abs(tap);
        }
        EXPECT_LT(std::abs(value), 1e-6 * size) << group.position;
    }

    ASSERT_TRUE(outcome->check);
    EXPECT_EQ(outcome->check->bitWidth, row.request.bitWidth);
    // Asks whether the row has an expectation, not whether it is true: rows with missed targets
    // come through here as well and must also have a mask.
    if (row.targetsMet) {
        EXPECT_EQ(outcome->check->AllMet(), *row.targetsMet) << outcome->check->Verdict();
        ASSERT_TRUE(outcome->mask);
        // A converged design's plot shows its check's verdict.
        EXPECT_EQ(outcome->mask->verdict, outcome->checkVerdict);
    } else {
        EXPECT_TRUE(outcome->check->results.empty());
        EXPECT_FALSE(outcome->mask);
    }

    if (!row.floatTwin) {
        EXPECT_TRUE(outcome->floatTwin.empty());
        EXPECT_FALSE(outcome->floatCheck);
        return;
    }
    // The twin is compared with a separate direct design at bit width 0, not with anything derived
    // from the integer taps.
    DesignRequest unquantized = row.request;
    unquantized.bitWidth = 0;
    EXPECT_EQ(outcome->floatTwin, DesignDirectly(unquantized).design->values);
    const TapQuantizer quantizer(row.request.bitWidth);
    // Quantization acts on each finished float tap by itself, so the integer design can be rebuilt
    // from its twin tap by tap.
    for (size_t n = 0; n < outcome->values.size(); ++n) {
        EXPECT_EQ(outcome->values[n], quantizer.QuantizeTap(outcome->floatTwin[n])) << "tap " << n;
    }
    ASSERT_EQ(outcome->floatMagnitude.size(), static_cast<size_t>(kDisplayBins));
    for (const int k : {0, 300, 1000}) {
        // The float magnitude is expected multiplied by the integer taps' scale, which lets both
        // curves share one plot.
        EXPECT_NEAR(outcome->floatMagnitude[static_cast<size_t>(k)],
                    static_cast<double>(std::abs(DirectDftBin(outcome->floatTwin, k))) * scale,
                    1e-9 * scale);
    }
    ASSERT_TRUE(outcome->floatCheck);
    EXPECT_EQ(outcome->floatCheck->bitWidth, 0);
    if (row.targetsMet) {
        EXPECT_NE(outcome->checkVerdict.find("; float design: margin"), std::string::npos)
            << outcome->checkVerdict;
    }
}

// The Hilbert transformer of the alternate designer's tests whose taps miss
// the deviation its exchange reached: the designer says so.
RemezSpec DeviationMissedHilbert() {
    // The rows that expect a notice depend on exactly these numbers; other lengths or edges may
    // give taps that reach the deviation, and then no notice comes.
    return EquirippleSpec(2, 20, 9, {{0.3, 0.37, 1.0, 1.0}});
}

// Used for its window values only, so the band edges can stay at their defaults.
WindowSpec HammingBandpass() {
    WindowSpec spec;
    spec.filterType = 2;
    spec.windowType = 2;
    spec.filterLength = 31;
    return spec;
}

// The rows mix both equiripple methods and the window designer with float and integer taps, and
// with targets met, missed and absent. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Designers, PipelineAgreementTest,
    testing::Values(
        AgreementRow{"classic_targets_met", Request(Lowpass(35, "0.1dB", "40dB")), false, true},
        AgreementRow{"classic_targets_missed", Request(Lowpass(35, "0.1dB", "80dB")), false, false},
        AgreementRow{"classic_integer_taps_with_float_twin",
                     Request(Lowpass(35, "0.1dB", "40dB"), 12), true, true},
        AgreementRow{"alternate_even_length_integer_taps_with_float_twin",
                     Request(Lowpass(24, "", ""), 10, EquirippleMethod::kAlternate), true,
                     std::nullopt},
        AgreementRow{"alternate_with_a_notice",
                     Request(DeviationMissedHilbert(), 0, EquirippleMethod::kAlternate), false,
                     std::nullopt},
        AgreementRow{"window_even_lowpass_targets_met", Request(KaiserLowpass(40, "40dB")), false,
                     true},
        AgreementRow{"window_integer_taps_targets_missed_with_float_twin",
                     Request(KaiserLowpass(40, "80dB"), 14), true, false},
        AgreementRow{
            "window_values",
            Request(HammingBandpass(), 8, EquirippleMethod::kClassic, WindowOutput::kWindowValues),
            false, std::nullopt}),
    [](const testing::TestParamInfo<AgreementRow>& info) { return std::string(info.param.name); });

// The agreement test would still pass if pipeline and reference both lost the notice, so this one
// pins its text. No notifier is attached: the outcome has to collect notices by itself.
TEST(PipelineNoticeTest, TheAlternateDesignersNoticeReachesTheOutcome) {
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(
        {Request(DeviationMissedHilbert(), 0, EquirippleMethod::kAlternate), false, false});
    ASSERT_TRUE(outcome) << outcome.Message();
    EXPECT_EQ(outcome->notices,
              std::vector<std::string>{CRemezAltDesigner::kDeviationMissedMessage});
}

struct RefusalRow {
    const char* name;
    DesignRequest request;
    // The full text as the user reads it, so a change of wording or of the limits in it fails
    // here.
    const char* message;
};

class PipelineRefusalTest : public testing::TestWithParam<RefusalRow> {};

// A refused specification carries the designer's own message and writes no log.
TEST_P(PipelineRefusalTest, CarriesTheDesignersMessage) {
    const RefusalRow& row = GetParam();
    const Direct direct = DesignDirectly(row.request);
    ASSERT_FALSE(direct.design);
    EXPECT_EQ(direct.error, row.message);

    std::ostringstream log;
    // Float twin and zeros are requested too, to show that a refusal ends the run with nothing
    // logged whatever else was asked for.
    DesignPipelineRequest request{row.request, true, true};
    request.design.log = &log;
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Message(), direct.error);
    EXPECT_EQ(ValidateDesign(row.request).Message(), direct.error);
    EXPECT_EQ(log.str(), "");
}

// One tap above the upper limit of 512 that both equiripple designers name in their message.
RemezSpec TooLong() {
    return Lowpass(513, "", "");
}

// One below the window designer's lower limit of 3.
WindowSpec TooShortWindow() {
    WindowSpec spec;
    spec.filterLength = 2;
    return spec;
}

INSTANTIATE_TEST_SUITE_P(
    Designers, PipelineRefusalTest,
    testing::Values(
        RefusalRow{"classic_too_long", Request(TooLong()), "Filter-Length must be between 3...512"},
        RefusalRow{"alternate_too_long", Request(TooLong(), 0, EquirippleMethod::kAlternate),
                   "Filter-Length must be between 3...512"},
        RefusalRow{"window_too_short", Request(TooShortWindow()),
                   "Length must be between 3...1024"}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// The classic exchange runs out of its passes on these four bands.
RemezSpec MultibandPassLimit() {
    return EquirippleSpec(0, 69, 8,
                          {{0.0, 0.1, 0.0, 10.0},
                           {0.15, 0.2, 1.0, 1.0},
                           {0.25, 0.3, 0.0, 10.0},
                           {0.35, 0.5, 1.0, 1.0}});
}

// The target on the first pass band gives the check a result, so the test can tell the check's
// verdict from the one about convergence, which must win on the plot.
RemezSpec MultibandPassLimitTargeted() {
    RemezSpec spec = MultibandPassLimit();
    spec.targets[1] = "1dB";
    return spec;
}

// A differentiator whose classic deviation stops growing at its third pass.
RemezSpec DifferentiatorDeviationFailure() {
    return EquirippleSpec(1, 146, 32, {{0.145, 0.215, 0.0, 2.0}, {0.37, 0.435, 2.0, 1.0}});
}

// Five taps for three bands: the alternate exchange runs all its passes.
RemezSpec AlternatePassLimit() {
    return EquirippleSpec(
        0, 5, 14, {{0.035, 0.148, 1.0, 2.0}, {0.364, 0.408, 0.5, 2.0}, {0.411, 0.434, 0.5, 1.0}});
}

struct ConvergenceRow {
    const char* name;
    DesignRequest request;
    const char* designer;  // nullptr: the design converged
    int passes;            // the alternate's; the classic's are counted in its log
};

// GoogleTest finds this overload through the row's namespace and prints the name on a failure;
// without it, it would print the bytes of the struct.
void PrintTo(const ConvergenceRow& row, std::ostream* out) {
    *out << row.name;
}

class PipelineConvergenceTest : public testing::TestWithParam<ConvergenceRow> {};

// The outcome says which designs did not converge, and so does the plot's
// verdict line, over the check's verdict. The classic's log lists one
// deviation per pass: their count and the last one are what it reports.
TEST_P(PipelineConvergenceTest, ReportsWhatEndedWithoutConverging) {
    const ConvergenceRow& row = GetParam();
    DesignPipelineRequest request{row.request, false, false};
    std::ostringstream text;
    request.design.log = &text;
    const Result<DesignPipelineOutcome> outcome = RunDesignPipeline(request);
    ASSERT_TRUE(outcome) << outcome.Message();
    // Reading `check` here requires that each row designs taps, since window values have no check.
    const bool targeted = !outcome->check->results.empty();
    EXPECT_EQ(outcome->checkVerdict.empty(), !targeted);
    if (row.designer == nullptr) {
        EXPECT_FALSE(outcome->nonConvergence);
        // A converged design has a mask only with targets, while one that did not converge has it
        // in any case, if need be without segments, to carry the verdict line.
        EXPECT_EQ(outcome->mask.has_value(), targeted);
        if (outcome->mask) {
            EXPECT_EQ(outcome->mask->verdict, outcome->checkVerdict);
        }
        return;
    }
    ASSERT_TRUE(outcome->nonConvergence);
    const NonConvergence& ended = *outcome->nonConvergence;
    EXPECT_EQ(ended.designer, row.designer);
    ASSERT_TRUE(outcome->mask);
    EXPECT_EQ(outcome->mask->verdict, NonConvergenceMessage(ended));
    EXPECT_EQ(outcome->mask->segments.empty(), !targeted);
    if (row.request.method == EquirippleMethod::kAlternate) {
        EXPECT_EQ(ended.passes, row.passes);
        EXPECT_GT(ended.deviation, 0.0);
        return;
    }
    const std::string log = text.str();
    const std::string marker = ";DEVIATION = ";
    int listed = 0;
    size_t last = 0;
    // Each hit counts one pass and moves `last`, so after the loop `last` points to the final
    // pass: three markers give `listed` 3 and the position of the third. The number then starts
    // marker.size() characters further on, and std::stod stops at the first character that does
    // not belong to it.
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        ++listed;
        last = at;
    }
    EXPECT_EQ(ended.passes, listed);
    // The log prints six decimals.
    EXPECT_NEAR(ended.deviation, std::abs(std::stod(log.substr(last + marker.size()))), 5e-7);
}

// The pass count is read only for an alternate design that did not converge; the 0 in the other
// rows has no effect.
INSTANTIATE_TEST_SUITE_P(
    Designs, PipelineConvergenceTest,
    testing::Values(
        ConvergenceRow{"classic_pass_limit", Request(MultibandPassLimit()), "classic", 0},
        // Met or missed, the targets' verdict gives way; their limits stay drawn.
        ConvergenceRow{"classic_pass_limit_with_a_target", Request(MultibandPassLimitTargeted()),
                       "classic", 0},
        ConvergenceRow{"classic_deviation_stops_growing", Request(DifferentiatorDeviationFailure()),
                       "classic", 0},
        ConvergenceRow{"alternate_pass_limit",
                       Request(AlternatePassLimit(), 0, EquirippleMethod::kAlternate), "alternate",
                       CRemezAltDesigner::kMaxPasses},
        ConvergenceRow{"classic_converged", Request(Lowpass(35, "", "")), nullptr, 0},
        // Its taps miss the deviation, but the exchange itself converged.
        ConvergenceRow{"alternate_converged_with_a_notice",
                       Request(DeviationMissedHilbert(), 0, EquirippleMethod::kAlternate), nullptr,
                       0},
        ConvergenceRow{"window", Request(KaiserLowpass(40, "40dB")), nullptr, 0}),
    [](const testing::TestParamInfo<ConvergenceRow>& info) {
        return std::string(info.param.name);
    });

}  // namespace
