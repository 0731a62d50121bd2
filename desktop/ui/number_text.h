#pragma once

#include <string>
#include <string_view>

// The text rules of numeric edit fields, with no Qt and no engine behind them,
// so the rules can be checked on their own.
//
// A field is read as at most its first kFieldReadLimit characters. Leading and
// trailing blanks and tabs are allowed, nothing else may surround the number.

inline constexpr std::size_t kFieldReadLimit = 31;

// Reads a decimal floating-point number: optional sign, digits with an optional
// point (".5" and "5." included), optional exponent (e or E, optional sign,
// digits). A value of zero must be written starting with the digit 0, so "+0"
// and ".0" are refused while "0" and "0.0" are read. "nan", "inf", hexadecimal
// forms and values beyond the range of double are refused.
// Returns true and sets `value` on success; leaves `value` untouched otherwise.
bool ParseFieldNumber(std::string_view text, double& value);

// True when `text` is a number ParseFieldNumber reads or the start of one, so
// that characters typed at its end can still make it one: "", "-", "+", ".",
// "-.", "+0", "1e", "1e-" are starts of numbers; "1x", "--", "e5", "- 1",
// "+0e1" (a zero written with a sign) and "1e999" (out of range) are not.
bool IsNumberPrefix(std::string_view text);

// Reads a decimal integer: optional sign and one or more digits, in the range of
// a 32-bit signed int. Returns true and sets `value` on success; leaves `value`
// untouched otherwise.
bool ParseFieldInteger(std::string_view text, int& value);

// Writes a number as a field shows it: general format with 15 significant digits
// and the C locale's point ("0.5", "1", "1e-05", "-2.5e+20"), like printf "%.15g",
// except that negative zero shows as "0" so that the field reads it back.
std::string FormatFieldNumber(double value);
