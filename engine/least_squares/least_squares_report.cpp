/*
 * Prints one least-squares design's log by handing the same table to the shared section writers in
 * the order they appear in the text, with the banner, iteration count and deviation ahead of the
 * head only for a failed solve.
 */
#include "least_squares/least_squares_report.h"

#include "long/long_remez_report.h"
#include "report/coefficient_trailer.h"

void WriteLeastSquaresReport(DesignLog& log, const LeastSquaresReport& report) {
    if (report.failed) {
        WriteFailureBanner(log);
        log.Printf(";ITERATIONS = %d\r\n", report.iterations);
        log.Printf(";DEVIATION = %13E\r\n", report.deviation);
    }
    WriteReportHead(log, report.table.parameters);
    log.Write(";DESIGN METHOD: LEAST SQUARES\r\n");
    WriteImpulseResponse(log, report.table);
    WriteBandTable(log, report.table, kLongDeviationFormat);
    log.Write("\r\n;");
    WriteCoefficientTrailer(log, kClassicRemezTrailer, report.table.bitWidth,
                            report.table.taps.data(), static_cast<int>(report.table.taps.size()));
}
