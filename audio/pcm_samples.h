#pragma once

#include <cstdint>

// Samples at full scale +-1 as the integers of a PCM file of `bits` bits (8 to
// 32): x * 2^(bits - 1) rounded to nearest with ties to even, clipped to
// -2^(bits - 1) .. 2^(bits - 1) - 1.
struct PcmSample {
    std::int32_t value = 0;
    bool saturated = false;  // clipped, or not a number (then 0)
};
PcmSample PcmSampleOf(double sample, int bits);
