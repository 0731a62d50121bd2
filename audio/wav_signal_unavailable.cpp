/*
 * Both functions fail at once, naming the path before the shared message, and neither opens a file
 * nor looks at the format.
 */
#include "wav_signal.h"

// The build without libsndfile (the Windows cross-build).

Result<std::unique_ptr<SignalSource>> OpenWavSignal(const std::string& path) {
    return Failure{"Could not read " + path + ": " + kWavUnavailableMessage};
}

Result<std::unique_ptr<SignalSink>> CreateWavSignal(const std::string& path, const SignalFormat&,
                                                    SignalOutputFormat) {
    return Failure{"Could not write " + path + ": " + kWavUnavailableMessage};
}
