#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "base/result.h"

// A signal read or written block by block, so that memory stays bounded
// whatever the file's length. Samples are interleaved frames (channel 0 to
// channels - 1 of frame 0, then frame 1, ...) at full scale +-1: a 16-bit PCM
// sample s is s / 32768, which a double holds exactly up to 32 bits.

struct SignalFormat {
    int channels = 1;         // 1 to 8
    double sampleRate = 0.0;  // Hz; 0 when the file does not say (CSV)
    // 8 to 32 for a PCM file (its samples are then integers times 2^(1 - pcmBits));
    // 0 for floating-point samples.
    int pcmBits = 0;
};

class SignalSource {
public:
    virtual ~SignalSource() = default;
    virtual const SignalFormat& Format() const = 0;
    // The file's frames when its header says (a WAV file), for progress.
    virtual std::optional<long long> FrameCount() const = 0;
    // Fills the front of `interleaved` (a whole number of frames long) with the
    // next frames; returns how many frames, 0 at the end, or a Failure whose
    // message names the file and what is wrong with it.
    virtual Result<std::size_t> Read(std::span<double> interleaved) = 0;
};

class SignalSink {
public:
    // A sink destroyed before Finish succeeded leaves no file behind.
    virtual ~SignalSink() = default;
    // Appends whole frames. Failure: the message names the file and the fault.
    virtual Result<void> Write(std::span<const double> interleaved) = 0;
    // Completes the file and puts it in place of any file of that name.
    virtual Result<void> Finish() = 0;
    // Samples that lay outside the output format's range and were clipped to it.
    virtual long long SaturatedSamples() const = 0;
};
