/*
 * Searches for the fewest bits that meet the targets, then runs the plain design with that width
 * fixed. RunFor serves both file kinds: the reader passed to it determines the specification type,
 * which in turn selects the SearchFewestBits overload. The command line's targets have to be
 * merged before the test for an empty target list, or a target given only there would not count.
 */
#include "minimum_bitwidth_command.h"

#include <istream>
#include <optional>

#include "design_command.h"
#include "length/minimum_bitwidth.h"
#include "length/requirement_check.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "spec_input.h"
#include "target_check.h"

namespace {

// The search with the designer the options name (by length without one).
MinimumBitWidthResult SearchFewestBits(const RemezSpec& spec, const CliOptions& options) {
    return FindMinimumBitWidth(spec, {}, options.engine);
}

MinimumBitWidthResult SearchFewestBits(const WindowSpec& spec, const CliOptions&) {
    return FindMinimumBitWidth(spec);
}

template <class Spec>
ExitStatus RunFor(const CliOptions& options, CliStreams io, void (*read)(std::istream&, Spec&)) {
    std::optional<Spec> spec = ReadCommandLineSpec(options, read, io.err);
    if (!spec || !PrepareTargets(options.targets, *spec, io.err)) {
        return kExitUsageOrFile;
    }
    if (RequirementsOf(*spec).results.empty()) {
        io.err << "tapforge-cli: --minimum-bitwidth needs a target: --target BAND=VALUE|NAME=VALUE "
                  "or a \"#Target\" line in SPECFILE\n"
               << UsageLine();
        return kExitUsageOrFile;
    }
    const MinimumBitWidthResult result = SearchFewestBits(*spec, options);
    // The error is tested before the width, as an empty width alone would not tell a refused
    // specification from targets that no width meets.
    if (!result.error.empty()) {
        io.err << result.error << '\n';
        return kExitRefused;
    }
    if (!result.bitWidth) {
        io.err << "no bit width up to 32 meets the targets\n";
        return kExitNoLength;
    }
    io.err << "minimum bit width: " << *result.bitWidth << '\n';
    CliOptions designAtFewest = options;
    // With the flag cleared and the width set, the copy describes an ordinary --bitwidth run. The
    // specification read here is not handed on, only these options.
    designAtFewest.minimumBitWidth = false;
    designAtFewest.bitWidth = *result.bitWidth;
    return RunDesignCommand(designAtFewest, io);
}

}  // namespace

ExitStatus RunMinimumBitWidthCommand(const CliOptions& options, CliStreams io) {
    if (options.specKind == SpecKind::kRemez) {
        return RunFor(options, io, &ReadFirFile);
    }
    return RunFor(options, io, &ReadWfirFile);
}
