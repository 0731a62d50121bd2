/*
 * Builds the message by appending fields to one string; the optional spread adds its part only
 * when present, so other messages end at the deviation.
 */
#include "remez/non_convergence_message.h"

#include "base/scientific_text.h"

std::string NonConvergenceMessage(const NonConvergence& ended) {
    std::string message = "Design did not converge: " + ended.designer + ", " +
                          std::to_string(ended.passes) + " passes, deviation " +
                          ScientificText(ended.deviation);
    if (ended.spread) {
        message += ", q " + ScientificText(*ended.spread);
    }
    return message;
}
