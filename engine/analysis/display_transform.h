#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "report/design_notifier.h"

// The transform through which the display, the plot files and the float
// twin's trace see a design of up to 512 taps: its values zero-padded to 2048
// points, so that bin k is the response at the normalised frequency k / 2048,
// and the 1024 bins from 0 up to just below half the sampling rate shown.
inline constexpr int kDisplayTransformPoints = 2048;
inline constexpr int kDisplayTransformOrder = 11;  // 2^11 = 2048
inline constexpr int kDisplayBins = kDisplayTransformPoints / 2;

// Longer designs are seen through a finer transform: at least this many
// points per tap, so that no ripple or notch of theirs falls between bins.
inline constexpr std::size_t kCoarseDisplayMaxLength = 512;
inline constexpr std::size_t kFineDisplayPointsPerTap = 16;
// The finest transform: 16 points per tap of the longest design, 65,536 taps.
// Still longer values are folded onto it (exact at its bins, only coarser).
inline constexpr std::size_t kFinestDisplayTransformPoints = 1u << 20;

// The points of the transform the display takes of `length` values:
// kDisplayTransformPoints up to kCoarseDisplayMaxLength, above that the
// smallest power of two of at least kFineDisplayPointsPerTap points per value,
// at most kFinestDisplayTransformPoints.
std::size_t DisplayTransformPoints(std::size_t length);

// The bins the display shows of the response of `length` values: half of
// DisplayTransformPoints(length), from 0 up to just below half the sampling
// rate (kDisplayBins up to kCoarseDisplayMaxLength).
int DisplayBinsOf(std::size_t length);

// What the display is handed of a design.
enum class SeriesKind {
    kResponse,  // the transform of the taps
    kSequence,  // the values themselves (a window), imaginary parts 0
};

struct ShownSeries {
    SeriesKind kind = SeriesKind::kResponse;
    // A response: the DisplayTransformPoints values of the transform; a
    // sequence: the values and a 0 after them (pointCount + 1 entries).
    std::vector<double> re;
    std::vector<double> im;
    // What the display shows: half the transform's points (kDisplayBins up to
    // 512 taps), or the sequence's length.
    int pointCount = 0;
    // A response whose transform tables could not be allocated (the notifier
    // heard why) holds the values themselves (folded as for the transform);
    // always true for a sequence.
    bool transformed = true;
};

// The response series of `values`: their transform of
// DisplayTransformPoints(values.size()) points (values beyond it folded onto
// it, see FoldedModulo), half of them shown. `notifier` hears why when the
// transform cannot be made.
ShownSeries ResponseSeries(std::span<const double> values, DesignNotifier& notifier);

// The sequence series of the first `length` of `values` (as many as there are,
// the rest 0), length >= 0.
ShownSeries SequenceSeries(std::span<const double> values, int length);
