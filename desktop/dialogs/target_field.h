#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class DataExchange;
struct RequirementResult;

// A requirement's edit field: the target as the user types it ("0.01", "0.1dB",
// "60dB"; empty for none). Leading and trailing blanks are dropped. Text that
// `isTarget` refuses stops the exchange with `message`.
void ExchangeTarget(DataExchange& exchange, int id, std::string& target,
                    const std::function<bool(std::string_view text)>& isTarget,
                    const char* message);

// A band's deviation target, read with the command line's rules for a band whose
// desired value is `bandValue`.
void ExchangeDeviationTarget(DataExchange& exchange, int id, std::string& target,
                             double bandValue);

// The tooltip of an Achieved cell of integer taps: what the float design
// achieved against the same target, "Float design: 63.25 dB". The cell itself,
// about 50 dialog units wide, holds the integer taps' figure alone.
QString FloatDesignToolTip(const RequirementResult& floatResult);

inline constexpr const char* kTargetMessage =
    "Please enter a target: a deviation (0.01), a ripple (0.1dB) or, for a band of value 0, "
    "an attenuation (60dB).";
inline constexpr const char* kTransitionTargetMessage =
    "Please enter a transition width: a number above 0 (0.05).";
