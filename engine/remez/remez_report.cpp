/*
 * Writes the classic text report as a run of pieces whose line ends interlock: several parts stop
 * in mid-line and the next one supplies the break. WriteClassicReport fixes the order of head,
 * impulse response, band table, extremals and trailer, while the non-local parts can also be
 * called separately by other reports. All values come from the ClassicReport passed in, and
 * nothing is kept between calls.
 */
#include "remez/remez_report.h"

#include <algorithm>
#include <cmath>

#include "remez/fir_designer.h"
#include "report/coefficient_trailer.h"

void WriteFailureBanner(DesignLog& log) {
    log.Write(";\r\n; ******** FAILURE TO CONVERGE *********\r\n");
    log.Write("; *  THE FILTER DESIGN MAY BE CORRECT  *\r\n");
    log.Write("; * BUT SHOULD BE VERIFIED WITH AN FFT *\r\n");
    log.Write("; **************************************\r\n");
}

void WriteReportHead(DesignLog& log, const RemezParameters& parameters) {
    log.Write(";\r\r\n;\r\r\n");
    log.Write(";FINITE IMPULSE RESPONSE (FIR)\r\n");
    log.Write(";LINEAR PHASE DIGITAL FILTER DESIGN\r\n");
    switch (parameters.type) {
        case kBandpass:
            log.Write(";FILTER TYPE: BANDPASS FILTER\r\n");
            break;
        case kDifferentiator:
            log.Write(";FILTER TYPE: DIFFERENTIATOR\r\n");
            break;
        case kHilbertTransformer:
            log.Write(";FILTER TYPE: HILBERT TRANSFORMATOR\r\n");
            break;
    }
    log.Printf(";FILTER LENGTH = %d\r\n", parameters.length);
}

// H(j), j = 1..r, each with the index of its mirror tap; the zero centre tap of an
// odd antisymmetric filter last.
void WriteImpulseResponse(DesignLog& log, const ClassicReport& report) {
    const int n = report.parameters.length;
    const bool antisymmetric = report.parameters.type != kBandpass;
    log.Write(";\r\n;\r\n;******* IMPULSE RESPONSE *******\r\n;\r\n");
    // For a symmetric filter of length 5, r is 3 and the last line pairs H(3) with itself, the
    // centre tap being its own mirror.
    for (int j = 1; j <= report.coefficientCount; ++j) {
        log.Printf(";H(%3d) = %13E", j, report.impulseHalf[static_cast<size_t>(j)]);
        log.Printf(antisymmetric ? " = -H(%3d)\r\n" : " = H(%3d)\r\n", n - j + 1);
    }
    // With length 5, r is 2 and the loop stops at H(2), so the centre H(3) is added here as a
    // literal zero instead of being read from impulseHalf.
    if (antisymmetric && n % 2 == 1) {
        const int centre = report.coefficientCount + 1;
        log.Printf(";H(%3d) = %13E = -H(%3d)\r\n", centre, 0.0, centre);
    }
    // No line end here: the band table opens with one.
    log.Write(";");
}

void WriteBandTable(DesignLog& log, const ClassicReport& report, const char* deviationFormat) {
    const RemezParameters& p = report.parameters;
    // Headings carry the leading line break, so each row closes the one before it and the last row
    // stays open.
    const auto formattedRow = [&](const char* heading, const char* format, int first, int last,
                                  auto field) {
        log.Write(heading);
        for (int b = first; b <= last; ++b) {
            log.Printf(format, field(report.bands[static_cast<size_t>(b - 1)]));
        }
    };
    const auto row = [&](const char* heading, int first, int last, auto field) {
        formattedRow(heading, kClassicBandValueFormat, first, last, field);
    };
    // Recovers the slot from the element's address, so the argument must be a reference into
    // report.bands. A lambda taking BandSpec by value would break the subtraction.
    const auto slotOf = [&](const BandSpec& b) {
        return static_cast<size_t>(&b - report.bands.data());
    };
    // The exchange equalises the weighted error, so a band's own ripple is the common deviation
    // over its weight: 0.01 at weight 10 is 0.001. Measured per-band deviations, when given,
    // replace this.
    const auto deviationOf = [&](const BandSpec& b) {
        return report.bandDeviations.empty() ? report.deviation / b.weight
                                             : report.bandDeviations[slotOf(b)];
    };
    // Six bands print as 1 to 4, then 5 and 6, each group with its own headings.
    for (int first = 1; first <= p.bandCount; first += 4) {
        const int last = std::min(first + 3, p.bandCount);
        log.Write("\r\n;\r\n;                      ");
        for (int b = first; b <= last; ++b) {
            log.Printf("BAND %d        ", b);
        }
        row("\r\n;LOWER BAND EDGE    ", first, last, [](const BandSpec& b) { return b.lowerEdge; });
        row("\r\n;UPPER BAND EDGE    ", first, last, [](const BandSpec& b) { return b.upperEdge; });
        row(p.type == kDifferentiator ? "\r\n;DESIRED SLOPE      " : "\r\n;DESIRED VALUE      ",
            first, last, [](const BandSpec& b) { return b.value; });
        row("\r\n;WEIGHTING          ", first, last, [](const BandSpec& b) { return b.weight; });
        formattedRow("\r\n;DEVIATION          ", deviationFormat, first, last, deviationOf);
        if (p.type == kBandpass) {
            // The level at the upper edge of the ripple, not the ripple alone: value 0 with
            // deviation 0.001 gives -60 dB, value 1 with deviation 0.01 about 0.086 dB.
            row("\r\n;DEVIATION IN DB    ", first, last,
                [&](const BandSpec& b) { return 20.0 * std::log10(deviationOf(b) + b.value); });
        }
        if (!report.bandRmsErrors.empty()) {
            formattedRow("\r\n;RMS ERROR          ", "%13E   ", first, last,
                         [&](const BandSpec& b) { return report.bandRmsErrors[slotOf(b)]; });
        }
    }
}

namespace {

void WriteExtremals(DesignLog& log, const std::vector<double>& frequencies) {
    log.Write("\r\n;\r\n;EXTREMAL FREQUENCIES--MAXIMA OF THE ERROR CURVE\r\n;\r\n;");
    // Twelve frequencies make rows of 5, 5 and 2. Each row ends by opening the next comment line,
    // so a lone ";" is left for whatever is written next.
    for (size_t first = 0; first < frequencies.size(); first += 5) {
        const size_t last = std::min(first + 5, frequencies.size());
        for (size_t i = first; i < last; ++i) {
            log.Printf("\t%-10G", frequencies[i]);
        }
        log.Write("\r\n;");
    }
}

}  // namespace

void WriteClassicReport(DesignLog& log, const ClassicReport& report) {
    WriteReportHead(log, report.parameters);
    WriteImpulseResponse(log, report);
    WriteBandTable(log, report, kClassicBandValueFormat);
    WriteExtremals(log, report.extremalFrequencies);
    // The trailer gets the returned taps, which may be quantized, whereas the impulse response
    // above shows the unquantized half.
    WriteCoefficientTrailer(log, kClassicRemezTrailer, report.bitWidth, report.taps.data(),
                            static_cast<int>(report.taps.size()));
}
