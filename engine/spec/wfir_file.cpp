#include "spec/wfir_file.h"

#include "spec/spec_file_lines.h"
#include "spec/target_deviation.h"

namespace {

// The field a decimal key sets, or nullptr when the key is none of them.
double* DecimalFieldOfKey(char key, WindowSpec& spec) {
    switch (key) {
        case 'C':
            return &spec.cutOffFrequency;
        case 'O':
            return &spec.lowFrequency;
        case 'H':
            return &spec.highFrequency;
        case 'R':
            return &spec.chebyshevRipple;
        case 'S':
            return &spec.chebyshevTransition;
        case 'A':
            return &spec.hammingAlpha;
        case 'K':
            return &spec.kaiserAttenuation;
        default:
            return nullptr;
    }
}

// The targets of a window design as the file names them. `checkValue` tells
// whether a value is one: a transition width is a plain number; a stop target
// is read as for a band of value 0 ("60dB" an attenuation), a pass target as for
// a band of value 1 ("0.1dB" a ripple).
struct WindowTargetKind {
    const char* name;
    std::string WindowTargets::*member;
    bool (*checkValue)(std::string_view value);
};

bool IsTargetFor(std::string_view value, double bandValue) {
    std::string error;
    return ParseTargetDeviation(value, bandValue, error).has_value();
}

constexpr WindowTargetKind kWindowTargetKinds[] = {
    {"transition", &WindowTargets::transition,
     [](std::string_view value) { return !value.ends_with("dB") && IsTargetFor(value, 1.0); }},
    {"stop", &WindowTargets::stop, [](std::string_view value) { return IsTargetFor(value, 0.0); }},
    {"pass", &WindowTargets::pass, [](std::string_view value) { return IsTargetFor(value, 1.0); }},
};

}  // namespace

void WriteWfirFile(std::ostream& out, const WindowSpec& spec) {
    WriteTypeAndLengthLines(out, spec.filterType, spec.filterLength);
    WriteSpecFileLine(out, "W#%lld\n", CodeFromIndex(spec.windowType));
    WriteSpecFileLine(out, "C#%-10G\n", spec.cutOffFrequency);
    WriteSpecFileLine(out, "O#%-10G\n", spec.lowFrequency);
    WriteSpecFileLine(out, "H#%-10G\n", spec.highFrequency);
    WriteSpecFileLine(out, "R#%-10G\n", spec.chebyshevRipple);
    WriteSpecFileLine(out, "S#%-10G\n", spec.chebyshevTransition);
    WriteSpecFileLine(out, "A#%-10G\n", spec.hammingAlpha);
    WriteSpecFileLine(out, "K#%-10G\n", spec.kaiserAttenuation);
    for (const WindowTargetKind& kind : kWindowTargetKinds) {
        if (const std::string& value = spec.targets.*kind.member; !value.empty()) {
            WriteTargetLine(out, kind.name, value);
        }
    }
}

void ReadWfirFile(std::istream& in, WindowSpec& spec) {
    const std::vector<TargetLine> targets = ReadSpecFileLines(in, [&spec](const KeyedLine& line) {
        if (ReadTypeOrLengthLine(line, spec.filterType, spec.filterLength)) {
            return true;
        }
        if (line.key == 'W') {
            spec.windowType = IndexFromCode(ReadLeadingInteger(line.rest));
        } else if (double* field = DecimalFieldOfKey(line.key, spec)) {
            *field = ReadLeadingDecimal(line.rest);
        }
        return true;
    });
    spec.targets = {};
    for (const TargetLine& line : targets) {
        for (const WindowTargetKind& kind : kWindowTargetKinds) {
            if (line.name == kind.name && kind.checkValue(line.value)) {
                spec.targets.*kind.member = line.value;
            }
        }
    }
}
