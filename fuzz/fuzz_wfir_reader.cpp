// libFuzzer target: any bytes as a .wfir file, read on top of the program-start
// specification, then saved and read again.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "round_trip.h"
#include "spec/wfir_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    WindowSpec spec;
    ReadWfirFile(in, spec);
    CheckSaveReadsBack(
        spec,
        {spec.cutOffFrequency, spec.lowFrequency, spec.highFrequency, spec.hammingAlpha,
         spec.kaiserAttenuation, spec.chebyshevRipple, spec.chebyshevTransition},
        &ReadWfirFile, &WriteWfirFile);
    return 0;
}
