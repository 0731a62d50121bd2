#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "signal/signal_stream.h"

// Signals as CSV text: one comma-separated column per channel (1 to 8), one
// row per frame, an optional first row of names that is not numeric.

// Opens `path` (UTF-8) for reading; the first row fixes the channel count.
// Failure: the message names the file and what is wrong.
Result<std::unique_ptr<SignalSource>> OpenCsvSignal(const std::string& path);

// Reads CSV text from memory, for the fuzz target and tests; `name` stands for
// the file in messages.
std::unique_ptr<SignalSource> CsvSignalOfText(std::string text, const std::string& name);

// A CSV file `path` of `channels` columns under the header "ch1,ch2,...", each
// sample the shortest text that reads back to the same double. Written to a
// temporary file beside it and put in place by Finish.
Result<std::unique_ptr<SignalSink>> CreateCsvSignal(const std::string& path, int channels);
