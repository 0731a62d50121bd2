/*
 * Writes a finished design's picture as SVG and its frequency response as CSV. Both take their
 * curves from PlotData, which is filled, given display settings and then computed, in that order,
 * before anything is read or painted. The picture may also show a reference design, which is
 * designed here on demand. Both files go through one writer that replaces the target only when
 * complete, and a failure of one does not stop the other.
 */
#include "response_output.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/float_trace.h"
#include "analysis/tap_spectrum.h"
#include "files/replacing_file.h"
#include "plot/plot_data.h"
#include "plot/plot_painter.h"
#include "plot/svg_canvas.h"
#include "plot/view_painter.h"
#include "reference_design.h"
#include "report/discarding_log.h"

namespace {

// The display with its settings as the display dialog first opens it: for a
// response at a sampling rate (Hz, 0 for none) the axis ends at half the rate.
void OpenDisplay(PlotData& data, const ShownSeries& series, bool windowValues, double sampleRate) {
    // Data and settings must both be in place before ComputeDisplay. The x axis runs over indices,
    // so 512 points end at 511. Window values have no frequency axis, which is why their sampling
    // rate is passed as 0.
    data.SetData(series.re.data(), series.im.data(), series.pointCount);
    data.SetDisplaySettings(WithSampleRate(
        {.globalMode = windowValues ? GlobalMode::kUndefined : GlobalMode::kFrequencyDomain,
         .display1 = DisplayKind::kAbsolute,
         .display2 = windowValues ? DisplayKind::kNone : DisplayKind::kPhase,
         .y1Scale = windowValues ? AxisScale::kLinear : AxisScale::kLogarithmic,
         .xMax = series.pointCount - 1},
        windowValues ? 0.0 : sampleRate));
    data.ComputeDisplay();
}

// The file at `path` as `write` writes it to a stream, in place once complete.
template <typename Writer>
bool WriteFile(const std::string& path, const Writer& write, const char* what, std::ostream& err) {
    ReplacingFile file(path);
    if (file.Open()) {
        write(file.Stream());
        // Opening and committing can each fail; both fall through to the one message below, and
        // the file counts as written only after the commit.
        if (file.Commit()) {
            return true;
        }
    }
    err << "Could not write the " << what << " to " << path << '\n';
    return false;
}

// The picture of options.view; `current` holds the taps (none with --window-values).
std::string PlotSvg(const ShownSeries& series, const CliOptions& options, const PlotMask& mask,
                    const std::vector<double>& floatMagnitude, double sampleRate,
                    ViewedDesign* current, ViewedDesign* reference) {
    PlotData data;
    OpenDisplay(data, series, options.windowValues, sampleRate);
    data.SetMask(mask);
    data.SetFloatMagnitude(floatMagnitude);
    if (reference != nullptr) {
        data.SetReference(ResponseReference(*reference, options.bitWidth, series.pointCount));
        // OpenDisplay computed the display before the reference was set, so it is computed once
        // more with it.
        data.ComputeDisplay();
    }
    SvgCanvas canvas(options.plotWidth, options.plotHeight);
    PaintView(options.view, data, current, reference, canvas,
              {options.plotWidth, options.plotHeight, options.plotWidth, options.plotHeight});
    return canvas.Document();
}

// The picture's file, or false with the message on io.err.
bool WritePlot(const CliOptions& options, const DesignPipelineOutcome& outcome, CliStreams io) {
    std::optional<ViewedDesign> reference;
    if (options.referencePath) {
        // Designed before the picture is drawn or its file opened, so a refused reference leaves
        // an existing plot file as it was. The user then gets two messages: the reason from
        // DesignReference and the line below.
        reference = DesignReference(options, io.err);
        if (!reference) {
            io.err << "Could not write the plot to " << *options.plotPath << '\n';
            return false;
        }
    }
    // Both designs live in optionals of this function, and PlotSvg gets pointers into them, null
    // for one that is absent. They must outlast that call.
    std::optional<ViewedDesign> current;
    if (!options.windowValues) {
        current.emplace(PlottedDesign{outcome.values, options.bitWidth, ""}, outcome.zeros);
    }
    const std::string picture = PlotSvg(
        outcome.shown, options, outcome.mask.value_or(PlotMask{}), outcome.floatMagnitude,
        outcome.sampleRate, current ? &*current : nullptr, reference ? &*reference : nullptr);
    return WriteFile(
        *options.plotPath,
        [&picture](std::ostream& out) {
            // The picture is complete in memory by now and is written by its size, not up to a
            // zero byte.
            out.write(picture.data(), static_cast<std::streamsize>(picture.size()));
        },
        "plot", io.err);
}

// The CSV of the `bins` bins at k / (2 bins) of the taps (all of them, folded
// onto the 2 bins-point transform), written row by row to `out`. Magnitude, its
// decibels and the phase come from the display's own computation; the float
// design's columns follow when `floatTwin` holds its taps, and the bin's
// frequency in Hz last when `sampleRate` (Hz) is above 0.
void WriteResponseCsv(std::ostream& out, std::span<const double> taps,
                      std::span<const double> floatTwin, int bitWidth, int bins,
                      double sampleRate) {
    // With 512 bins the transform has 1024 points: bin 256 lies at 0.25 of the sampling rate and
    // the last, bin 511, at 511/1024, just short of one half.
    const ComplexSeries series = TapSpectrum(taps, bins, 2 * bins);
    SilentNotifier silent;
    const std::vector<double> floatMagnitude =
        floatTwin.empty() ? std::vector<double>{}
                          : FloatTraceMagnitude(floatTwin, bitWidth, bins, silent);
    // Asks for the computed magnitude, not for the float taps, since the rows below index the
    // magnitude.
    const bool withFloat = !floatMagnitude.empty();
    PlotData data;
    data.SetData(series.re.data(), series.im.data(), bins);
    const int last = bins - 1;
    // One computation yields two columns: the same magnitude goes linear to channel 1 and
    // logarithmic to channel 2.
    data.SetDisplaySettings({.display1 = DisplayKind::kAbsolute,
                             .display2 = DisplayKind::kAbsolute,
                             .y1Scale = AxisScale::kLinear,
                             .y2Scale = AxisScale::kLogarithmic,
                             .xMax = last});
    data.ComputeDisplay();
    // Copied, because the computation for the phase below puts new values into the channels.
    const std::vector<double> magnitude = data.Channel(1).buffer;
    const std::vector<double> decibels = data.Channel(2).buffer;
    data.SetDisplaySettings({.display1 = DisplayKind::kPhase,
                             .display2 = DisplayKind::kPhase,
                             .y1Scale = AxisScale::kLinear,
                             .xMax = last});
    data.ComputeDisplay();
    // A reference is enough here, as the display is not computed again while the rows are written.
    const std::vector<double>& phase = data.Channel(1).buffer;
    const bool withHertz = sampleRate > 0.0;
    // The names must stay in the order in which the rows print their values, and the optional
    // columns hang on the same two flags there.
    out << "bin,frequency,real,imaginary,magnitude,magnitude_db,phase"
        << (withFloat ? ",float_magnitude,float_magnitude_db" : "")
        << (withHertz ? ",frequency_hz\n" : "\n");
    const double transformPoints = 2.0 * bins;
    for (int k = 0; k < bins; ++k) {
        const auto bin = static_cast<size_t>(k);
        const double frequency = static_cast<double>(k) / transformPoints;
        // Room for the longest row: a %.17g value takes at most 24 characters, 25 with its comma.
        // The bin number (up to 10 digits) and nine such values make 235, and the line feed 236.
        char row[360];
        int length = std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g", k,
                                   frequency, series.re[bin], series.im[bin], magnitude[bin],
                                   decibels[bin], phase[bin]);
        if (withFloat) {
            const double value = floatMagnitude[static_cast<size_t>(k)];
            // Appends at `length`, over the terminating zero of the text before, with the size
            // reduced to what is left of the buffer.
            length += std::snprintf(row + length, sizeof row - static_cast<size_t>(length),
                                    ",%.17g,%.17g", value, DisplayDecibels(value));
        }
        if (withHertz) {
            // The frequency is a fraction of the sampling rate, so 0.25 at 48000 Hz prints 12000.
            length += std::snprintf(row + length, sizeof row - static_cast<size_t>(length),
                                    ",%.17g", frequency * sampleRate);
        }
        // The line feed replaces the terminating zero, so the row is no longer a C string and is
        // written by its length.
        row[length++] = '\n';
        out.write(row, length);
    }
}

}  // namespace

// Writes the files that were asked for and reports failure if one of them failed; with neither
// path set it returns kExitDesigned.
ExitStatus WriteResponseFiles(const CliOptions& options, const DesignPipelineOutcome& outcome,
                              CliStreams io) {
    bool written = true;
    if (options.plotPath) {
        written = WritePlot(options, outcome, io) && written;
    }
    if (options.responsePath) {
        const auto table = [&](std::ostream& out) {
            WriteResponseCsv(out, outcome.values, outcome.floatTwin, options.bitWidth,
                             options.responsePoints, outcome.sampleRate);
        };
        // The call stands before `&& written`, so the table is still written after a failed plot;
        // the other way round, the short circuit would skip it.
        written = WriteFile(*options.responsePath, table, "response", io.err) && written;
    }
    return written ? kExitDesigned : kExitUsageOrFile;
}
