// libFuzzer target: any bytes as a .fir file, read on top of the program-start
// specification, then saved and read again.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "round_trip.h"
#include "spec/fir_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    RemezSpec spec;
    ReadFirFile(in, spec);

    std::vector<double> numbers;
    for (const BandSpec& band : spec.bands) {
        numbers.insert(numbers.end(), {band.lowerEdge, band.upperEdge, band.value, band.weight});
    }
    CheckSaveReadsBack(spec, numbers, &ReadFirFile, &WriteFirFile);
    return 0;
}
