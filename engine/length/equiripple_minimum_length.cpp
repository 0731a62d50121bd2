/*
 * Turns deviation targets per band into a search for the shortest filter that meets them.
 * FindEquirippleMinimumLength checks the request, replaces the band weights by ones derived from
 * the targets, picks a starting length and hands SearchShortestLength a function that designs and
 * measures one length. The prevalidation and each trial build their designer in the same way from
 * the bands stored in the result, so the weights must be in place before either runs. A
 * specification is converted to a request beforehand, and a failed search is put into words
 * afterwards.
 */
#include "length/equiripple_minimum_length.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "length/length_estimate.h"
#include "remez/fir_designer.h"
#include "report/design_log.h"
#include "report/discarding_log.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/spec_file_lines.h"
#include "spec/target_deviation.h"

namespace {

// Serves both as the lower clamp of the estimate and as the lower end of the searched range, so
// the search starts inside its range.
constexpr int kShortest = 3;

// The candidate designer of `request` for `length` taps with `bands`, its
// specification passed. The classic and the long designer notify nobody.
std::unique_ptr<CFirDesigner> CandidateDesigner(const EquirippleLengthRequest& request,
                                                const std::array<BandSpec, 10>& bands, int length,
                                                DesignNotifier& notifier) {
    std::unique_ptr<CFirDesigner> designer = MakeFirDesigner(
        request.designMethod, request.kind, CandidateMethod(request, length), notifier);
    const RemezParameters& parameters = request.parameters;
    SetSpecification(
        *designer, {parameters.type, length, parameters.bandCount, parameters.gridDensity}, bands);
    // Slots count from 0 but SetBandShape numbers bands from 1. The loop covers all slots, in use
    // or not, and passes on only shapes that are not flat.
    for (size_t slot = 0; slot < request.shapes.size(); ++slot) {
        if (!request.shapes[slot].IsFlat()) {
            designer->SetBandShape(static_cast<int>(slot) + 1, request.shapes[slot]);
        }
    }
    return designer;
}

// What steers a candidate's design: the search's stop and, for the long
// designer, whose candidates take seconds, the search's progress callback,
// which hears each exchange pass (kExchange); the classic's passes are too
// quick to be worth telling.
DesignControl CandidateControl(EquirippleMethod method, const DesignControl& control) {
    if (method != EquirippleMethod::kLong) {
        return DesignControl(control.StopToken());
    }
    // The callback holds `control` by reference, so the returned object must not outlive it.
    // DesignAndMeasure keeps to this by using it for one design only.
    return DesignControl(control.StopToken(), [&control](const DesignProgress& progress) {
        control.Report(progress.stage, progress.done, progress.total, progress.spread);
    });
}

// The trial of `length`; nothing when a stop cut the design short.
std::optional<LengthTrial> DesignAndMeasure(const EquirippleLengthRequest& request,
                                            const std::array<BandSpec, 10>& bands,
                                            const std::vector<TargetBand>& targetBands, int length,
                                            const DesignControl& control) {
    SilentNotifier silent;
    const std::unique_ptr<CFirDesigner> designer =
        CandidateDesigner(request, bands, length, silent);
    // For least squares CandidateMethod names a designer that is not used, so the choice is not
    // made by it: such a candidate gets the stop token and no progress callback.
    designer->SetControl(request.designMethod == DesignMethod::kEquiripple
                             ? CandidateControl(CandidateMethod(request, length), control)
                             : DesignControl(control.StopToken()));
    // A refused length still yields a trial, so the search goes on to other lengths. Returning
    // nothing here would end the whole search as cancelled.
    if (designer->Validate(0) == 0) {
        return LengthTrial::Refused(length);
    }
    DiscardingLog log;
    const double* taps = designer->Design(log, 0);
    // Tested before measuring, because the taps of an interrupted design say nothing about whether
    // this length can meet the targets.
    if (designer->Stopped()) {
        return std::nullopt;
    }
    return MeasureTrial(std::span<const double>(taps, static_cast<size_t>(length)),
                        request.parameters.type == kBandpass,
                        !designer->ConvergenceFailure().has_value(), targetBands);
}

}  // namespace

