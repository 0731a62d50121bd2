#include "minimum_length_report.h"

#include <cstdio>

#include "files/replacing_file.h"

namespace {

std::string Scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

}  // namespace

void ReportTarget(std::ostream& err, const std::string& name, double deviation, double target,
                  const std::string& targetText) {
    err << name << ": deviation " << Scientific(deviation) << ", target " << Scientific(target)
        << " (" << targetText << ")" << (deviation <= target ? ", met" : ", missed") << '\n';
}

void ReportDesigns(std::ostream& err, const LengthSearchOutcome& search) {
    err << "Designs: " << search.DesignCount();
    if (const int failures = search.NonConvergedCount(); failures > 0) {
        err << " (" << failures << " did not converge; their responses were checked all the same)";
    }
    err << '\n';
}

ExitStatus SaveSpecFile(const std::string& path, const std::function<void(std::ostream&)>& write,
                        std::ostream& err) {
    ReplacingFile file(path);
    if (file.Open()) {
        write(file.Stream());
        if (file.Commit()) {
            return kExitDesigned;
        }
    }
    err << "Could not write the specification to " << path << '\n';
    return kExitUsageOrFile;
}
