#pragma once

#include <iosfwd>
#include <string>

// The picture and the numbers that the desktop program's display shows after a
// design, written to files by tapforge-cli.

// The series the display shows first: the response bins after a design, or
// the window values of a "Window" request.
struct ResponseView {
    const double* re = nullptr;  // pointCount values
    const double* im = nullptr;  // pointCount values
    int pointCount = 0;
    bool windowValues = false;   // false: the 1024-bin response; true: the window values
};

// Zero-pads taps[0 .. tapCount-1] to 2048 points and transforms them forward;
// re, im: 2048 doubles each, replaced by the spectrum (bin k at frequency
// k / 2048). tapCount: 1 to 2048.
void ResponseSpectrum(const double* taps, int tapCount, double* re, double* im);

// Writes the plot as the display dialog first shows it, width x height pixels
// (each at least 1), as an SVG file at `path`, replacing an existing file only
// once the new one is complete. False, with a message on `err`, when the file
// cannot be written.
bool WritePlotSvg(const ResponseView& view, int width, int height, const std::string& path,
                  std::ostream& err);

// Writes the bins of `view` (a response) as CSV with the header
// "bin,frequency,real,imaginary,magnitude,magnitude_db,phase": frequency k / 2048,
// magnitude in dB and phase as the display computes them, 17 significant digits.
// Same replacement and failure rules as WritePlotSvg.
bool WriteResponseCsv(const ResponseView& view, const std::string& path, std::ostream& err);