int LongestSearchedLength(const EquirippleLengthRequest& request) {
    // An unset `method` compares unequal to kClassic, so the automatic choice gets the long limit.
    const bool classicOnly = request.designMethod == DesignMethod::kEquiripple &&
                             request.method == EquirippleMethod::kClassic;
    return classicOnly ? kExchangeMaxLength : kLongMaxLength;
}

EquirippleMethod CandidateMethod(const EquirippleLengthRequest& request, int length) {
    // Asked anew for each length, so a search without a fixed method can use both designers, one
    // on each side of the automatic limit.
    return request.method.value_or(AutomaticEquirippleMethod(length));
}

BandDesire EquirippleBandDesire(int type, const BandSpec& band, const BandShape& shape) {
    // The designer's threshold, a single-precision 0.0001 compared in double.
    constexpr double kSlopeThreshold = 0.0001f;
    // The float threshold is about 0.000099999997 as a double, so a slope of exactly 0.0001 passes
    // and is judged relatively.
    if (type == kDifferentiator) {
        return {band.value, band.value >= kSlopeThreshold};
    }
    return {band.value, false, shape, band.lowerEdge, band.upperEdge};
}

// The band with the smallest target gets weight 1 and looser ones proportionally less: targets
// 0.01 and 0.001 give weights 0.1 and 1. Without any target `smallest` stays infinite, but it is
// never divided, and all weights are 0.
std::array<double, 10> TargetWeights(const std::array<std::optional<double>, 10>& targets) {
    double smallest = INFINITY;
    for (const std::optional<double>& target : targets) {
        if (target) {
            smallest = std::min(smallest, *target);
        }
    }
    std::array<double, 10> weights{};
    for (size_t i = 0; i < targets.size(); ++i) {
        weights[i] = targets[i] ? AsStoredInSpecFile(smallest / *targets[i]) : 0.0;
    }
    return weights;
}

std::optional<int> EquirippleLengthEstimate(const EquirippleLengthRequest& request) {
    std::optional<double> longest;
    const auto consider = [&](double d1, double d2, double df) {
        if (df > 0.0) {
            longest = std::max(longest.value_or(0.0), HerrmannLength(d1, d2, df));
        }
    };
    // The last band with a target. Bands without one are skipped and do not update it, so a
    // transition spans them: targeted bands ending at 0.1 and starting at 0.3 give a width of 0.2,
    // whatever lies between.
    std::optional<size_t> previous;
    for (size_t i = 0; i < static_cast<size_t>(request.parameters.bandCount); ++i) {
        if (!request.targets[i]) {
            continue;
        }
        if (previous) {
            consider(*request.targets[*previous], *request.targets[i],
                     request.bands[i].lowerEdge - request.bands[*previous].upperEdge);
        } else if (request.parameters.type == kHilbertTransformer) {
            // Seen as an odd function of frequency, the response rises from -1 at
            // minus the lower edge to 1 at the lower edge: a transition of twice
            // the edge and twice a lowpass's height, so half the deviation.
            const double deviation = *request.targets[i] / 2.0;
            // A lower edge of 0.05 with target 0.01 counts as deviations of 0.005 over a width of
            // 0.1. An edge at 0 gives no width and is ignored by `consider`.
            consider(deviation, deviation, 2.0 * request.bands[i].lowerEdge);
        }
        previous = i;
    }
    if (!longest || !std::isfinite(*longest)) {
        return std::nullopt;
    }
    // Clamped as a double: an estimate for a tiny target may exceed any int.
    const double longestLength = LongestSearchedLength(request);
    return static_cast<int>(std::clamp(std::ceil(*longest), double{kShortest}, longestLength));
}

