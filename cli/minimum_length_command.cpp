/*
 * Searches for the shortest filter that meets its targets, reports what was found and designs it.
 * A window specification goes to its own command at once. For the other kind, the specification is
 * read, given the command line's targets, checked for unknown shapes and turned into a search
 * request, and each of these steps can end the run before the search starts. The length and bands
 * of the result then replace those of the specification, which DesignShortestFilter takes over.
 */
#include "minimum_length_command.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "length/equiripple_minimum_length.h"
#include "minimum_length_report.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec_input.h"
#include "target_check.h"
#include "terminal_progress.h"
#include "window_minimum_length_command.h"

namespace {

// The specification's targets with those of the command line in their place:
// the texts in `spec.targets`, or false with the reason on `err`.
bool PutCommandLineTargets(RemezSpec& spec, const CliOptions& options, std::ostream& err) {
    if (std::string error; !ApplyCommandLineTargets(options.targets, spec, error)) {
        err << "tapforge-cli: " << error << '\n';
        return false;
    }
    // An empty text stands for a band without a target. The test follows the merge, so one
    // --target is enough for a SPECFILE that has none.
    if (std::ranges::all_of(spec.targets, &std::string::empty)) {
        err << "tapforge-cli: --minimum-length needs a target: --target BAND=VALUE or a "
               "\"#Target\" line in SPECFILE\n"
            << UsageLine();
        return false;
    }
    return true;
}

void Report(const EquirippleLengthResult& result, const std::array<std::string, 10>& targetTexts,
            std::ostream& err) {
    err << "Estimate: " << result.estimate << " taps ("
        << (result.estimateFromFormula
                ? "Herrmann, Rabiner and Chan"
                : "the specification's length: no transition to estimate from")
        << ")\n";
    const LengthSearchOutcome& search = result.search;
    if (search.shortest) {
        const int found = *search.shortest;
        err << "Minimum: " << found << " taps (" << (found % 2 == 1 ? "odd" : "even")
            << " length); not meeting the targets:";
        // The shorter lengths the search vouches for: one and two taps shorter,
        // a half-band's 4 taps shorter.
        for (int fewer = 1; fewer <= result.stride; ++fewer) {
            // With a minimum of 58 and a stride of 2, lengths 57 and 56 are looked up. A length
            // without a recorded trial is left out of the line instead of being listed as failing.
            const auto trial = search.trials.find(found - fewer);
            if (trial != search.trials.end()) {
                err << ' ' << trial->first;
            }
        }
        err << '\n';
    } else {
        err << "No length up to " << result.longest << " meets the targets; the closest design has "
            << search.best << " taps\n";
    }
    // Read in both cases: without a shortest length the lines below describe the closest design.
    const LengthTrial& best = search.Best();
    for (size_t i = 0; i < result.targetBands.size(); ++i) {
        const TargetBand& band = result.targetBands[i];
        // Bands count from 1 and the texts from 0, so band 3 takes targetTexts[2]. A trial with
        // fewer deviations than targeted bands gives NAN for the rest, which avoids reading past
        // its end.
        ReportTarget(err, "Band " + std::to_string(band.band),
                     i < best.deviations.size() ? best.deviations[i] : NAN, band.target,
                     targetTexts[static_cast<size_t>(band.band - 1)]);
    }
    ReportDesigns(err, search);
}

}  // namespace

ExitStatus RunMinimumLengthCommand(const CliOptions& options, CliStreams io) {
    if (options.specKind == SpecKind::kWindow) {
        return RunWindowMinimumLengthCommand(options, io);
    }
    std::optional<RemezSpec> read = ReadCommandLineSpec(options, &ReadFirFile, io.err);
    if (!read || !PutCommandLineTargets(*read, options, io.err)) {
        return kExitUsageOrFile;
    }
    // Refused as the design of the shape would be, not as a usage error.
    if (const std::string unknown = UnknownShapeError(*read); !unknown.empty()) {
        io.err << unknown << '\n';
        return kExitRefused;
    }
    std::string error;
    std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(*read, error);
    if (!request) {
        io.err << "tapforge-cli: " << error << '\n';
        return kExitUsageOrFile;
    }
    request->method = options.engine;  // none: classic up to 512 taps, long above
    TerminalProgress progress(io.err, io.errIsTerminal);
    // A default-constructed stop token has no stop state, so no stop request can reach the search
    // through it.
    const EquirippleLengthResult result = FindEquirippleMinimumLength(
        *request, DesignControl(std::stop_token(), progress.Callback()));
    // Ends the progress display before the error or the report goes to the same stream.
    progress.Finish();
    if (!result.error.empty()) {
        io.err << result.error << '\n';
        return kExitRefused;
    }
    Report(result, read->targets, io.err);
    // Tested after the report, so that a search without success still shows its estimate and its
    // closest design.
    if (!result.search.shortest) {
        return kExitNoLength;
    }

    // The copy keeps the merged targets, so they are part of what --save-spec writes.
    RemezSpec spec = *read;
    spec.filterLength = *result.search.shortest;
    spec.bands = result.bands;
    return DesignShortestFilter(std::move(spec), options, io);
}
