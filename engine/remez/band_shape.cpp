/*
 * Reads the text of a band's shape into a kind and its numbers, evaluates the desired amplitude at
 * a frequency, and refuses shapes that do not suit their band. Parsing checks what the words alone
 * can tell; BandShapeError then checks each shape against its band and the filter type.
 * ShapedValue guards its divisions at f = 0 but not at the later zeros of the sines, so it depends
 * on ShapeHasZeroInBand having ruled those out.
 */
#include "remez/band_shape.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "base/text_words.h"
#include "remez/fir_designer.h"

namespace {

std::optional<double> FiniteNumber(std::string_view word) {
    const std::optional<double> value = NumberOfWord<double>(word);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> PositiveNumber(std::string_view word) {
    const std::optional<double> value = FiniteNumber(word);
    return value && *value > 0.0 ? value : std::nullopt;
}

std::optional<double> WholeNumber(std::string_view word) {
    const std::optional<int> value = NumberOfWord<int>(word);
    return value && *value >= 1 ? std::optional<double>(*value) : std::nullopt;
}

using WordReader = std::optional<double> (*)(std::string_view);

// The shape `kind` with one parameter per word after the first, each read by
// `read`; nothing when a word does not read or the count is wrong.
std::optional<BandShape> ShapeOf(BandShapeKind kind, std::span<const std::string_view> words,
                                 WordReader read, size_t count) {
    // The first word is the kind, so "cic 8 1 3" has four words for a count of 3. The check also
    // keeps words[i + 1] in range; count itself must not exceed the three parameter entries.
    if (words.size() != count + 1) {
        return std::nullopt;
    }
    BandShape shape{kind, {}};
    for (size_t i = 0; i < count; ++i) {
        const std::optional<double> value = read(words[i + 1]);
        if (!value) {
            return std::nullopt;
        }
        shape.parameters[i] = *value;
    }
    return shape;
}

// Whether some k / period, k >= 1, lies in [lower, upper].
bool HoldsMultiple(double period, const BandSpec& band) {
    // The smallest k with k * period at or above the lower edge, raised to 1 because k = 0 is no
    // zero of the shape. With period 0.25, the band 0.1 to 0.3 gives k = 1 and holds 0.25; the
    // band 0.3 to 0.4 gives k = 2, and 0.5 lies beyond it.
    const double first = std::ceil(band.lowerEdge / period);
    return std::max(first, 1.0) * period <= band.upperEdge;
}

}  // namespace

std::optional<BandShape> ParseBandShape(std::string_view text) {
    const std::vector<std::string_view> words = BlankSeparatedWords(text);
    if (words.empty()) {
        return BandShape{};
    }
    if (words[0] == "linear") {
        return ShapeOf(BandShapeKind::kLinear, words, FiniteNumber, 1);
    }
    if (words[0] == "invsinc") {
        return ShapeOf(BandShapeKind::kInverseSinc, words, PositiveNumber, 2);
    }
    if (words[0] == "cic") {
        return ShapeOf(BandShapeKind::kCic, words, WholeNumber, 3);
    }
    return std::nullopt;
}

std::string NormalisedShapeText(std::string_view text) {
    return SingleSpacedWords(text);
}

double ShapedValue(const BandShape& shape, const BandSpec& band, double f) {
    constexpr double pi = std::numbers::pi;
    const auto& p = shape.parameters;
    switch (shape.kind) {
        case BandShapeKind::kLinear: {
            const double width = band.upperEdge - band.lowerEdge;
            // A band of one point has no width to divide by. From value 1 to V2 = 3 over 0.1 to
            // 0.3, f = 0.2 gives 1 + 2 * 0.1 / 0.2 = 2.
            return width > 0.0 ? band.value + (p[0] - band.value) * (f - band.lowerEdge) / width
                               : band.value;
        }
        case BandShapeKind::kInverseSinc: {
            const double x = pi * p[0] * f;
            // x / sin(x) tends to 1 at 0, where the division itself would be 0 / 0. The absolute
            // value keeps pow from returning NaN for a negative base and a fractional P.
            return x == 0.0 ? band.value : band.value * std::pow(std::abs(x / std::sin(x)), p[1]);
        }
        case BandShapeKind::kCic: {
            // Both sines vanish here; the ratio below tends to 1, so the band's value is the
            // limit.
            if (f == 0.0) {
                return band.value;
            }
            // The ratio H(0) / H(f) of a single stage; the power of p[2] below accounts for all
            // stages. With p[0] = p[1] = 1 it is 1 at each f inside the band.
            const double ratio = p[0] * p[1] * std::sin(pi * f / p[0]) / std::sin(pi * p[1] * f);
            return band.value * std::pow(std::abs(ratio), p[2]);
        }
        case BandShapeKind::kFlat:
            break;
    }
    return band.value;
}

bool ShapeHasZeroInBand(const BandShape& shape, const BandSpec& band) {
    switch (shape.kind) {
        case BandShapeKind::kInverseSinc:
            // sin(pi C f) vanishes at multiples of 1 / C: for C = 4 at 0.25 and 0.5. The parameter
            // must not be 0, which PositiveNumber ensures for parsed shapes.
            return HoldsMultiple(1.0 / shape.parameters[0], band);
        case BandShapeKind::kCic:
            return HoldsMultiple(1.0 / shape.parameters[1], band);
        case BandShapeKind::kFlat:
        case BandShapeKind::kLinear:
            break;
    }
    return false;
}

std::string BandShapeMessage(const char* format, int band) {
    char text[128];
    // The format must take exactly one int; text beyond 127 characters is cut off.
    std::snprintf(text, sizeof text, format, band);
    return text;
}

BandShape ShapeOfSlot(std::span<const BandShape> shapes, int slot) {
    return slot >= 0 && slot < static_cast<int>(shapes.size()) ? shapes[static_cast<size_t>(slot)]
                                                               : BandShape{};
}

bool AnyShapedBand(std::span<const BandShape> shapes, int bandCount) {
    // Slots past the end of the list count as flat, as in ShapeOfSlot.
    for (int slot = 0; slot < bandCount && slot < static_cast<int>(shapes.size()); ++slot) {
        if (!shapes[static_cast<size_t>(slot)].IsFlat()) {
            return true;
        }
    }
    return false;
}

std::string BandShapeError(int type, int bandCount, std::span<const BandSpec> bands,
                           std::span<const BandShape> shapes) {
    for (int slot = 0; slot < bandCount; ++slot) {
        // Indexed without a bounds check, so both spans must hold at least bandCount entries.
        const BandShape& shape = shapes[static_cast<size_t>(slot)];
        const BandSpec& band = bands[static_cast<size_t>(slot)];
        if (shape.IsFlat()) {
            continue;
        }
        if (type == kDifferentiator) {
            return BandShapeMessage(kShapeOnDifferentiatorMessage, slot + 1);
        }
        // The negated comparison refuses NaN as well as negative values.
        if (shape.kind == BandShapeKind::kLinear && !(shape.parameters[0] >= 0.0)) {
            return BandShapeMessage("Value of Band %d must be greater or equal 0.0", slot + 1);
        }
        if (ShapeHasZeroInBand(shape, band)) {
            return BandShapeMessage(kShapeZeroInBandMessage, slot + 1);
        }
    }
    return "";
}
