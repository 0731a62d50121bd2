/*
 * Writes the end of a design log: the sum of the taps if the layout has a line for it, a
 * separator, then one tap per line. Bit width 0 means floating-point text and no sum; other widths
 * mean integers.
 */
#include "remez/coefficient_trailer.h"

#include <cstdio>

#include "remez/tap_quantizer.h"

std::string TrailerTapText(int bitWidth, double tap) {
    // Ample for both forms: a 64-bit integer takes at most 20 characters.
    char text[40];
    if (bitWidth != 0) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(QuantizedTapAsInteger(tap)));
    } else {
        std::snprintf(text, sizeof text, "%.14E", tap);
    }
    return text;
}

void WriteTapSumLine(DesignLog& log, const char* format, int bitWidth, const double* taps, int count) {
    if (bitWidth == 0) {
        return;
    }
    log.Printf(format, bitWidth, static_cast<long long>(QuantizedTapSum(taps, count)));
}

void WriteCoefficientTrailer(DesignLog& log, const TrailerLayout& layout, int bitWidth,
                             const double* taps, int count) {
    if (layout.sumLine != nullptr) {
        WriteTapSumLine(log, layout.sumLine, bitWidth, taps, count);
    }
    log.Write(layout.separator);
    for (int i = 0; i < count; ++i) {
        log.Printf("%s\r\n", TrailerTapText(bitWidth, taps[i]).c_str());
    }
}
