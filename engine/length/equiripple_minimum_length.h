#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "length/length_search.h"
#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"
#include "spec/equiripple_designer.h"
#include "spec/filter_kind.h"
#include "spec/remez_spec.h"

// The shortest filter whose realised response meets a deviation target in each
// band that has one, designed by the equiripple exchange or by least squares.
struct EquirippleLengthRequest {
    // type, band count and grid density as designed; `length` is used as the
    // estimate only when no transition between targeted bands gives one.
    RemezParameters parameters;
    std::array<BandSpec, 10> bands{};  // edges and values; weights are replaced
    // Largest deviation per band (linear; for a differentiator band of slope
    // 0.0001 or more, of the slope: |A(f) - slope f| / f, as the designer weighs
    // it). Bands without a target are don't-care: weight 0, not checked.
    std::array<std::optional<double>, 10> targets{};
    // The equiripple designer of every candidate: kClassic (lengths up to
    // kExchangeMaxLength) or kLong (up to kLongMaxLength); none: the classic
    // designer for candidates up to kExchangeMaxLength taps and the long one
    // above, up to kLongMaxLength. kAlternate is refused. Not used by least
    // squares.
    std::optional<EquirippleMethod> method = EquirippleMethod::kClassic;
    // How every candidate is designed: least squares takes lengths up to
    // kLongMaxLength.
    DesignMethod designMethod = DesignMethod::kEquiripple;
    // Each band's desired shape (flat unless set), handed to every candidate.
    std::array<BandShape, 10> shapes{};
    // What every candidate is designed as; a half-band or Nyquist kind's
    // designer fixes the method, and only the lengths it allows are tried.
    FilterKind kind;
};

// The longest length a search of `request` designs: kExchangeMaxLength when
// every candidate is the classic designer's, else (least squares too)
// kLongMaxLength.
int LongestSearchedLength(const EquirippleLengthRequest& request);

// The equiripple designer of a candidate of `length` taps in a search of
// `request` (for least squares: the one its `method` would choose, unused).
EquirippleMethod CandidateMethod(const EquirippleLengthRequest& request, int length);

struct EquirippleLengthResult {
    std::string error;  // not empty: the request cannot be searched (the reason)
    int estimate = 0;
    bool estimateFromFormula = false;  // Herrmann, Rabiner and Chan; else the request's length
    // The bands as designed: weight of band i = smallest target / target of i,
    // rounded to the 6 significant digits a .fir file keeps, so that the saved
    // specification designs exactly the verified filter; 0 without a target.
    std::array<BandSpec, 10> bands{};
    std::vector<TargetBand> targetBands;  // in band order
    int longest = kExchangeMaxLength;     // LongestSearchedLength of the request
    LengthSearchOutcome search;
};

// What a band asks of the response as the classic designer weighs its error:
// the slope, relative (|A(f) - slope f| / f), for a differentiator band of slope
// 0.0001 or more (see WeightFunction); the value otherwise, following `shape`
// over the band's edges (ShapedDesiredResponse; a differentiator takes none).
// type: RemezFilterType.
BandDesire EquirippleBandDesire(int type, const BandSpec& band, const BandShape& shape);

// Weights from targets as described in EquirippleLengthResult::bands.
std::array<double, 10> TargetWeights(const std::array<std::optional<double>, 10>& targets);

// The rounded-up Herrmann estimate over the transitions between consecutive
// targeted bands (the largest wins; for a Hilbert transformer also the rise
// through the response's zero at 0 to the first band); the request's length when there
// is no transition. Clamped to 3..LongestSearchedLength(request).
std::optional<int> EquirippleLengthEstimate(const EquirippleLengthRequest& request);

// Searches lengths 3..LongestSearchedLength(request) (see SearchShortestLength),
// each candidate designed by CandidateMethod. A request is refused (the
// result's `error`) with the alternate designer, without any target, with a
// target on a band out of range, when the specification with its new weights
// fails validation at the estimate, or when no length parity can meet the
// targets. A stop requested on `control` cancels the search between exchange
// passes (the outcome says `cancelled`); it hears the search's progress
// (SearchShortestLength) and, between those reports, the exchange passes of
// each candidate the long designer designs (kExchange, with the spread).
EquirippleLengthResult FindEquirippleMinimumLength(const EquirippleLengthRequest& request,
                                                   const DesignControl& control = {});

// The search request of a specification with its targets (RemezSpec::targets,
// read for each band's value), its method and its shapes; nothing, with the
// reason in `error`, when a target is no target for its band or a band in use
// has a shape that does not read (UnknownShapeError). A shape of a band not in
// use that does not read is left flat, as PassSpecToDesigner leaves it.
std::optional<EquirippleLengthRequest> EquirippleLengthRequestOf(const RemezSpec& spec,
                                                                 std::string& error);

// The message for a search in which no length met (not cancelled), naming the
// result's `longest`, e.g.
//   "No length up to 512 taps meets the targets: the closest, 512 taps, misses
//   them by 0.31 dB in band 2 (deviation 1.0362E-06 against 1.0000E-06)."
std::string NoEquirippleLengthMessage(const EquirippleLengthResult& result);
