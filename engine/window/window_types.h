#pragma once

// Codes of the window-method designer, as the Window dialog's combo boxes and
// the .wfir file number them.
enum class WindowFilterType { kLowpass = 1, kHighpass = 2, kBandpass = 3, kBandstop = 4 };

enum class WindowType {
    kRectangle = 1,
    kTriangle = 2,
    kHamming = 3,
    kGeneralizedHamming = 4,
    kHanning = 5,
    kKaiser = 6,
    kChebyshev = 7,
};

// The items of the Window dialog's "Window-Type" list, by index (WindowType - 1).
inline constexpr const char* kWindowTypeNames[] = {
    "Rectangle", "Triangle", "Hamming", "Generalized Hamming", "Hanning", "Kaiser", "Chebyshev"};
