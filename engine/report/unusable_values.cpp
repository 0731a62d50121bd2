#include "report/unusable_values.h"

#include <cmath>
#include <cstdio>

#include "report/tap_quantizer.h"

namespace {

std::string Describe(const char* what, int index, int count, const char* problem, double value) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %d of %d %s (%g)", what, index + 1, count, problem, value);
    return line;
}

}  // namespace

std::string UnusableValueMessage(const double* values, int count, int bitWidth, const char* what) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return Describe(what, i, count, "is not a finite number", values[i]);
        }
        if (bitWidth > 0 && !QuantizedTapFits(values[i])) {
            return Describe(what, i, count, "does not fit a 64-bit integer", values[i]);
        }
    }
    if (bitWidth > 0) {
        const int overflow = FirstTapOverflowingSum(values, count);
        if (overflow >= 0) {
            return std::string(what) + ' ' + std::to_string(overflow + 1) + " of " +
                   std::to_string(count) + " takes the sum of the integer taps beyond the 64-bit range";
        }
    }
    return "";
}
