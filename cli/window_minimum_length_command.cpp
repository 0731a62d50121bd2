/*
 * Finds the shortest window design that meets the targets, reports the search on standard error
 * and then designs the filter found. Targets from the command line are merged into the
 * specification before the search, and both the report and the final design work from the search's
 * result. Bad input, a refused search and a search without success each end the run with a
 * different status, the last one only after the report.
 */
#include "window_minimum_length_command.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "length/window_minimum_length.h"
#include "minimum_length_report.h"
#include "spec/wfir_file.h"
#include "spec/window_targets.h"
#include "spec_input.h"
#include "target_check.h"
#include "window/window_types.h"

namespace {

// The file's targets with those of the command line in their place, or false
// with the reason on `err`.
bool PutCommandLineTargets(WindowSpec& spec, const CliOptions& options, std::ostream& err) {
    if (std::string error; !ApplyCommandLineTargets(options.targets, spec, error)) {
        err << "tapforge-cli: " << error << '\n';
        return false;
    }
    // Only these two are required: a missing pass target falls back to the stop target, as
    // TargetText shows.
    if (spec.targets.transition.empty() || spec.targets.stop.empty()) {
        err << "tapforge-cli: --minimum-length needs a .wfir file's transition and stop "
               "targets: --target transition=WIDTH --target stop=VALUE or \"#Target\" lines in "
               "SPECFILE\n"
            << UsageLine();
        return false;
    }
    return true;
}

// "Estimate: ..." with where the search starts.
void ReportStart(const WindowLengthResult& result, std::ostream& err) {
    // The specification stores the window as one less than the enumerator's value, so a stored 0
    // selects the enumerator with value 1.
    const auto window = static_cast<WindowType>(result.spec.windowType + 1);
    err << "Estimate: ";
    if (result.estimate) {
        err << *result.estimate << " taps (Kaiser, attenuation " << result.spec.kaiserAttenuation
            << " dB)";
    } else {
        err << "none for this window";
    }
    if (window == WindowType::kChebyshev) {
        err << "; every length searched from 3 (no lower bound is known for the Chebyshev "
               "window, transition width "
            << result.spec.chebyshevTransition << ")\n";
    } else {
        err << "; every length searched from the lower bound, " << result.lowerBound << " taps\n";
    }
}

// "Minimum: ..." naming the lengths below it that were designed and miss.
void ReportMinimum(const LengthSearchOutcome& search, std::ostream& err) {
    // The caller must have checked that a shortest length exists.
    const int found = *search.shortest;
    err << "Minimum: " << found << " taps (" << (found % 2 == 1 ? "odd" : "even") << " length)";
    const int first = search.trials.begin()->first;
    if (first == found) {
        err << ", the first length searched\n";
        return;
    }
    // A single even length among the trials drops the word "odd" from the message, which would
    // otherwise claim too little.
    const bool oddOnly = std::all_of(search.trials.begin(), search.trials.end(),
                                     [](const auto& trial) { return trial.first % 2 == 1; });
    // The last trial is the minimum itself, so the one before it is the longest miss. With trials
    // 21, 23 and 25 the message says every odd length from 21 to 23. The early return above
    // ensures that there are two entries to step back over.
    const int lastMiss = std::prev(search.trials.end(), 2)->first;
    err << "; not meeting the targets: every " << (oddOnly ? "odd " : "") << "length from " << first
        << " to " << lastMiss << '\n';
}

// The target a band is held to, as typed.
std::string TargetText(const TargetBand& band, const WindowTargets& targets) {
    // A desired value of exactly 0 marks a stop band; other bands are treated as pass bands.
    if (band.desire.value == 0.0) {
        return targets.stop;
    }
    return targets.pass.empty() ? "as the stop band: " + targets.stop : targets.pass;
}

void Report(const WindowLengthResult& result, std::ostream& err) {
    ReportStart(result, err);
    const LengthSearchOutcome& search = result.search;
    if (search.shortest) {
        ReportMinimum(search, err);
    } else {
        err << NoWindowLengthMessage(result) << '\n';
    }
    // Without trials there is no best one to take deviations from, so the band lines are left out.
    if (search.trials.empty()) {  // the lower bound is beyond the longest length
        ReportDesigns(err, search);
        return;
    }
    const LengthTrial& best = search.Best();
    for (size_t i = 0; i < result.targetBands.size(); ++i) {
        const TargetBand& band = result.targetBands[i];
        std::string name = WindowBandName(band);
        // The cast to unsigned char is needed because toupper is undefined for negative character
        // values.
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        // A trial may hold fewer deviations than there are bands; NAN then stands for the missing
        // one, so the band is still listed with its target.
        ReportTarget(err, name, i < best.deviations.size() ? best.deviations[i] : NAN, band.target,
                     TargetText(band, result.spec.targets));
    }
    ReportDesigns(err, search);
}

}  // namespace

ExitStatus RunWindowMinimumLengthCommand(const CliOptions& options, CliStreams io) {
    std::optional<WindowSpec> read = ReadSpecFile(options.specPath, &ReadWfirFile, io.err);
    if (!read || !PutCommandLineTargets(*read, options, io.err)) {
        return kExitUsageOrFile;
    }
    const WindowLengthResult result = FindWindowMinimumLength(*read);
    // An error means that the search gave no result to report, unlike a search that ran and found
    // no length.
    if (!result.error.empty()) {
        io.err << result.error << '\n';
        return kExitRefused;
    }
    Report(result, io.err);
    if (!result.search.shortest) {
        return kExitNoLength;
    }

    // Takes the specification from the result, not the one read, because the search has put its
    // length and window parameter there.
    return DesignShortestFilter(result.spec, options, io);
}
