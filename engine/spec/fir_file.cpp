#include "spec/fir_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "remez/band_shape.h"
#include "spec/filter_kind.h"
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

// Band slot (0-based) a setting names: "1" to "10" exactly; -1 otherwise.
int BandSlotOfName(std::string_view name) {
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (name == std::to_string(slot + 1)) {
            return slot;
        }
    }
    return -1;
}

// A per-band setting's TEXT "B REST": the band slot and REST, or nothing when
// B names no band 1 to 10.
struct BandText {
    int slot;
    std::string_view rest;
};

std::optional<BandText> BandTextOf(std::string_view text) {
    const std::optional<NamedText> named = SplitNamedText(text);
    const int slot = named ? BandSlotOfName(named->name) : -1;
    if (slot < 0) {
        return std::nullopt;
    }
    return BandText{slot, named->rest};
}

void WriteMethod(std::ostream& out, const RemezSpec& spec) {
    if (spec.method != DesignMethod::kEquiripple) {
        WriteCommentSetting(out, "Method", DesignMethodName(spec.method));
    }
}

void ReadMethod(std::string_view text, RemezSpec& spec) {
    if (const std::optional<DesignMethod> method = DesignMethodNamed(text)) {
        spec.method = *method;
    }
}

void WriteKind(std::ostream& out, const RemezSpec& spec) {
    if (!spec.kind.empty()) {
        WriteCommentSetting(out, "Kind", spec.kind);
    }
}

// A kind ParseFilterKind takes, kept with its blanks made single spaces; any
// other text is skipped.
void ReadKind(std::string_view text, RemezSpec& spec) {
    if (ParseFilterKind(text)) {
        spec.kind = NormalisedKindText(text);
    }
}

void WriteShapes(std::ostream& out, const RemezSpec& spec) {
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (!spec.shapes[slot].empty()) {
            WriteCommentSetting(out, "Shape", std::to_string(slot + 1) + ' ' + spec.shapes[slot]);
        }
    }
}

// A shape that reads and is not flat: a flat band is one without a line.
void ReadShape(std::string_view text, RemezSpec& spec) {
    const std::optional<BandText> band = BandTextOf(text);
    if (!band) {
        return;
    }
    if (const std::optional<BandShape> shape = ParseBandShape(band->rest);
        shape && !shape->IsFlat()) {
        spec.shapes[band->slot] = NormalisedShapeText(band->rest);
    }
}

void WriteTargets(std::ostream& out, const RemezSpec& spec) {
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        if (!spec.targets[slot].empty()) {
            WriteTargetLine(out, std::to_string(slot + 1), spec.targets[slot]);
        }
    }
}

// Whether "60dB" is a ripple or an attenuation follows the band's value, which
// the file has set by the time the settings are read.
void ReadTarget(std::string_view text, RemezSpec& spec) {
    const std::optional<TargetLine> target = TargetOfText(text);
    const int slot = target ? BandSlotOfName(target->name) : -1;
    std::string error;
    if (slot >= 0 && ParseTargetDeviation(target->value, spec.bands[slot].value, error)) {
        spec.targets[slot] = target->value;
    }
}

// A setting a .fir keeps in comment lines after its band lines. Save writes the
// keys in this table's order, each only when it is used; a read applies each
// line's TEXT in file order once the band values are known, a TEXT that is no
// value of its key skipped like any comment; a file without lines of a key
// leaves the key's default (`clear`).
struct FirCommentKey {
    std::string_view key;
    void (*clear)(RemezSpec& spec);
    void (*write)(std::ostream& out, const RemezSpec& spec);
    void (*read)(std::string_view text, RemezSpec& spec);
};

constexpr FirCommentKey kFirCommentKeys[] = {
    {"Method", [](RemezSpec& spec) { spec.method = DesignMethod::kEquiripple; }, &WriteMethod,
     &ReadMethod},
    {"Kind", [](RemezSpec& spec) { spec.kind.clear(); }, &WriteKind, &ReadKind},
    {"Shape", [](RemezSpec& spec) { spec.shapes = {}; }, &WriteShapes, &ReadShape},
    {kTargetKey, [](RemezSpec& spec) { spec.targets = {}; }, &WriteTargets, &ReadTarget},
    {kSampleRateKey, [](RemezSpec& spec) { spec.sampleRate = 0.0; },
     [](std::ostream& out, const RemezSpec& spec) { WriteSampleRateLine(out, spec.sampleRate); },
     [](std::string_view text, RemezSpec& spec) { ReadSampleRate(text, spec.sampleRate); }},
};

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
    for (const FirCommentKey& key : kFirCommentKeys) {
        key.write(out, spec);
    }
}

void ReadFirFile(std::istream& in, RemezSpec& spec) {
    const std::vector<CommentSetting> settings =
        ReadSpecFileLines(in, [&spec](const KeyedLine& line) {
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
    for (const FirCommentKey& key : kFirCommentKeys) {
        key.clear(spec);
    }
    for (const CommentSetting& setting : settings) {
        for (const FirCommentKey& key : kFirCommentKeys) {
            if (setting.key == key.key) {
                key.read(setting.text, spec);
            }
        }
    }
}
