/*
 * Builds the read-out texts by joining short formatted items. Each public function starts with the
 * point's position, as a frequency or an index, and appends the values found there.
 * FrequencyReadout supplies the frequency item for the response, delay and zero texts, so all of
 * them round and choose units alike.
 */
#include "plot/plot_readout.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

#include "spec/sample_rate.h"

namespace {

// snprintf returns the length the full text would need, so it is capped at the 127 characters that
// fit; a negative result, an encoding error, gives an empty text.
template <class... Args>
std::string Formatted(const char* format, Args... args) {
    char text[128];
    const int length = std::snprintf(text, sizeof text, format, args...);
    return length < 0 ? std::string()
                      : std::string(text, std::min<size_t>(length, sizeof text - 1));
}

// What a channel of `kind` is called in the read-out.
const char* KindName(int kind) {
    switch (static_cast<DisplayKind>(kind)) {
        case DisplayKind::kAbsolute:
            return "|H|";
        case DisplayKind::kReal:
            return "Re";
        case DisplayKind::kImaginary:
            return "Im";
        case DisplayKind::kPhase:
            return "phase";
        case DisplayKind::kCorrectedPhase:
            return "unwrapped phase";
        case DisplayKind::kNone:
        default:
            return "value";
    }
}

bool IsPhase(int kind) {
    return kind == static_cast<int>(DisplayKind::kPhase) ||
           kind == static_cast<int>(DisplayKind::kCorrectedPhase);
}

// A displayed value with its unit: decibels to a hundredth, radians to a
// thousandth, other linear values with five significant digits.
std::string ChannelReadout(const DisplayChannel& channel, int index) {
    // The index is not checked here; ResponseReadout tests it against the buffer size first.
    const double value = channel.buffer[static_cast<size_t>(index)];
    const char* name = KindName(channel.kind);
    // The scale is tested before the kind, so a nonzero log gives decibels whatever the channel
    // shows.
    if (channel.log != 0) {
        return Formatted("%s = %.2f dB", name, value);
    }
    if (IsPhase(channel.kind)) {
        return Formatted("%s = %.3f rad", name, value);
    }
    return Formatted("%s = %.5g", name, value);
}

}  // namespace

std::string FrequencyReadout(double normalised, double rateHz) {
    std::string text = Formatted("f = %.4f", normalised);
    // At 48000 Hz a normalised 0.0708 is 3398.4 Hz, shown as 3.40 when the unit is kHz.
    if (rateHz > 0.0) {
        const FrequencyUnit unit = UnitForRate(rateHz);
        text += Formatted(" (%.2f %s)", normalised * rateHz / UnitScale(unit), UnitName(unit));
    }
    return text;
}

std::string ResponseReadout(const PlotData& data, int index, double rateHz) {
    // The factor 2.0 also forces a floating-point division: index 145 of 1024 points gives 145 /
    // 2048 = 0.0708.
    std::string text = data.Mode() == static_cast<int>(GlobalMode::kFrequencyDomain)
                           ? FrequencyReadout(index / (2.0 * data.PointCount()), rateHz)
                           : Formatted("n = %d", index);
    for (int channel = 1; channel <= 2; ++channel) {
        const DisplayChannel& shown = data.Channel(channel);
        // An index outside a channel's buffer leaves out that channel's item, while the position
        // is still shown.
        if (shown.Shown() && index >= 0 && static_cast<size_t>(index) < shown.buffer.size()) {
            text += "  " + ChannelReadout(shown, index);
        }
    }
    return text;
}

std::string TapReadout(const std::vector<double>& taps, int index, bool step) {
    // One past the tap, so the running sum includes it: taps 0.1, 0.2, 0.3 at index 1 give 0.3.
    // The index must name an existing tap.
    const auto end = taps.begin() + index + 1;
    return step ? Formatted("n = %d  step = %.5g", index, std::accumulate(taps.begin(), end, 0.0))
                : Formatted("n = %d  h = %.5g", index, taps[static_cast<size_t>(index)]);
}

std::string DelayReadout(double delay, int index, int bins, double rateHz) {
    return FrequencyReadout(index / (2.0 * bins), rateHz) +
           Formatted("  delay = %.2f samples", delay);
}

std::string ZeroReadout(const ZeroGroup& zero, double rateHz) {
    const double re = zero.position.real();
    const double im = zero.position.imag();
    const double angle = std::arg(zero.position);
    // The sign is printed apart from the magnitude to give "a - bj"; signbit also shows a negative
    // zero as '-'.
    std::string text =
        Formatted("zero = %.4f %c %.4fj  r = %.4f  angle = %.4f rad  ", re,
                  std::signbit(im) ? '-' : '+', std::fabs(im), std::abs(zero.position), angle);
    // std::arg lies within -pi .. pi, so the absolute angle gives 0 .. 0.5 cycles per sample, the
    // same for both zeros of a conjugate pair.
    text += FrequencyReadout(std::fabs(angle) / (2.0 * std::numbers::pi), rateHz);
    if (zero.multiplicity > 1) {
        text += Formatted("  x%d", zero.multiplicity);
    }
    return text;
}
