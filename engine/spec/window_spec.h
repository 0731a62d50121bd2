#pragma once

#include <string>

// The requirements of a window design, as the user typed them; "" for none.
struct WindowTargets {
    std::string transition;  // transition width, normalised frequency ("0.05")
    std::string stop;        // stop-band deviation or attenuation ("60dB")
    std::string pass;        // pass-band deviation or ripple ("0.1dB")
};

// One window-method specification as the Window dialog holds and remembers it
// and as a .wfir file stores it. A default-constructed WindowSpec holds the values
// the remembered specification has when the program starts. Frequencies are
// normalised to the sampling rate (0 to 0.5).
struct WindowSpec {
    int filterType = 0;               // index of the "Filter-Type" item: 0 lowpass to 3 bandstop
    int windowType = 0;               // index of the "Window-Type" item: 0 rectangle to 6 Chebyshev
    int filterLength = 35;            // taps
    int bitWidth = 0;                 // 0 to 32; 0 = floating-point taps
    double cutOffFrequency = 0.25;    // lowpass and highpass
    double lowFrequency = 0.1;        // bandpass and bandstop
    double highFrequency = 0.3;       // bandpass and bandstop
    double hammingAlpha = 0.5;        // generalized Hamming window
    double kaiserAttenuation = 30.0;  // Kaiser window, dB
    double chebyshevRipple = 30.0;    // Chebyshev window, dB (kept, not used by the design)
    double chebyshevTransition = 0.05;  // Chebyshev window, transition width
    WindowTargets targets;
    // The sampling rate in Hz (see RemezSpec::sampleRate); 0 when normalised.
    double sampleRate = 0.0;
};
