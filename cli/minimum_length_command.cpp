#include "minimum_length_command.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "export_run.h"
#include "spec_input.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "length/equiripple_minimum_length.h"
#include "length/target_deviation.h"
#include "remez/remez_designer.h"
#include "report/replacing_file.h"

namespace {

// The request of the specification with the targets, or nothing with the reason
// on `err`.
std::optional<EquirippleLengthRequest> BuildRequest(const RemezSpec& spec, const CliOptions& options,
                                                    std::array<std::string, 10>& targetTexts,
                                                    std::ostream& err) {
    EquirippleLengthRequest request;
    request.parameters = {spec.filterType + 1, spec.filterLength, spec.bandCount, spec.gridDensity};
    request.bands = spec.bands;
    for (const std::string& text : options.targets) {
        std::string error;
        const std::optional<BandTargetText> split = SplitBandTarget(text, error);
        std::optional<TargetDeviation> target;
        if (split) {
            target = ParseTargetDeviation(
                split->value, spec.bands[static_cast<size_t>(split->band - 1)].value, error);
        }
        if (!target) {
            err << "tapforge-cli: " << error << '\n';
            return std::nullopt;
        }
        const auto slot = static_cast<size_t>(split->band - 1);
        request.targets[slot] = target->deviation;
        targetTexts[slot] = target->text;
    }
    return request;
}

std::string Scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

void Report(const EquirippleLengthResult& result, const std::array<std::string, 10>& targetTexts,
            std::ostream& err) {
    err << "Estimate: " << result.estimate << " taps ("
        << (result.estimateFromFormula ? "Herrmann, Rabiner and Chan"
                                       : "the specification's length: no transition to estimate from")
        << ")\n";
    const LengthSearchOutcome& search = result.search;
    if (search.shortest) {
        const int found = *search.shortest;
        err << "Minimum: " << found << " taps (" << (found % 2 == 1 ? "odd" : "even")
            << " length); not meeting the targets:";
        for (const int fewer : {1, 2}) {
            const auto trial = search.trials.find(found - fewer);
            if (trial != search.trials.end()) {
                err << ' ' << trial->first;
            }
        }
        err << '\n';
    } else {
        err << "No length up to 512 meets the targets; the closest design has " << search.best
            << " taps\n";
    }
    const LengthTrial& best = search.Best();
    for (size_t i = 0; i < result.targetBands.size(); ++i) {
        const TargetBand& band = result.targetBands[i];
        const double deviation = i < best.deviations.size() ? best.deviations[i] : NAN;
        err << "Band " << band.band << ": deviation " << Scientific(deviation) << ", target "
            << Scientific(band.target) << " ("
            << targetTexts[static_cast<size_t>(band.band - 1)] << ")"
            << (deviation <= band.target ? ", met" : ", missed") << '\n';
    }
    err << "Designs: " << search.DesignCount();
    if (const int failures = search.NonConvergedCount(); failures > 0) {
        err << " (" << failures << " did not converge; their responses were checked all the same)";
    }
    err << '\n';
}

ExitStatus SaveSpec(const std::string& path, const RemezSpec& spec, std::ostream& err) {
    ReplacingFile file(path);
    if (file.Open()) {
        WriteFirFile(file.Stream(), spec);
        if (file.Commit()) {
            return kExitDesigned;
        }
    }
    err << "Could not write the specification to " << path << '\n';
    return kExitUsageOrFile;
}

}  // namespace

ExitStatus RunMinimumLengthCommand(const CliOptions& options, CliStreams io) {
    const std::optional<RemezSpec> read = ReadSpecFile(options.specPath, &ReadFirFile, io.err);
    if (!read) {
        return kExitUsageOrFile;
    }
    std::array<std::string, 10> targetTexts;
    const std::optional<EquirippleLengthRequest> request =
        BuildRequest(*read, options, targetTexts, io.err);
    if (!request) {
        return kExitUsageOrFile;
    }
    const EquirippleLengthResult result = FindEquirippleMinimumLength(*request);
    if (!result.error.empty()) {
        io.err << result.error << '\n';
        return kExitRefused;
    }
    Report(result, targetTexts, io.err);
    if (!result.search.shortest) {
        return kExitNoLength;
    }

    RemezSpec spec = *read;
    spec.filterLength = *result.search.shortest;
    spec.bands = result.bands;
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    const DesignRun run = RunDesign(designer, options.logPath, options.bitWidth, io);
    if (run.status != kExitDesigned) {
        return run.status;
    }
    ExitStatus status =
        CheckUsable(run.result, spec.filterLength, options.bitWidth, "Tap", io.err);
    if (options.saveSpecPath && SaveSpec(*options.saveSpecPath, spec, io.err) != kExitDesigned) {
        return kExitUsageOrFile;
    }
    if (status == kExitDesigned && options.exportPath) {
        status = ExportRemezDesign(*options.exportPath, spec, run.result, options.bitWidth, io.err);
    }
    return status;
}
