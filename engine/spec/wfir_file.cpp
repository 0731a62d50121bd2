/*
 * Turns a window specification into keyed text lines and back. Saving writes the type, length and
 * decimal lines, then the targets that are set, then hands over the sampling rate. Loading applies
 * keyed lines while the file is being read, but collects the comment settings and applies them
 * afterwards. Hence a value without a line keeps its old content, while targets and sampling rate
 * are reset and depend on the file alone.
 */
#include "spec/wfir_file.h"

#include "spec/spec_file_lines.h"
#include "spec/window_targets.h"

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
    WriteTypeAndLengthLines(out, spec.filterType, spec.filterLength);
    WriteSpecFileLine(out, "W#%lld\n", CodeFromIndex(spec.windowType));
    WriteSpecFileLine(out, "C#%-10G\n", spec.cutOffFrequency);
    WriteSpecFileLine(out, "O#%-10G\n", spec.lowFrequency);
    WriteSpecFileLine(out, "H#%-10G\n", spec.highFrequency);
    WriteSpecFileLine(out, "R#%-10G\n", spec.chebyshevRipple);
    WriteSpecFileLine(out, "S#%-10G\n", spec.chebyshevTransition);
    WriteSpecFileLine(out, "A#%-10G\n", spec.hammingAlpha);
    WriteSpecFileLine(out, "K#%-10G\n", spec.kaiserAttenuation);
    for (const WindowTargetName& target : kWindowTargetNames) {
        // The plain member accesses bind before ".*", so this picks the string that target.member
        // selects inside spec.targets. An empty string means no target and writes no line.
        if (const std::string& value = spec.targets.*target.member; !value.empty()) {
            WriteTargetLine(out, target.name, value);
        }
    }
    WriteSampleRateLine(out, spec.sampleRate);
}

void ReadWfirFile(std::istream& in, WindowSpec& spec) {
    const std::vector<CommentSetting> settings =
        ReadSpecFileLines(in, [&spec](const KeyedLine& line) {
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
    // Cleared before the settings are applied, so a target of the earlier specification cannot
    // outlive a file that has none.
    spec.targets = {};
    spec.sampleRate = 0.0;
    for (const CommentSetting& setting : settings) {
        if (setting.key == kSampleRateKey) {
            ReadSampleRate(setting.text, spec.sampleRate);
        }
        // A line that is no target is skipped like any comment.
        if (const std::optional<TargetLine> target =
                setting.key == kTargetKey ? TargetOfText(setting.text) : std::nullopt) {
            // A refused value changes nothing, so an earlier valid line for the same name still
            // counts. The reason is dropped because the load returns nothing to report it with.
            std::string ignored;
            SetWindowTarget(spec.targets, target->name, target->value, ignored);
        }
    }
}
