#include "length/target_report.h"

#include <cstdio>

namespace {

std::string Scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

}  // namespace

std::string TargetReportLine(const std::string& name, double deviation, double target,
                             const std::string& targetText) {
    return name + ": deviation " + Scientific(deviation) + ", target " + Scientific(target) + " (" +
           targetText + ")" + (deviation <= target ? ", met" : ", missed");
}
