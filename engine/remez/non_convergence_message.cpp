#include "remez/non_convergence_message.h"

#include <cstdio>

namespace {

std::string Scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", value);
    return text;
}

}  // namespace

std::string NonConvergenceMessage(const NonConvergence& ended) {
    std::string message = "Design did not converge: " + ended.designer + ", " +
                          std::to_string(ended.passes) + " passes, deviation " +
                          Scientific(ended.deviation);
    if (ended.spread) {
        message += ", q " + Scientific(*ended.spread);
    }
    return message;
}
