/*
 * Builds the text of one target's report line from linear figures; a deviation equal to its target
 * counts as met, NaN as missed.
 */
#include "length/target_report.h"

#include "base/scientific_text.h"

std::string TargetReportLine(const std::string& name, double deviation, double target,
                             const std::string& targetText) {
    return name + ": deviation " + ScientificText(deviation) + ", target " +
           ScientificText(target) + " (" + targetText + ")" +
           (deviation <= target ? ", met" : ", missed");
}
