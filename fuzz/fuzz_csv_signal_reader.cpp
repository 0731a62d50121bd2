// libFuzzer target: any bytes as a CSV signal, read to the end in blocks of
// five frames. Reading must end in samples or a message naming the file; every
// sample read is finite, and the channel count stays within 1 to 8.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "signal/csv_signal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<SignalSource> source =
        CsvSignalOfText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.csv");
    const int channels = source->Format().channels;
    if (channels < 1 || channels > 8) {
        std::abort();
    }
    std::vector<double> block(5 * static_cast<std::size_t>(channels));
    for (;;) {
        const Result<std::size_t> read = source->Read(block);
        if (!read) {
            if (read.Message().rfind("fuzz.csv", 0) != 0) {
                std::abort();
            }
            return 0;
        }
        if (*read == 0) {
            return 0;
        }
        for (std::size_t i = 0; i < *read * static_cast<std::size_t>(channels); ++i) {
            if (!std::isfinite(block[i])) {
                std::abort();
            }
        }
    }
}
