#pragma once

#include <span>
#include <vector>

#include "remez/band_spec.h"
#include "remez/remez_validation.h"
#include "report/design_log.h"

// What the classic designer's report shows after the exchange lines.
struct ClassicReport {
    RemezParameters parameters;
    std::span<const BandSpec> bands;          // the ten slots as given to SetBand
    std::span<const double> impulseHalf;      // H(1..r + 1), 1-based, unquantized
    int coefficientCount = 0;                 // r
    double deviation = 0.0;                   // final deviation, >= 0
    std::vector<double> extremalFrequencies;  // the r + 1 of the final set, ascending
    int bitWidth = 0;                         // 0..32
    std::span<const double> taps;             // the N returned taps, quantized when bitWidth > 0
    // Designs whose bands miss by different amounts (least squares): each band's
    // largest deviation, bands 1..bandCount, in place of deviation / weight, and
    // each band's root-mean-square error for a last row; empty for the others.
    std::span<const double> bandDeviations;
    std::span<const double> bandRmsErrors;
};

// The classic report's parts, for the reports that share them.
// The four lines that open a failure section, from ";\r\n; ******** FAILURE"
// to the closing line of asterisks and its line end.
void WriteFailureBanner(DesignLog& log);
// The head: the title lines up to ";FILTER LENGTH = N".
void WriteReportHead(DesignLog& log, const RemezParameters& parameters);
// The impulse response half from report.impulseHalf, ending in a lone ";".
void WriteImpulseResponse(DesignLog& log, const ClassicReport& report);
// The band table in groups of four bands, each value written with "%11f   "
// except the DEVIATION row's, written with deviationFormat (a printf format
// taking one double), and the RMS ERROR row's (when report.bandRmsErrors
// holds values), written with "%13E   "; ends after the last row's values,
// without a line end.
void WriteBandTable(DesignLog& log, const ClassicReport& report, const char* deviationFormat);
inline constexpr const char* kClassicBandValueFormat = "%11f   ";

// Writes the classic report that follows the exchange's own lines: the head, the
// impulse response half, the band table in groups of four bands, the extremal
// frequencies five to a row, and the coefficient trailer.
void WriteClassicReport(DesignLog& log, const ClassicReport& report);
