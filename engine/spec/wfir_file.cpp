#include "spec/wfir_file.h"

#include <string>

#include "spec/spec_file_lines.h"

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

}  // namespace

void WriteWfirFile(std::ostream& out, const WindowSpec& spec) {
    WriteSpecFileLine(out, "T#%lld\n", CodeFromIndex(spec.filterType));
    WriteSpecFileLine(out, "L#%d\n", spec.filterLength);
    WriteSpecFileLine(out, "W#%lld\n", CodeFromIndex(spec.windowType));
    WriteSpecFileLine(out, "C#%-10G\n", spec.cutOffFrequency);
    WriteSpecFileLine(out, "O#%-10G\n", spec.lowFrequency);
    WriteSpecFileLine(out, "H#%-10G\n", spec.highFrequency);
    WriteSpecFileLine(out, "R#%-10G\n", spec.chebyshevRipple);
    WriteSpecFileLine(out, "S#%-10G\n", spec.chebyshevTransition);
    WriteSpecFileLine(out, "A#%-10G\n", spec.hammingAlpha);
    WriteSpecFileLine(out, "K#%-10G\n", spec.kaiserAttenuation);
}

void ReadWfirFile(std::istream& in, WindowSpec& spec) {
    std::string line;
    while (ReadSpecFileLine(in, line)) {
        const std::optional<KeyedLine> keyed = SplitKeyedLine(line);
        if (!keyed) {
            continue;
        }
        switch (keyed->key) {
            case 'T':
                spec.filterType = IndexFromCode(ReadLeadingInteger(keyed->rest));
                break;
            case 'L':
                spec.filterLength = ReadLeadingInteger(keyed->rest);
                break;
            case 'W':
                spec.windowType = IndexFromCode(ReadLeadingInteger(keyed->rest));
                break;
            default:
                if (double* field = DecimalFieldOfKey(keyed->key, spec)) {
                    *field = ReadLeadingDecimal(keyed->rest);
                }
                break;
        }
    }
}
