/*
 * Picks the reader or writer of a signal file from the extension of its path alone; the content is
 * not looked at here. Both functions lower the extension's case first, so "f.WAV" goes to the WAV
 * code, and return what that code returns, failures included. Any other extension gives a Failure
 * naming the path.
 */
#include "audio/signal_files.h"

#include "files/file_extension.h"
#include "signal/csv_signal.h"
#include "wav_signal.h"

namespace {

const char* const kKnownExtensions = "expected .wav or .csv";

}  // namespace

Result<std::unique_ptr<SignalSource>> OpenSignalFile(const std::string& path) {
    const std::string extension = LowerCaseExtension(path);
    if (extension == ".wav") {
        return OpenWavSignal(path);
    }
    if (extension == ".csv") {
        return OpenCsvSignal(path);
    }
    return Failure{"Could not read " + path + ": not a signal file (" + kKnownExtensions + ")"};
}

Result<std::unique_ptr<SignalSink>> CreateSignalFile(const std::string& path,
                                                     const SignalFormat& input,
                                                     SignalOutputFormat format) {
    const std::string extension = LowerCaseExtension(path);
    if (extension == ".wav") {
        return CreateWavSignal(path, input, format);
    }
    if (extension == ".csv") {
        // Refused before the CSV writer is called, so nothing is created. Even kFloat fails here:
        // only kDefault fits text.
        if (format != SignalOutputFormat::kDefault) {
            return Failure{"Could not write " + path +
                           ": a CSV file holds its samples as text; pcm16, pcm24 and float are "
                           "WAV formats"};
        }
        return CreateCsvSignal(path, input.channels);
    }
    return Failure{"Could not write " + path + ": not a signal file (" + kKnownExtensions + ")"};
}
