#pragma once

#include <string>

class DataExchange;

// A requirement's edit field: the target as the user types it ("0.01", "0.1dB",
// "60dB"; empty for none), read with the command line's rules for a band whose
// desired value is `bandValue`. Leading and trailing blanks are dropped. Text
// that is no target stops the exchange with kTargetMessage.
void ExchangeTarget(DataExchange& exchange, int id, std::string& target, double bandValue);

inline constexpr const char* kTargetMessage =
    "Please enter a target: a deviation (0.01), a ripple (0.1dB) or, for a band of value 0, "
    "an attenuation (60dB).";
