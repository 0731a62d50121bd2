#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "signal/signal_stream.h"

// Signal files by their extension: .wav through libsndfile, .csv through the
// engine's CSV reader and writer. A build without libsndfile (the Windows
// cross-build) refuses WAV files with a message saying so.

enum class SignalOutputFormat {
    kDefault,  // WAV: 32-bit float; CSV: text
    kPcm16,    // WAV only: rounded to nearest, ties to even, clipped at full scale
    kPcm24,
    kFloat,  // WAV only: 32-bit float
};

// Opens `path` (UTF-8) for reading. Failure: the message names the file and
// what is wrong (unknown extension, malformed, unsupported encoding, more
// than 8 channels).
Result<std::unique_ptr<SignalSource>> OpenSignalFile(const std::string& path);

// Creates `path` for `input`'s channels and rate in `format`; the file appears
// only when the sink finishes. Failure: as above, or a format that does not
// fit the extension.
Result<std::unique_ptr<SignalSink>> CreateSignalFile(const std::string& path,
                                                     const SignalFormat& input,
                                                     SignalOutputFormat format);
