#pragma once

#include <cstddef>
#include <string>

#include "report/design_log.h"
#include "report/number_format.h"

// The end of every design log: an optional sum line, the separator line of 47
// "#", then one coefficient per line. Programs that convolve with the filter read
// the lines after the separator, so these literals are an interface.
struct TrailerLayout {
    const char* sumLine;    // printf format taking (int bitWidth, long long sum); null: none here
    const char* separator;  // literal written before the coefficient lines
};

inline constexpr TrailerLayout kClassicRemezTrailer{
    "\r\n;BITWIDTH = %d --> SUM OF FILTER TAPS = %lld\r\n;",
    "\r\n;\r\n;###############################################\r\n;\r\n"};

// The alternate equiripple report writes its sum line near the top (WriteTapSumLine).
inline constexpr TrailerLayout kAlternateRemezTrailer{
    nullptr, ";\r\n;\r\n;###############################################\r\n;\r\n"};

inline constexpr TrailerLayout kWindowTrailer{
    ";\r\n;BITWIDTH = %d --> SUM OF FILTER TAPS = %lld\r\n",
    ";\r\n;\r\n;###############################################\r\n;\r\n"};

inline constexpr const char* kAlternateRemezSumLine =
    ";BITWIDTH = %d --> SUM OF FILTER TAPS = %lld\r\n";

// Writes `format` with the bit width and the 64-bit sum of taps[0..count-1];
// nothing when bitWidth is 0.
void WriteTapSumLine(DesignLog& log, const char* format, int bitWidth, const double* taps,
                     int count);

// One tap as a coefficient line holds it, without the line end: "%lld" of the
// integer when bitWidth is not 0, else "%.14E". Written to out[0..], which holds
// kMaxFormattedNumber characters; returns the number written.
std::size_t FormatTrailerTap(int bitWidth, double tap, char* out);

// The same text as a string. Exported coefficients use it, so that they equal
// the log's.
std::string TrailerTapText(int bitWidth, double tap);

// Writes the layout's sum line (when it has one), its separator, and the count
// taps: "%lld" integers when bitWidth is not 0, else "%.14E".
void WriteCoefficientTrailer(DesignLog& log, const TrailerLayout& layout, int bitWidth,
                             const double* taps, int count);
