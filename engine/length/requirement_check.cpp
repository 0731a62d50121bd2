/*
 * Turns the targets typed in a specification into requirements, measures taps against them and
 * words the outcome. RequirementsOf parses the targets and attaches the bands each applies to;
 * CheckRequirements calls it and then fills in the achieved deviation and worst frequency of each
 * result from a single response. The margins and verdicts read those fields, so they mean
 * something only after measuring. A target error leaves the results empty, and measuring is then
 * skipped.
 */
#include "length/requirement_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "length/equiripple_minimum_length.h"
#include "length/realised_response.h"
#include "length/window_target_bands.h"
#include "quantization/tap_quantizer.h"
#include "remez/fir_designer.h"
#include "spec/equiripple_designer.h"
#include "spec/filter_kind.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/sample_rate.h"
#include "spec/window_spec_to_designer.h"
#include "spec/window_targets.h"

namespace {

std::string Figure(double value) {
    char text[32];
    // Four significant digits: 15.6234 becomes "15.62" and 0.00060413 becomes "0.0006041".
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

std::string InUnit(double value, TargetUnit unit) {
    return Figure(value) + (unit == TargetUnit::kLinear ? "" : " dB");
}

// The target as typed, written as prose writes a figure: "60dB" as "60 dB".
std::string TargetProse(const TargetDeviation& target) {
    if (target.unit == TargetUnit::kLinear) {
        return target.text;
    }
    // Relies on the text of a decibel target ending in a unit of two characters.
    return target.text.substr(0, target.text.size() - 2) + " dB";
}

// "Band 2" as the middle of a sentence has it: "band 2".
std::string InSentence(std::string name) {
    if (!name.empty()) {
        // The cast matters because tolower is undefined for negative char values.
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    return name;
}

// How close a result is to its target, a miss above 1; a response that is not
// finite counts as the farthest miss.
double Closeness(const RequirementResult& result) {
    const double ratio = result.achieved / result.target.deviation;
    // Achieving 0.002 against 0.001 gives 2, a miss; 0.0005 gives 0.5. NaN becomes infinity
    // because it compares false with everything and would upset the search for the largest ratio.
    return std::isnan(ratio) ? INFINITY : ratio;
}

// The taps as the response has them: integer taps scaled back by 2^-bitWidth.
std::vector<double> RealTaps(std::span<const double> taps, int bitWidth) {
    // At 10 bits an integer tap of 512 is divided by 1024 and measured as 0.5.
    const double scale = TapQuantizer(bitWidth).TapScale();
    std::vector<double> values;
    values.reserve(taps.size());
    for (const double tap : taps) {
        values.push_back(tap / scale);
    }
    return values;
}

void Measure(std::vector<RequirementResult>& results, std::span<const double> taps,
             bool symmetric) {
    // Built once for all results, so the transform is not repeated for each band.
    const RealisedResponse response(taps, symmetric);
    for (RequirementResult& result : results) {
        result.achieved = 0.0;
        // A starting point for a result whose error is 0 everywhere. Each result must hold at
        // least one band.
        result.worstFrequency = result.bands.front().lower;
        for (const TargetBand& band : result.bands) {
            const BandError worst = response.WorstError(band.lower, band.upper, band.desire);
            // The first NaN sticks, so a later band with a finite error cannot hide it.
            if (!std::isnan(result.achieved) &&
                (std::isnan(worst.error) || worst.error > result.achieved)) {
                result.achieved = worst.error;
                result.worstFrequency = worst.frequency;
            }
        }
    }
}

// A window design's stop or pass requirement over its bands of `value` (0 stop, 1 pass).
RequirementResult WindowResult(const char* key, const char* name, TargetDeviation target,
                               const std::vector<TargetBand>& bands, double value) {
    RequirementResult result{key, name, std::move(target), {}};
    // The comparison is exact: a band of another value joins neither requirement. Bands sharing
    // the value are gathered into one result, which the worst of them decides.
    std::copy_if(bands.begin(), bands.end(), std::back_inserter(result.bands),
                 [value](const TargetBand& band) { return band.desire.value == value; });
    return result;
}

// The result a verdict names: the closest to its limit, or the worst miss.
size_t VerdictIndex(const std::vector<RequirementResult>& results) {
    // The largest ratio serves both cases: of 0.3 and 0.8 it picks 0.8, the tightest margin, and
    // of 0.3 and 2.5 the miss. Ties go to the earlier result. The list must not be empty, or the
    // index would point past its end.
    const auto named = std::max_element(results.begin(), results.end(),
                                        [](const RequirementResult& a, const RequirementResult& b) {
                                            return Closeness(a) < Closeness(b);
                                        });
    return static_cast<size_t>(named - results.begin());
}

}  // namespace

double RequirementResult::AchievedInUnit() const {
    return DeviationInUnit(achieved, target.unit);
}

double RequirementResult::TargetInUnit() const {
    return DeviationInUnit(target.deviation, target.unit);
}

double RequirementResult::Margin() const {
    const double difference = AchievedInUnit() - TargetInUnit();
    // Attenuation is better when larger, the other units when smaller, so the sign is turned to
    // make a positive margin good: 65 dB against 60 gives 5, and a linear 0.0008 against 0.001
    // gives 0.0002.
    return target.unit == TargetUnit::kAttenuationDb ? difference : -difference;
}

std::string RequirementResult::AchievedText() const {
    return InUnit(AchievedInUnit(), target.unit);
}

bool RequirementCheck::AllMet() const {
    // True for an empty list, so a caller must look at the error and the results first to tell
    // targets met from nothing checked.
    return std::all_of(results.begin(), results.end(),
                       [](const RequirementResult& result) { return result.Met(); });
}

const RequirementResult* RequirementCheck::Find(std::string_view key) const {
    const auto found =
        std::find_if(results.begin(), results.end(),
                     [key](const RequirementResult& result) { return result.key == key; });
    // The pointer leads into this check's own results and lasts only as long as they stay
    // unchanged.
    return found == results.end() ? nullptr : &*found;
}

std::string RequirementCheck::Verdict() const {
    if (results.empty()) {
        return "";
    }
    const RequirementResult& closest = results[VerdictIndex(results)];
    if (closest.Met()) {
        return "Meets all targets; smallest margin " +
               InUnit(closest.Margin(), closest.target.unit) + " (" + InSentence(closest.name) +
               ")";
    }
    const std::string missed = closest.name + " misses " + TargetProse(closest.target);
    // Handled before any figure is written, since a margin taken from NaN would say nothing.
    if (std::isnan(closest.achieved)) {
        return missed + ": the response is not finite";
    }
    // A miss has a negative margin, so it is negated: -2.5 reads as "by 2.5". The frequency is
    // normalised; at a sample rate of 48000, 0.1 is given as 4800 Hz.
    return missed + " by " + InUnit(-closest.Margin(), closest.target.unit) + " at f = " +
           (sampleRate > 0.0 ? HertzText(closest.worstFrequency * sampleRate)
                             : Figure(closest.worstFrequency));
}

std::string RequirementCheck::VerdictBesideFloat(const RequirementCheck& floatDesign) const {
    std::string verdict = Verdict();
    // The two checks are matched by position, so they must come from the same targets; with
    // differing counts the plain verdict is returned.
    if (results.empty() || floatDesign.results.size() != results.size()) {
        return verdict;
    }
    // The index comes from this check, not from the float design, so both margins speak of the
    // same requirement even where the float design is tightest elsewhere.
    const RequirementResult& named = floatDesign.results[VerdictIndex(results)];
    return verdict + "; float design: margin " + InUnit(named.Margin(), named.target.unit);
}

RequirementCheck RequirementsOf(const RemezSpec& spec) {
    RequirementCheck check;
    check.sampleRate = spec.sampleRate;
    const std::array<BandShape, RemezSpec::kBandSlots> shapes = BandShapesOf(spec);
    // A target stays on the band it is typed for, measured against that band's
    // value as designed (a half-band highpass's are its table's swapped).
    const std::array<BandSpec, RemezSpec::kBandSlots> bands =
        BandsAsDesigned(KindOfText(spec.kind), spec.bands);
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        const std::string& text = spec.targets[static_cast<size_t>(slot)];
        if (text.empty()) {
            continue;
        }
        const std::string number = std::to_string(slot + 1);
        // With three bands in use, a target in the fourth slot is refused. The returned check is a
        // fresh one, so results gathered for earlier bands are dropped.
        if (slot >= spec.bandCount) {
            return {"band " + number + " has a target but only " + std::to_string(spec.bandCount) +
                        " bands are in use",
                    {}};
        }
        const BandSpec& band = bands[static_cast<size_t>(slot)];
        std::optional<TargetDeviation> target = ParseTargetDeviation(text, band.value, check.error);
        if (!target) {
            return {check.error, {}};
        }
        const TargetBand checked{
            slot + 1, band.lowerEdge, band.upperEdge,
            EquirippleBandDesire(spec.filterType + 1, band, shapes[static_cast<size_t>(slot)]),
            target->deviation};
        check.results.push_back({number, "Band " + number, std::move(*target), {checked}});
    }
    return check;
}

RequirementCheck RequirementsOf(const WindowSpec& spec) {
    RequirementCheck check;
    check.sampleRate = spec.sampleRate;
    // No targets is not an error: the check returns with neither message nor results.
    if (spec.targets.stop.empty() && spec.targets.pass.empty()) {
        return check;
    }
    const std::optional<WindowRequirements> requirements =
        WindowRequirementsOf(spec.targets, check.error);
    std::optional<WindowTargetValues> values;
    // The values are read only after the requirements are accepted, and both calls write their
    // reason to the same error text.
    if (!requirements || !(values = ReadWindowTargets(spec.targets, check.error))) {
        return check;
    }
    const std::vector<TargetBand> bands = WindowTargetBands(spec, *requirements);
    // Refused before any result is built, because Measure reads the first band of each.
    if (bands.empty()) {
        check.error = "the transition width " + spec.targets.transition + " leaves a band empty";
        return check;
    }
    // Without a pass target the stop deviation applies to the pass band too, with a text made from
    // the number as none was typed.
    const TargetDeviation pass = values->pass.value_or(
        TargetDeviation{values->stop->deviation, Figure(values->stop->deviation)});
    // Stop comes before pass each time, which keeps positions comparable between two checks of one
    // specification.
    check.results.push_back(WindowResult("stop", "Stop band", *values->stop, bands, 0.0));
    check.results.push_back(WindowResult("pass", "Pass band", pass, bands, 1.0));
    return check;
}

RequirementCheck CheckRequirements(const RemezSpec& spec, std::span<const double> taps,
                                   int bitWidth) {
    RequirementCheck check = RequirementsOf(spec);
    if (!check.results.empty()) {
        // Only the bandpass type is measured as symmetric; every other type is taken as
        // antisymmetric. The wrong choice would keep the empty part of the spectrum.
        Measure(check.results, RealTaps(taps, bitWidth), spec.filterType + 1 == kBandpass);
    }
    check.bitWidth = bitWidth;
    return check;
}

RequirementCheck CheckRequirements(const WindowSpec& spec, std::span<const double> taps,
                                   int bitWidth) {
    RequirementCheck check = RequirementsOf(spec);
    if (!check.results.empty()) {
        // Window designs are measured as symmetric whatever the specification says.
        Measure(check.results, RealTaps(taps, bitWidth), true);
    }
    // Recorded even when nothing was measured.
    check.bitWidth = bitWidth;
    return check;
}
