/*
 * Writes the tail of a design log from an array of taps: an optional sum line, a separator, then
 * one line per tap. FormatTrailerTap produces the text both for these lines and for
 * TrailerTapText, which keeps the two equal. A bit width of 0 selects floating-point text and
 * drops the sum line.
 */
#include "report/coefficient_trailer.h"

#include "quantization/tap_quantizer.h"

std::size_t FormatTrailerTap(int bitWidth, double tap, char* out) {
    if (bitWidth != 0) {
        const long long integer = QuantizedTapAsInteger(tap);
        return FormatNumber(integer, NumberLayout{'d'}, out);
    }
    return FormatNumber(tap, NumberLayout{'E', 14}, out);
}

std::string TrailerTapText(int bitWidth, double tap) {
    char text[kMaxFormattedNumber];
    // FormatTrailerTap fills the buffer before the constructor copies it; its result gives the
    // length, as no null ends the text.
    return std::string(text, FormatTrailerTap(bitWidth, tap, text));
}

void WriteTapSumLine(DesignLog& log, const char* format, int bitWidth, const double* taps,
                     int count) {
    if (bitWidth == 0) {
        return;
    }
    log.Printf(format, bitWidth, static_cast<long long>(QuantizedTapSum(taps, count)));
}

void WriteCoefficientTrailer(DesignLog& log, const TrailerLayout& layout, int bitWidth,
                             const double* taps, int count) {
    if (!log.Reads()) {
        return;  // formatting every tap is most of a short design's report
    }
    if (layout.sumLine != nullptr) {
        WriteTapSumLine(log, layout.sumLine, bitWidth, taps, count);
    }
    log.Write(layout.separator);
    // The two extra characters hold the line end after the longest number.
    char line[kMaxFormattedNumber + 2];
    for (int i = 0; i < count; ++i) {
        const std::size_t length = FormatTrailerTap(bitWidth, taps[i], line);
        line[length] = '\r';
        line[length + 1] = '\n';
        log.Write(std::string_view(line, length + 2));
    }
}
