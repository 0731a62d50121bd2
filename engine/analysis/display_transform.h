#pragma once

#include <span>
#include <vector>

#include "report/design_notifier.h"

// The transform through which the display, the plot files and the float
// twin's trace see a design: its values zero-padded to 2048 points, so that
// bin k is the response at the normalised frequency k / 2048, and the 1024
// bins from 0 up to just below half the sampling rate shown.
inline constexpr int kDisplayTransformPoints = 2048;
inline constexpr int kDisplayTransformOrder = 11;  // 2^11 = 2048
inline constexpr int kDisplayBins = kDisplayTransformPoints / 2;

// What the display is handed of a design.
enum class SeriesKind {
    kResponse,  // the transform of the taps
    kSequence,  // the values themselves (a window), imaginary parts 0
};

struct ShownSeries {
    SeriesKind kind = SeriesKind::kResponse;
    // A response: kDisplayTransformPoints values of the transform; a sequence:
    // the values and a 0 after them (pointCount + 1 entries).
    std::vector<double> re;
    std::vector<double> im;
    int pointCount = 0;  // what the display shows: kDisplayBins, or the sequence's length
    // A response whose transform tables could not be allocated (the notifier
    // heard why) holds the values themselves; always true for a sequence.
    bool transformed = true;
};

// The response series of `values` (the first kDisplayTransformPoints of them
// when there are more). `notifier` hears why when the transform cannot be made.
ShownSeries ResponseSeries(std::span<const double> values, DesignNotifier& notifier);

// The sequence series of the first `length` of `values` (as many as there are,
// the rest 0), length >= 0.
ShownSeries SequenceSeries(std::span<const double> values, int length);
