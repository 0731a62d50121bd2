/*
 * Turns the text of a target into a linear deviation, and a linear deviation back into the unit
 * the text used. ParseTargetDeviation strips a "dB" ending, hands the rest to WholeNumber and
 * converts the figure; whether dB means attenuation or ripple depends on the band's desired value.
 * The unit is stored with the result, so DeviationInUnit can later state another deviation the
 * same way. SplitBandTarget only separates band and value, leaving the value text unparsed.
 */
#include "spec/target_deviation.h"

#include <charconv>
#include <cmath>

namespace {

// The whole of `text` as a decimal number, or nothing.
std::optional<double> WholeNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first byte it can't use, so "0.1x" fails because `stop` falls short
    // of `end`. Leading blanks and a plus sign fail too.
    if (text.empty() || failure != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<TargetDeviation> ParseTargetDeviation(std::string_view text, double bandValue,
                                                    std::string& error) {
    constexpr std::string_view kDecibel = "dB";
    const bool decibel = text.size() > kDecibel.size() && text.ends_with(kDecibel);
    const std::optional<double> number =
        WholeNumber(decibel ? text.substr(0, text.size() - kDecibel.size()) : text);
    // from_chars accepts "inf" and "nan", which is why finiteness is tested separately.
    if (!number || !std::isfinite(*number)) {
        error = "target \"" + std::string(text) +
                "\" is not a number, a ripple (\"0.1dB\") or an attenuation (\"60dB\")";
        return std::nullopt;
    }
    double deviation = *number;
    TargetUnit unit = TargetUnit::kLinear;
    if (decibel) {
        if (!(*number > 0.0)) {
            error = "target \"" + std::string(text) + "\" must be above 0 dB";
            return std::nullopt;
        }
        const double ratio = std::pow(10.0, *number / 20.0);
        unit = bandValue == 0.0 ? TargetUnit::kAttenuationDb : TargetUnit::kRippleDb;
        // Examples: "60dB" has ratio 1000 and gives 0.001; "0.1dB" has ratio 1.01158 and gives
        // about 0.00576.
        deviation = bandValue == 0.0 ? 1.0 / ratio : (ratio - 1.0) / (ratio + 1.0);
    }
    // Also catches extreme dB figures: for "7000dB" the ratio overflows to infinity and 1 / ratio
    // is 0.
    if (!(deviation > 0.0) || !std::isfinite(deviation)) {
        error = "target \"" + std::string(text) + "\" must give a deviation above 0";
        return std::nullopt;
    }
    return TargetDeviation{deviation, std::string(text), unit};
}

double DeviationInUnit(double deviation, TargetUnit unit) {
    switch (unit) {
        case TargetUnit::kRippleDb:
            return deviation >= 1.0 ? INFINITY
                                    : 20.0 * std::log10((1.0 + deviation) / (1.0 - deviation));
        case TargetUnit::kAttenuationDb:
            return -20.0 * std::log10(deviation);
        case TargetUnit::kLinear:
        default:
            return deviation;
    }
}

std::optional<BandTargetText> SplitBandTarget(std::string_view text, std::string& error) {
    const size_t equals = text.find('=');
    int band = 0;
    // Without "=" this is the whole text, which the check on `equals` below then refuses.
    const std::string_view bandText = text.substr(0, equals);
    const auto [stop, failure] =
        std::from_chars(bandText.data(), bandText.data() + bandText.size(), band);
    if (equals == std::string_view::npos || bandText.empty() || failure != std::errc() ||
        stop != bandText.data() + bandText.size() || band < 1 || band > 10) {
        error = "--target takes BAND=VALUE with BAND 1 to 10, not \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    return BandTargetText{band, std::string(text.substr(equals + 1))};
}
