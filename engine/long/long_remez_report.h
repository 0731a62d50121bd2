#pragma once

#include <vector>

#include "long/long_exchange.h"
#include "remez/remez_report.h"
#include "report/design_log.h"

// What the long designer's log shows.
struct LongReport {
    std::vector<ExchangePass> passes;  // of the exchange that made the taps
    bool referenceScaled = false;      // its start: a scaled reference, else even
    bool extendedPrecision = false;    // it ran in long double
    // Where the optimum of the full length lies below the working precision:
    // the shorter length whose taps are centred in the full length's; 0 when
    // the taps are of the full length.
    int centredLength = 0;
    // The failure section's figures, when it did not converge or its taps miss
    // the deviation by more than 1 %.
    bool failed = false;
    int passCount = 0;
    double deviation = 0.0;
    double spread = 0.0;
    double measuredError = 0.0;
    int measuredPoints = 0;
    // The head, impulse response and band table as the classic report's
    // (extremalFrequencies unused), and the returned taps for the trailer.
    ClassicReport table;
};

// The DEVIATION row of the band table: the classic's "%11f   " with the
// conversion %13E, since small deviations of long filters would print as
// 0.000000 in "%11f".
inline constexpr const char* kLongDeviationFormat = "%13E   ";

// Writes one ";PASS" line per pass, the START and PRECISION lines, the LENGTH
// line of centred taps, the failure
// section when there is one, the classic report's head, impulse response and
// band table, the MEASURED ERROR line and the coefficient trailer.
void WriteLongReport(DesignLog& log, const LongReport& report);
