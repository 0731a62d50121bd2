#include "spec/fir_file.h"

#include <algorithm>
#include <string_view>

#include "spec/spec_file_lines.h"
#include "spec/target_deviation.h"

namespace {

// Band slot (0-based) of a band line's key: the key as a decimal digit, where "0"
// and anything that is not a digit address band 10. "Band 12#" thus addresses band 2.
int BandSlotOfKey(char key) {
    if (key >= '1' && key <= '9') {
        return key - '1';
    }
    return RemezSpec::kBandSlots - 1;
}

// Stores up to four fields of a band line (`rest` follows the "#") into `band`,
// one by one. Returns false when a field found the line used up: the reading of
// the file ends there, with the fields stored so far kept.
bool ReadBandFields(std::string_view rest, BandSpec& band) {
    double* const fields[] = {&band.lowerEdge, &band.upperEdge, &band.value, &band.weight};
    constexpr int kFieldCount = 4;
    size_t pos = 0;
    for (int field = 0; field < kFieldCount; ++field) {
        while (pos < rest.size() && rest[pos] == ' ') {
            ++pos;
        }
        if (pos >= rest.size()) {
            return false;
        }
        *fields[field] = ReadLeadingDecimal(rest.substr(pos));
        if (field < kFieldCount - 1) {
            // On to the first blank after the field's text (or the end of the line).
            pos = std::min(rest.find(' ', pos), rest.size());
        }
    }
    return true;
}

// Band slot (0-based) a target line names: "1" to "10" exactly; -1 otherwise.
int BandSlotOfTargetName(std::string_view name) {
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (name == std::to_string(slot + 1)) {
            return slot;
        }
    }
    return -1;
}

// The targets of the file's target lines, read against the band values the file
// left in `spec`: a line that names no band or whose value is no target for its
// band is skipped; of two lines for a band the later wins.
std::array<std::string, RemezSpec::kBandSlots> FileTargets(const std::vector<TargetLine>& lines,
                                                           const RemezSpec& spec) {
    std::array<std::string, RemezSpec::kBandSlots> targets{};
    for (const TargetLine& line : lines) {
        const int slot = BandSlotOfTargetName(line.name);
        std::string error;
        if (slot >= 0 && ParseTargetDeviation(line.value, spec.bands[slot].value, error)) {
            targets[slot] = line.value;
        }
    }
    return targets;
}

}  // namespace

void WriteFirFile(std::ostream& out, const RemezSpec& spec) {
    WriteTypeAndLengthLines(out, spec.filterType, spec.filterLength);
    WriteSpecFileLine(out, "G#%d\n", spec.gridDensity);
    WriteSpecFileLine(out, "B#%d\n", spec.bandCount);
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        const BandSpec& band = spec.bands[slot];
        WriteSpecFileLine(out, "Band %2d#  %-10G  %-10G  %-10G  %-10G\n", slot + 1, band.lowerEdge,
                          band.upperEdge, band.value, band.weight);
    }
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (!spec.targets[slot].empty()) {
            WriteTargetLine(out, std::to_string(slot + 1), spec.targets[slot]);
        }
    }
}

void ReadFirFile(std::istream& in, RemezSpec& spec) {
    const std::vector<TargetLine> targets = ReadSpecFileLines(in, [&spec](const KeyedLine& line) {
        if (ReadTypeOrLengthLine(line, spec.filterType, spec.filterLength)) {
            return true;
        }
        switch (line.key) {
            case 'G':
                spec.gridDensity = ReadLeadingInteger(line.rest);
                return true;
            case 'B':
                spec.bandCount = ReadLeadingInteger(line.rest);
                return true;
            default:
                return ReadBandFields(line.rest, spec.bands[BandSlotOfKey(line.key)]);
        }
    });
    spec.targets = FileTargets(targets, spec);
}
