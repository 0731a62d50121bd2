#pragma once

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli_options.h"
#include "command_line_spec.h"
#include "files/utf8_path.h"
#include "spec/spec_fields.h"

// Reads the specification file at `path` with `read` (ReadFirFile or ReadWfirFile)
// on top of the program-start specification, which is what the dialog remembers
// when the program starts. Gives nothing, with the message on `err`, when the file
// cannot be opened or read ("Could not open File") or holds a number that is not
// finite ("Please enter a number." with the field's name).
template <class Spec>
std::optional<Spec> ReadSpecFile(const std::string& path, void (*read)(std::istream&, Spec&),
                                 std::ostream& err) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    Spec spec;
    if (in.is_open()) {
        read(in, spec);
    }
    if (!in.is_open() || in.bad()) {  // bad: a read failed, as on a directory
        err << "Could not open File: " << path << '\n';
        return std::nullopt;
    }
    if (const std::string field = FirstNonFiniteField(spec); !field.empty()) {
        err << field << ": Please enter a number.\n";
        return std::nullopt;
    }
    return spec;
}

// SPECFILE (options.specPath) as ReadSpecFile reads it with `read`, then with
// the command line's sampling rate, method and shapes in place
// (PutCommandLineMethodAndShapes); nothing, with the message on `err`, when
// either fails.
template <class Spec>
std::optional<Spec> ReadCommandLineSpec(const CliOptions& options,
                                        void (*read)(std::istream&, Spec&), std::ostream& err) {
    std::optional<Spec> spec = ReadSpecFile(options.specPath, read, err);
    if (spec && options.sampleRate) {
        spec->sampleRate = *options.sampleRate;
    }
    if (spec && !PutCommandLineMethodAndShapes(options, *spec, err)) {
        return std::nullopt;
    }
    return spec;
}
