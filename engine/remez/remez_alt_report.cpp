/*
 * Prints the taps as text in a fixed order: header, tap sum, impulse response by mirror pairs,
 * then the coefficient trailer. Symmetry follows from the type alone and decides the sign of each
 * mirror and how an odd length's centre is printed.
 */
#include "remez/remez_alt_report.h"

#include "remez/fir_designer.h"
#include "report/coefficient_trailer.h"

namespace {

const char* TypeLine(int type) {
    switch (type) {
        case kBandpass:
            return ";FILTER TYPE: BANDPASS FILTER\r\n";
        case kDifferentiator:
            return ";FILTER TYPE: DIFFERENTIATOR\r\n";
        default:
            return ";FILTER TYPE: HILBERT TRANSFORMATOR\r\n";
    }
}

}  // namespace

void WriteRemezAltReport(DesignLog& log, int type, int length, int bitWidth, const double* taps) {
    const bool symmetric = type == kBandpass;
    const bool odd = length % 2 == 1;
    log.Write(";FINITE IMPULSE RESPONSE (FIR)\r\n");
    log.Write(";LINEAR PHASE DIGITAL FILTER DESIGN\r\n");
    log.Write(TypeLine(type));
    log.Printf(";FILTER LENGTH = %d\r\n", length);
    WriteTapSumLine(log, kAlternateRemezSumLine, bitWidth, taps, length);
    log.Write(";\r\n;\r\n;******* IMPULSE RESPONSE *******\r\n;\r\n");

    // One line per mirror pair; for an odd length the symmetric centre tap is its
    // own mirror and the antisymmetric centre tap is 0.
    const int lines = length / 2 + (odd && symmetric ? 1 : 0);
    // With length 5, a symmetric response gets 2 + 1 = 3 lines, the last pairing H(3) with itself;
    // an antisymmetric one gets 2.
    for (int j = 1; j <= lines; ++j) {
        log.Printf(";H(%3d) = %13E", j, taps[j - 1]);
        log.Printf(symmetric ? " = H(%3d)\r\n" : " = -H(%3d)\r\n", length - j + 1);
    }
    // Here lines + 1 is the centre, 3 for length 5, printed as a literal 0 without reading taps.
    if (odd && !symmetric) {
        log.Printf(";H(%3d) = %13E = -H(%3d)\r\n", lines + 1, 0.0, lines + 1);
    }
    WriteCoefficientTrailer(log, kAlternateRemezTrailer, bitWidth, taps, length);
}
