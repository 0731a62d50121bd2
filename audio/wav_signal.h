#pragma once

#include <memory>
#include <string>

#include "audio/signal_files.h"
#include "base/result.h"
#include "signal/signal_stream.h"

// WAV files through libsndfile: read as PCM of 8 (unsigned) to 32 bits or 32-
// and 64-bit float, 1 to 8 channels; written as 32-bit float, 16- or 24-bit PCM.
// A build without libsndfile refuses both with kWavUnavailableMessage.

inline constexpr const char* kWavUnavailableMessage =
    "this build of Tapforge reads and writes CSV signal files only, not WAV";

// `path` (UTF-8) for reading. Failure: "Could not read PATH: REASON".
Result<std::unique_ptr<SignalSource>> OpenWavSignal(const std::string& path);

// `path` for `input`'s channels at its rate rounded to whole hertz, in `format`
// (kDefault is 32-bit float). Written to a temporary file beside `path` and put
// in place by Finish. Failure: "Could not write PATH: REASON".
Result<std::unique_ptr<SignalSink>> CreateWavSignal(const std::string& path,
                                                    const SignalFormat& input,
                                                    SignalOutputFormat format);
