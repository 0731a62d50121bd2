#pragma once

#include <optional>
#include <string>
#include <vector>

struct DisplayChannel;

// A limit on the magnitude over a frequency range, linear in frequency from its
// value at the lower edge to its value at the upper edge: constant for most
// bands, growing with f for a differentiator's slope.
struct MaskLimit {
    double atLowerEdge = 0.0;
    double atUpperEdge = 0.0;
};

// One targeted band of a design: its frequency range and the magnitudes it
// allows there (value - deviation to value + deviation).
struct MaskSegment {
    double lowerEdge = 0.0;  // normalised frequency, 0 <= lowerEdge <= upperEdge <= 0.5
    double upperEdge = 0.0;
    MaskLimit low;
    MaskLimit high;
};

// The requirements of a design as its magnitude plot shows them, and the
// verdict of the check behind them. An empty mask changes nothing in the picture.
struct PlotMask {
    std::vector<MaskSegment> segments;
    std::string verdict;  // one line under the panels, "" for none
};

// `limit` at normalised frequency f (in or near the segment's range).
double LimitAt(const MaskSegment& segment, const MaskLimit& limit, double f);

// A magnitude limit in the units of a channel: as it is on a linear axis; on a
// decibel axis (`decibels`) as DisplayDecibels gives it, and nothing for a limit
// of 0 or below, which no decibel value can show.
std::optional<double> LimitInChannelUnits(double limit, bool decibels);

// Which bins of `channel` break a limit of `mask`: bin i of the channel's n
// values lies at normalised frequency i / (2 n), as the n bins below half the
// sampling rate of a 2n-point transform do, and breaks a segment holding that
// frequency when its value lies above the high limit or below the low limit
// (both in the channel's units). A limit of 0 or below breaks nothing: no
// magnitude lies below it, and a relative slope's limits meet at 0 at f = 0,
// which its check leaves out. A value that is not a number breaks nothing.
// One flag per bin; all false unless the channel shows the magnitude.
std::vector<bool> BreachingBins(const PlotMask& mask, const DisplayChannel& channel);
