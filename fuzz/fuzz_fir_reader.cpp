// libFuzzer target: any bytes as a .fir file, read on top of the program-start
// specification, then saved and read again. The settings of its comment lines
// must come out as the reader promises: a known method, a kind that reads in
// its normalised form ("" the general filter), each shape one that reads, is
// not flat and is kept in its normalised form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "remez/band_shape.h"
#include "round_trip.h"
#include "spec/filter_kind.h"
#include "spec/fir_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    RemezSpec spec;
    ReadFirFile(in, spec);
    if (spec.method != DesignMethod::kEquiripple && spec.method != DesignMethod::kLeastSquares) {
        std::abort();
    }
    if (!ParseFilterKind(spec.kind) || NormalisedKindText(spec.kind) != spec.kind) {
        std::abort();
    }
    for (const std::string& shape : spec.shapes) {
        const std::optional<BandShape> read = ParseBandShape(shape);
        if (!shape.empty() && (!read || read->IsFlat() || NormalisedShapeText(shape) != shape)) {
            std::abort();
        }
    }

    std::vector<double> numbers;
    for (const BandSpec& band : spec.bands) {
        numbers.insert(numbers.end(), {band.lowerEdge, band.upperEdge, band.value, band.weight});
    }
    CheckSaveReadsBack(spec, numbers, &ReadFirFile, &WriteFirFile);
    return 0;
}
