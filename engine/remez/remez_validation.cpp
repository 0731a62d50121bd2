#include "remez/remez_validation.h"

#include <cstdio>
#include <string>

namespace {

std::string Format(const char* format, int band) {
    char text[128];
    // The output is cut to 127 characters plus the terminator, and the returned string is a copy,
    // so nothing refers to the local buffer afterwards.
    std::snprintf(text, sizeof text, format, band);
    return text;
}

std::string Format(const char* format, int band, int otherBand) {
    char text[128];
    std::snprintf(text, sizeof text, format, band, otherBand);
    return text;
}

// Edge k of the sequence lower 1, upper 1, lower 2, upper 2, ...
double Edge(std::span<const BandSpec> bands, int k) {
    // k must stay below twice the band count. For example, k = 3 gives index 1 and an odd
    // remainder, so the upper edge of band 2.
    const BandSpec& band = bands[static_cast<size_t>(k / 2)];
    return k % 2 == 0 ? band.lowerEdge : band.upperEdge;
}

// The ranges the design dialog's controls keep; a specification file or the
// command line can hand anything to the designer.
std::string RangeError(const RemezParameters& p, int maxLength) {
    if (p.type < 1 || p.type > 3) {
        return "Filter-Type must be between 1...3";
    }
    if (p.length < 3 || p.length > maxLength) {
        return "Filter-Length must be between 3..." + std::to_string(maxLength);
    }
    if (p.gridDensity < 2 || p.gridDensity > 64) {
        return "Grid-Density must be between 2...64";
    }
    if (p.bandCount < 1 || p.bandCount > 10) {
        return "Number of Bands must be between 1...10";
    }
    return {};
}

// The equiripple designers' bands lie apart, and the first two differ in
// value (an exchange between two bands of one value has nothing to do). A
// least-squares fit needs neither: its integrals need no transition between
// bands, and a sloped or shaped band next to a flat one of its first value is
// an ordinary target.
enum class BandRules { kEquiripple, kLeastSquares };

// Comparisons are written so that a NaN operand fails them.
std::string BandError(const RemezParameters& p, std::span<const BandSpec> bands, BandRules rules) {
    const int b = p.bandCount;
    if (p.type == 1 && b < 2) {
        return "Bandpass requires definition of at least two Bands";
    }
    for (int k = 0; k < 2 * b; ++k) {
        const double edge = Edge(bands, k);
        if (!(edge >= 0.0 && edge <= 0.5)) {
            return Format(k % 2 == 1 ? "High Frequency of Band %d must be between 0...0.5 "
                                     : "Low Frequency of Band %d must be between 0...0.5 ",
                          k / 2 + 1);
        }
    }
    for (int k = 0; k < 2 * b - 1; ++k) {
        const bool touchAllowed = k % 2 == 1 && rules == BandRules::kLeastSquares;
        const bool ordered = touchAllowed ? Edge(bands, k) <= Edge(bands, k + 1)
                                          : Edge(bands, k) < Edge(bands, k + 1);
        if (!ordered) {
            return k % 2 == 1
                       ? Format(
                             "High Frequency of Band %d must be less then Low Frequency of Band %d",
                             k / 2 + 1, k / 2 + 2)
                       : Format(
                             "Low Frequency of Band %d must be less then High Frequency of Band %d",
                             k / 2 + 1, k / 2 + 1);
        }
    }
    for (int j = 1; j <= b; ++j) {
        const BandSpec& band = bands[static_cast<size_t>(j - 1)];
        if (!(band.value >= 0.0)) {
            return Format("Value of Band %d must be greater or equal 0.0", j);
        }
        if (!(band.weight >= 0.0)) {
            return Format("Weight of Band %d must be greater or equal 0.0", j);
        }
    }
    if (rules == BandRules::kEquiripple && b >= 2 && bands[0].value == bands[1].value) {
        return "Value of Band 1 must be different than Value of Band 2";
    }
    return {};
}

bool AnyBandWeighted(const RemezParameters& p, std::span<const BandSpec> bands) {
    for (int j = 0; j < p.bandCount; ++j) {
        if (bands[static_cast<size_t>(j)].weight > 0.0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int RemezCoefficientCount(int type, int length) {
    const bool symmetric = type == 1;
    // Length 31 gives 16 for type 1 but 15 for types 2 and 3; length 32 gives 16 for every type.
    return length / 2 + (length % 2 == 1 && symmetric ? 1 : 0);
}

namespace {

// The rules both kinds of designer share; the grid, when there is one, is
// counted last.
std::string SpecificationError(const RemezParameters& parameters, std::span<const BandSpec> bands,
                               int maxLength, const RemezGridPointCounter* countGridPoints,
                               BandRules rules) {
    if (std::string error = RangeError(parameters, maxLength); !error.empty()) {
        return error;
    }
    if (std::string error = BandError(parameters, bands, rules); !error.empty()) {
        return error;
    }
    // Without a weighted band there is nothing to approximate: every weight on
    // the grid would be zero and the deviation 0 / 0.
    if (!AnyBandWeighted(parameters, bands)) {
        return "At least one Band must have a Weight greater than 0.0";
    }
    // With fewer than r + 1 points the extremals coincide and every tap is NaN.
    if (countGridPoints != nullptr &&
        (*countGridPoints)() < RemezCoefficientCount(parameters.type, parameters.length) + 1) {
        return "The Bands hold too few grid points - widen them or raise the Grid-Density";
    }
    return {};
}

}  // namespace

std::string RemezSpecificationError(const RemezParameters& parameters,
                                    std::span<const BandSpec> bands,
                                    const RemezGridPointCounter& countGridPoints) {
    return SpecificationError(parameters, bands, 512, &countGridPoints, BandRules::kEquiripple);
}

std::string LongRemezSpecificationError(const RemezParameters& parameters,
                                        std::span<const BandSpec> bands) {
    return SpecificationError(parameters, bands, 65536, nullptr, BandRules::kEquiripple);
}

std::string LeastSquaresSpecificationError(const RemezParameters& parameters,
                                           std::span<const BandSpec> bands) {
    return SpecificationError(parameters, bands, 65536, nullptr, BandRules::kLeastSquares);
}
