#pragma once

#include <functional>
#include <string>
#include <string_view>

class CTemplateDlg;
class DataExchange;
struct RequirementCheck;

// A requirement's edit field: the target as the user types it ("0.01", "0.1dB",
// "60dB"; empty for none). Leading and trailing blanks are dropped. Text that
// `isTarget` refuses stops the exchange with `message`.
void ExchangeTarget(DataExchange& exchange, int id, std::string& target,
                    const std::function<bool(std::string_view text)>& isTarget,
                    const char* message);

// A band's deviation target, read with the command line's rules for a band whose
// desired value is `bandValue`.
void ExchangeDeviationTarget(DataExchange& exchange, int id, std::string& target, double bandValue);

// What a design achieved against its targets, as the Achieved cells show it.
struct DesignAchievement {
    const RequirementCheck* check = nullptr;       // nullptr: nothing (as after a Load)
    const RequirementCheck* floatCheck = nullptr;  // the float twin's figures; nullptr: none
    // False for an equiripple design that did not converge: its figures are
    // those of no optimum, and every cell that shows one is marked, met or not.
    bool converged = true;
};

// Shows in the Achieved cell `cell` what the design achieved against the target
// named `key` in `achieved.check` (nothing without such a result, or without a
// check), marked when it misses or the design did not converge. The float
// design's figure against the same target (in `achieved.floatCheck`, when
// given) is the cell's tooltip, "Float design: 63.25 dB": the cell, about 50
// dialog units wide, holds the integer taps' alone.
void ShowAchievedCell(CTemplateDlg& dialog, int cell, std::string_view key,
                      const DesignAchievement& achieved);

inline constexpr const char* kTargetMessage =
    "Please enter a target: a deviation (0.01), a ripple (0.1dB) or, for a band of value 0, "
    "an attenuation (60dB).";
inline constexpr const char* kTransitionTargetMessage =
    "Please enter a transition width: a number above 0 (0.05).";
