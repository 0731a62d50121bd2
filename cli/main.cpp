// tapforge-cli: designs the filter of a .fir or .wfir specification file without a
// display and writes the design log. Run with --help for the options.

#include <iostream>

#include "cli_options.h"
#include "design_command.h"
#include "design_run.h"
#include "exception_guard.h"
#include "export_run.h"
#include "minimum_bitwidth_command.h"
#include "minimum_length_command.h"
#include "program_start.h"

namespace {

int RunCommandLine(int argc, char* argv[]) {
    // Has to come before the first output, so that the help, the errors and the log all pass
    // through streams in the same mode.
    UseBinaryStandardStreams();
    const CommandLine commandLine(argc, argv);
    const ParsedCommandLine parsed = ParseCommandLine(commandLine.Count(), commandLine.Values());
    // Help and version are looked at before the parse error: when either is set, its text is
    // printed with status 0 and an error found beside it is not reported.
    if (parsed.options.help) {
        std::cout << HelpText();
        return kExitDesigned;
    }
    if (parsed.options.version) {
        std::cout << "tapforge-cli " TAPFORGE_VERSION "\n";
        return kExitDesigned;
    }
    if (!parsed.error.empty()) {
        std::cerr << "tapforge-cli: " << parsed.error << '\n' << UsageLine();
        return kExitUsageOrFile;
    }
    // kExitDesigned means "carry on" here; another status ends the run before a command has opened
    // SPECFILE.
    if (const ExitStatus refused = RefuseFloatTapsExport(parsed.options, std::cerr);
        refused != kExitDesigned) {
        return refused;
    }
    const CliStreams io{std::cout, std::cerr, StandardErrorIsTerminal()};
    // Both searches design the filter they find themselves, so each returns the final status and
    // the plain design below is reached only without them.
    if (parsed.options.minimumBitWidth) {
        return RunMinimumBitWidthCommand(parsed.options, io);
    }
    if (parsed.options.minimumLength) {
        return RunMinimumLengthCommand(parsed.options, io);
    }
    return RunDesignCommand(parsed.options, io);
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunGuarded([argc, argv] { return RunCommandLine(argc, argv); }, std::cerr);
}