EquirippleLengthResult FindEquirippleMinimumLength(const EquirippleLengthRequest& request,
                                                   const DesignControl& control) {
    EquirippleLengthResult result;
    const RemezParameters& parameters = request.parameters;
    result.longest = LongestSearchedLength(request);
    if (request.designMethod == DesignMethod::kEquiripple &&
        request.method == EquirippleMethod::kAlternate) {
        result.error =
            "the shortest length is searched with the classic or the long designer, not the "
            "alternate one";
        return result;
    }
    const bool anyTarget =
        std::any_of(request.targets.begin(), request.targets.end(),
                    [](const std::optional<double>& t) { return t.has_value(); });
    if (!anyTarget) {
        result.error = "no band has a target";
        return result;
    }
    const std::array<double, 10> weights = TargetWeights(request.targets);
    result.bands = request.bands;
    // Runs over all slots, not just those in use, so that a target beyond the band count is
    // reported instead of silently dropped.
    for (size_t i = 0; i < result.bands.size(); ++i) {
        const bool inUse = static_cast<int>(i) < parameters.bandCount;
        if (request.targets[i] && !inUse) {
            result.error = "band " + std::to_string(i + 1) + " has a target but only " +
                           std::to_string(parameters.bandCount) + " bands are in use";
            return result;
        }
        result.bands[i].weight = weights[i];
        if (request.targets[i]) {
            // Shaped as the request's candidates are designed.
            const BandSpec& band = result.bands[i];
            result.targetBands.push_back(
                {static_cast<int>(i) + 1, band.lowerEdge, band.upperEdge,
                 EquirippleBandDesire(parameters.type, band, request.shapes[i]),
                 *request.targets[i]});
        }
    }
    const std::optional<int> estimate = EquirippleLengthEstimate(request);
    result.estimateFromFormula = estimate.has_value();
    // The request's own length may lie outside the searched range, hence the clamp.
    result.estimate = estimate.value_or(std::clamp(parameters.length, kShortest, result.longest));

    SilentNotifier silent;
    const std::unique_ptr<CFirDesigner> check =
        CandidateDesigner(request, result.bands, result.estimate, silent);
    // Validating once up front reports a faulty specification with the designer's own text;
    // otherwise it would show up only as refused trials. Passing here does not vouch for other
    // lengths, which DesignAndMeasure validates one by one.
    if (check->Validate(1) == 0) {
        result.error = check->GetErrorText();
        return result;
    }
    // The parities depend on the target bands, so this has to follow the loop that collects them.
    LengthRange range{kShortest, result.longest,
                      AllowedParities(parameters.type == kBandpass, result.targetBands)};
    if (range.parities.empty()) {
        result.error =
            "no length can meet the targets: this filter type's response is 0 at frequency 0 "
            "or 0.5 inside a band that does not accept 0 there";
        return result;
    }
    // The trial function reads the bands and target bands of `result` by reference, so they must
    // stay unchanged until the search returns.
    result.search = SearchShortestLength(
        result.estimate, range,
        [&](int length) {
            return DesignAndMeasure(request, result.bands, result.targetBands, length, control);
        },
        control);
    return result;
}

std::optional<EquirippleLengthRequest> EquirippleLengthRequestOf(const RemezSpec& spec,
                                                                 std::string& error) {
    // `method` and `kind` are not filled in here and keep their defaults, so a caller that wants
    // other than the classic designer sets `method` afterwards.
    EquirippleLengthRequest request;
    // The specification's filter type codes are one lower than those in RemezParameters.
    request.parameters = {spec.filterType + 1, spec.filterLength, spec.bandCount, spec.gridDensity};
    request.bands = spec.bands;
    request.designMethod = spec.method;
    if (std::string unknown = UnknownShapeError(spec); !unknown.empty()) {
        error = std::move(unknown);
        return std::nullopt;
    }
    request.shapes = BandShapesOf(spec);
    for (size_t slot = 0; slot < spec.targets.size(); ++slot) {
        // An empty text leaves the target unset, which makes the band don't-care with weight 0.
        if (spec.targets[slot].empty()) {
            continue;
        }
        const std::optional<TargetDeviation> target =
            ParseTargetDeviation(spec.targets[slot], spec.bands[slot].value, error);
        if (!target) {
            return std::nullopt;
        }
        request.targets[slot] = target->deviation;
    }
    return request;
}

// Meant for a search that ran without finding a length: the text is built from the closest trial,
// whose deviations are matched by index with `targetBands`.
std::string NoEquirippleLengthMessage(const EquirippleLengthResult& result) {
    return "No length up to " + std::to_string(result.longest) + " taps meets the targets: " +
           ClosestMissText(
               result.search, result.targetBands,
               [](const TargetBand& band) { return "band " + std::to_string(band.band); }) +
           ".";
}
