#pragma once

#include <string>
#include <vector>

// The frequency response of a known design, as a design request hands it to
// the display: a 51-tap Hamming-window lowpass with cut-off 0.1, its taps
// zero-padded to 2048 points and transformed; the first 1024 bins are kept.
// For the display's benchmark and the screenshots.
struct LowpassResponse {
    std::vector<double> re;  // 1024 real parts, bin k at frequency k / 2048
    std::vector<double> im;  // 1024 imaginary parts
};

// Designs the filter, writes its design log to `logPath` (nothing is written
// when it is empty) and returns the response.
LowpassResponse DesignLowpassResponse(const std::string& logPath);
