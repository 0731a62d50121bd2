/*
 * Finds the fewest taps with which a Kaiser-window design keeps within the deviation that the
 * requested attenuation allows. The request is checked first, then turned into ideal bands
 * narrowed by the transition width, and Kaiser's formula gives the starting length. The search
 * calls back for each length it wants, and each call designs a filter with the same attenuation
 * and measures it against those bands. No stop token is passed on, so a search that has begun runs
 * to its answer.
 */
#include "length/kaiser_minimum_length.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "length/length_estimate.h"
#include "report/design_log.h"
#include "window/window_designer.h"
#include "window/window_types.h"

namespace {

constexpr int kShortest = 3;
constexpr int kLongest = 512;

// The checked bands: the ideal bands of the filter type, each narrowed by half the
// transition width at every edge facing another band. Empty when a band vanishes.
std::vector<TargetBand> CheckedBands(const KaiserLengthRequest& request, double deviation) {
    // The filter type settles only the ideal edges and the lowest band's value; the loop below
    // derives every band from these two.
    const auto type = static_cast<WindowFilterType>(request.filterType);
    std::vector<double> edges;  // the ideal edges inside (0, 0.5)
    double firstValue = 0.0;    // desired value of the lowest band
    switch (type) {
        case WindowFilterType::kLowpass:
            edges = {request.cutOffFrequency};
            firstValue = 1.0;
            break;
        case WindowFilterType::kHighpass:
            edges = {request.cutOffFrequency};
            break;
        case WindowFilterType::kBandpass:
            edges = {request.lowFrequency, request.highFrequency};
            break;
        case WindowFilterType::kBandstop:
            edges = {request.lowFrequency, request.highFrequency};
            firstValue = 1.0;
            break;
    }
    // Each ideal edge lies in the middle of its transition. A bandpass with edges 0.1 and 0.2 and
    // width 0.04 is checked on 0 to 0.08 (value 0), 0.12 to 0.18 (value 1) and 0.22 to 0.5 (value
    // 0).
    const double half = request.transitionWidth / 2.0;
    std::vector<TargetBand> bands;
    double lower = 0.0;
    double value = firstValue;
    for (size_t i = 0; i <= edges.size(); ++i) {
        const double upper = i < edges.size() ? edges[i] - half : 0.5;
        // Edges 0.1 and 0.12 with width 0.04 would put the middle band at 0.12 to 0.10, so the
        // list is given up as a whole. The negated test also catches a NaN edge.
        if (!(lower < upper)) {
            return {};
        }
        bands.push_back({static_cast<int>(i) + 1, lower, upper, BandDesire{value, false}, deviation});
        if (i < edges.size()) {
            lower = edges[i] + half;
        }
        // Neighbouring bands alternate between pass and stop, so the desired value flips between 1
        // and 0.
        value = 1.0 - value;
    }
    return bands;
}

// Makes one trial with a fresh designer. Only the length differs between trials, while the Kaiser
// attenuation stays as requested.
LengthTrial DesignAndMeasure(const KaiserLengthRequest& request,
                             const std::vector<TargetBand>& bands, int length) {
    CWindowDesigner designer;
    designer.SetParameters(request.filterType, length, static_cast<int>(WindowType::kKaiser),
                           request.cutOffFrequency, request.lowFrequency, request.highFrequency,
                           0.0, 0.0, 0.0, request.attenuationDb);
    if (!designer.Validate(false)) {
        return LengthTrial::Refused(length);
    }
    std::ostringstream logText;
    DesignLog log(logText);
    const double* taps = designer.Design(log, 0);
    // The window method has no iteration: every design is final.
    return MeasureTrial(std::span<const double>(taps, static_cast<size_t>(length)), true, true,
                        bands);
}

}  // namespace

KaiserLengthResult FindKaiserMinimumLength(const KaiserLengthRequest& request) {
    KaiserLengthResult result;
    // The negated comparison refuses NaN too, for which every comparison is false. Infinity passes
    // it, hence the separate finiteness test.
    if (!(request.attenuationDb > 0.0) || !std::isfinite(request.attenuationDb)) {
        result.error = "the attenuation must be above 0 dB";
        return result;
    }
    if (!(request.transitionWidth > 0.0) || !(request.transitionWidth < 0.5)) {
        result.error = "the transition width must be between 0 and 0.5";
        return result;
    }
    CWindowDesigner check;
    // Validates the edges and attenuation at the shortest length, so that a bad specification is
    // reported with the designer's text and does not turn into a row of refused trials.
    check.SetParameters(request.filterType, kShortest, static_cast<int>(WindowType::kKaiser),
                        request.cutOffFrequency, request.lowFrequency, request.highFrequency, 0.0,
                        0.0, 0.0, request.attenuationDb);
    if (!check.Validate(true)) {
        result.error = check.GetErrorText();
        return result;
    }
    // The attenuation becomes a linear deviation shared by passbands and stopbands: 60 dB gives
    // 0.001.
    result.targetBands = CheckedBands(request, std::pow(10.0, -request.attenuationDb / 20.0));
    if (result.targetBands.empty()) {
        result.error = "the transition width leaves a band empty";
        return result;
    }
    const double estimate = KaiserLength(request.attenuationDb, request.transitionWidth);
    // 60 dB and a width of 0.05 give 73.51, so the search starts at 74. Below 7.95 dB the formula
    // can go negative, and the clamp lifts it to 3. The upper limit of 511 is the longest odd
    // length, which lowpass and highpass need.
    result.estimate = std::clamp(static_cast<int>(std::ceil(estimate)), kShortest, kLongest - 1);
    // Reported to the caller only; the designs are given the attenuation, not this value.
    result.estimateBeta = KaiserEstimateBeta(request.attenuationDb);

    const auto type = static_cast<WindowFilterType>(request.filterType);
    const bool oddOnly = type == WindowFilterType::kLowpass || type == WindowFilterType::kHighpass;
    LengthRange range{kShortest, kLongest, AllowedParities(true, result.targetBands)};
    // The designer would lengthen an even lowpass or highpass by one tap, and the trial would then
    // measure fewer taps than the filter has.
    if (oddOnly) {
        range.parities = {1};
    }
    result.search = SearchShortestLength(result.estimate, range, [&](int length) {
        return DesignAndMeasure(request, result.targetBands, length);
    });
    return result;
}
