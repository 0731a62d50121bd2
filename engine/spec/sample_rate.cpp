#include "spec/sample_rate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

// More decimals than the smallest double needs (its digits end 1074 binary
// places, about 330 decimal places, below the point) are never asked for.
constexpr int kMostDecimals = 340;

}  // namespace

double UnitScale(FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::kKilohertz:
            return 1e3;
        case FrequencyUnit::kMegahertz:
            return 1e6;
        case FrequencyUnit::kHertz:
            break;
    }
    return 1.0;
}

const char* UnitName(FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::kKilohertz:
            return "kHz";
        case FrequencyUnit::kMegahertz:
            return "MHz";
        case FrequencyUnit::kHertz:
            break;
    }
    return "Hz";
}

FrequencyUnit UnitForRate(double rateHz) {
    const double magnitude = std::fabs(rateHz);
    if (magnitude >= 1e6) {
        return FrequencyUnit::kMegahertz;
    }
    if (magnitude >= 1e3) {
        return FrequencyUnit::kKilohertz;
    }
    return FrequencyUnit::kHertz;
}

double NormalisedFrequency(double value, FrequencyUnit unit, double rateHz) {
    return value * UnitScale(unit) / rateHz;
}

double FrequencyInUnit(double normalised, FrequencyUnit unit, double rateHz) {
    const double value = normalised * rateHz / UnitScale(unit);
    // A file keeps about 1e-6 of the rate: show the decimals of the unit that
    // resolve that, and no more, so that the digits lost to the file's six
    // significant digits do not show. The decimals reach as far as the smallest
    // rate asks (1e-300 Hz), and the text holds them beside the largest value.
    const double resolution = 1e-6 * rateHz / UnitScale(unit);
    const int decimals =
        std::clamp(static_cast<int>(std::floor(-std::log10(resolution))), 0, kMostDecimals);
    char text[2 * kMostDecimals];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::strtod(text, nullptr);
}

std::string SampleRateText(double rateHz) {
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, rateHz, std::chars_format::fixed);
    if (written.ec != std::errc{}) {
        return {};
    }
    return std::string(text, written.ptr);
}

std::optional<double> SampleRateOfText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double rate = 0.0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), rate);
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size() || !std::isfinite(rate) ||
        rate <= 0.0) {
        return std::nullopt;
    }
    return rate;
}

std::string HertzText(double hertz) {
    // Rounded to 4 significant digits before the unit is picked, so that
    // 999.96 Hz reads "1 kHz", not "1000 Hz"; beyond 9999 MHz the digits are
    // written out rather than as an exponent.
    char text[2 * kMostDecimals];
    std::snprintf(text, sizeof text, "%.3e", hertz);
    const double rounded = std::strtod(text, nullptr);
    const FrequencyUnit unit = UnitForRate(rounded);
    const double value = rounded / UnitScale(unit);
    const char* const format = std::fabs(value) < 1e4 ? "%.4g %s" : "%.0f %s";
    std::snprintf(text, sizeof text, format, value, UnitName(unit));
    return text;
}
