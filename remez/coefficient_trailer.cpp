#include "remez/coefficient_trailer.h"

#include "remez/tap_quantizer.h"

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
        if (bitWidth != 0) {
            log.Printf("%lld\r\n", static_cast<long long>(QuantizedTapAsInteger(taps[i])));
        } else {
            log.Printf("%.14E\r\n", taps[i]);
        }
    }
}
