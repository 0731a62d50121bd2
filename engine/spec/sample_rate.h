#pragma once

#include <optional>
#include <string>
#include <string_view>

// Frequencies in hertz beside the normalised frequencies (cycles per sample,
// 0 to 0.5) every designer and file works in. A sampling rate is in Hz,
// finite and above 0; a value in a unit is value x UnitScale(unit) Hz.

enum class FrequencyUnit { kHertz, kKilohertz, kMegahertz };

// 1, 1e3 or 1e6.
double UnitScale(FrequencyUnit unit);

// "Hz", "kHz" or "MHz".
const char* UnitName(FrequencyUnit unit);

// The unit a rate reads best in: MHz from 1 MHz, kHz from 1 kHz, else Hz.
FrequencyUnit UnitForRate(double rateHz);

// The normalised frequency of `value` in `unit` at `rateHz`, computed as
// value x UnitScale(unit) / rateHz in that order (4.8 kHz at 48 kHz is
// exactly 0.1).
double NormalisedFrequency(double value, FrequencyUnit unit, double rateHz);

// The normalised frequency `normalised` in `unit` at `rateHz`, rounded to the
// decimals of the unit that resolve what a .fir file keeps (1e-6 of the
// rate), so that a value typed in a unit and stored reads back as typed
// (0.0708333 at 48 kHz is 3.4 kHz).
double FrequencyInUnit(double normalised, FrequencyUnit unit, double rateHz);

// The rate as a #SampleRate line holds it: fixed notation, the fewest digits
// that read back to the same double, no exponent ("48000", "22050.5").
std::string SampleRateText(double rateHz);

// The rate `text` names (leading and trailing blanks allowed) when it is a
// finite number above 0; nothing otherwise.
std::optional<double> SampleRateOfText(std::string_view text);

// A frequency in hertz for a message, in the unit UnitForRate picks for it,
// with 4 significant digits: "12.46 kHz", "440 Hz", "1.5 MHz".
std::string HertzText(double hertz);
