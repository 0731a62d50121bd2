#pragma once

#include "remez/remez_report.h"
#include "report/design_log.h"

// What the least-squares designer's log shows.
struct LeastSquaresReport {
    // The failure section's figures, when the solve stopped at its iteration
    // limit short of its accuracy.
    bool failed = false;
    int iterations = 0;
    double deviation = 0.0;  // the largest band deviation
    // The head, impulse response and band table as the classic report's, with
    // table.bandDeviations and table.bandRmsErrors filled (extremalFrequencies
    // unused), and the returned taps for the trailer.
    ClassicReport table;
};

// Writes the failure section when there is one, the classic report's head with
// the method line after the length, the impulse response, the band table with
// each band's deviation in "%13E" and its RMS ERROR row, and the coefficient
// trailer.
void WriteLeastSquaresReport(DesignLog& log, const LeastSquaresReport& report);
