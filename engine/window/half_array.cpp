/*
 * Converts the centre-first half of a symmetric sequence to outermost-first order, either as the
 * full sequence or as log lines.
 */
#include "window/half_array.h"

std::vector<double> ExpandHalfArray(const HalfArrayShape& shape, const std::vector<double>& half) {
    std::vector<double> full(static_cast<size_t>(shape.length));
    for (int k = 0; k < shape.half; ++k) {
        const double value = half[static_cast<size_t>(shape.half - 1 - k)];
        full[static_cast<size_t>(k)] = value;
        // For an odd length the last pass writes the centre twice: length 5, half 3, k = 2 puts
        // half[0] into full[2] both times.
        full[static_cast<size_t>(shape.length - 1 - k)] = value;
    }
    return full;
}

void WriteHalfArrayListing(DesignLog& log, const char* lineFormat, const HalfArrayShape& shape,
                           const std::vector<double>& half) {
    for (int position = 1; position <= shape.half; ++position) {
        log.Printf(lineFormat, position, half[static_cast<size_t>(shape.half - position)],
                   shape.length - position + 1);
    }
}
