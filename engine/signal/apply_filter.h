#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/design_control.h"
#include "base/result.h"
#include "signal/signal_stream.h"

// Runs a whole signal through a design's taps, from a source to a sink, block
// by block, optionally measuring the spectra of input and output.

struct ApplyFilterRequest {
    std::vector<double> taps;  // the design's taps (integers at bitWidth > 0)
    int bitWidth = 0;          // 0: floating-point taps; 1 to 32: integer taps
    bool spectra = false;      // also measure WelchSpectrum of input and output
    // Stop between blocks; progress as DesignStage::kSignalFilter after every
    // block: done and total in thousands of frames (total at least 1) when
    // the source says how many, else done alone with total 0.
    DesignControl control;
};

struct SignalSpectra {
    int segmentLength = 0;        // WelchSegmentLength(taps)
    std::vector<double> inputDb;  // segmentLength / 2 + 1 values each
    std::vector<double> outputDb;
};

struct ApplyFilterOutcome {
    long long frames = 0;
    int channels = 0;
    double sampleRate = 0.0;  // the source's, Hz (0 when it names none)
    long long saturated = 0;  // the sink's SaturatedSamples
    std::optional<SignalSpectra> spectra;
};

// A design's frequencies are fractions of the rate it runs at: for a signal
// at another rate than the design's (both in Hz, 0 for none) the note that
// tells the user so, "the signal is sampled at 44100 Hz, the design at 48000
// Hz: its frequencies scale with the signal's rate"; "" when either names no
// rate or they agree.
std::string RateMismatchNote(double signalRate, double designRate);

// Filters every frame of `source` into `sink` and finishes the sink. Fails
// with the source's or sink's message, or kStoppedMessage; the sink is then
// not finished, so no output file is left.
Result<ApplyFilterOutcome> ApplyFilter(SignalSource& source, SignalSink& sink,
                                       const ApplyFilterRequest& request);
