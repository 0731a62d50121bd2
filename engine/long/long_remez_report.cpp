/*
 * Turns a finished design's figures into log text, with the design already made and nothing
 * computed here. The exchange's history comes first, then how it ran, then the filter itself
 * through the shared classic report writers, and last the taps. The order of the calls is the
 * order of the text in the log.
 */
#include "long/long_remez_report.h"

#include "report/coefficient_trailer.h"

namespace {

void WriteFailure(DesignLog& log, const LongReport& report) {
    WriteFailureBanner(log);
    log.Printf(";PASSES = %d\r\n", report.passCount);
    log.Printf(";DEVIATION = %13E\r\n", report.deviation);
    log.Printf(";Q = %13E\r\n", report.spread);
    log.Printf(";MEASURED ERROR = %13E\r\n", report.measuredError);
}

}  // namespace

void WriteLongReport(DesignLog& log, const LongReport& report) {
    for (const ExchangePass& pass : report.passes) {
        log.Printf(";PASS %5d  DEVIATION = %13E  Q = %13E\r\n", pass.pass, pass.deviation,
                   pass.spread);
    }
    log.Write(report.referenceScaled ? ";START: REFERENCE SCALING\r\n" : ";START: UNIFORM\r\n");
    log.Write(report.extendedPrecision ? ";PRECISION: LONG DOUBLE\r\n" : ";PRECISION: DOUBLE\r\n");
    if (report.centredLength > 0) {
        log.Printf(";LENGTH: OPTIMUM BELOW PRECISION, %d TAPS CENTRED\r\n", report.centredLength);
    }
    // A failed design still gets its full report: the failure section only goes in ahead of the
    // head and the taps.
    if (report.failed) {
        WriteFailure(log, report);
    }
    WriteReportHead(log, report.table.parameters);
    WriteImpulseResponse(log, report.table);
    WriteBandTable(log, report.table, kLongDeviationFormat);
    // The text ends in a lone ";" without a line end, so what the trailer writes first continues
    // that line.
    log.Printf("\r\n;\r\n;MEASURED ERROR = %13E ON %d POINTS\r\n;", report.measuredError,
               report.measuredPoints);
    WriteCoefficientTrailer(log, kClassicRemezTrailer, report.table.bitWidth,
                            report.table.taps.data(), static_cast<int>(report.table.taps.size()));
}
