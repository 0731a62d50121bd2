/*
 * Moves filter specifications between files and Python callers, raising file failures as OSError.
 * One template loads and one saves, each handed its format's reader or writer as a function
 * pointer, so both formats share the same checks. On loading by path alone the extension picks the
 * format; on saving, the specification's type does.
 */
#include "spec_files.h"

#include <pybind11/pybind11.h>

#include <fstream>

#include "arguments.h"
#include "design_error.h"
#include "files/file_extension.h"
#include "files/replacing_file.h"
#include "files/utf8_path.h"
#include "spec/fir_file.h"
#include "spec/spec_fields.h"
#include "spec/wfir_file.h"

namespace {

// Sets Python's error indicator first, because error_already_set takes over the pending error when
// constructed; the caller must hold the GIL.
[[noreturn]] void ThrowFileError(const std::string& message) {
    PyErr_SetString(PyExc_OSError, message.c_str());
    throw pybind11::error_already_set();
}

template <class Spec>
Spec LoadSpec(const std::string& path, void (*read)(std::istream&, Spec&)) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    Spec spec;
    if (in.is_open()) {
        read(in, spec);
    }
    if (!in.is_open() || in.bad()) {  // bad: a read failed, as on a directory
        ThrowFileError("Could not open File: " + path);
    }
    // Checked after the stream, so a broken read is reported as a file error and not as a bad
    // field.
    if (const std::string field = FirstNonFiniteField(spec); !field.empty()) {
        throw DesignFailure(field + ": Please enter a number.");
    }
    return spec;
}

template <class Spec>
void SaveSpec(const std::string& path, const Spec& spec,
              void (*write)(std::ostream&, const Spec&)) {
    ReplacingFile file(path);
    if (!file.Open()) {
        ThrowFileError("Could not write the specification to " + path);
    }
    write(file.Stream(), spec);
    // Commit comes after the last write; a false result raises the same error as a failed open.
    if (!file.Commit()) {
        ThrowFileError("Could not write the specification to " + path);
    }
}

}  // namespace

RemezSpec LoadRemezSpec(const std::string& path) {
    return LoadSpec(path, &ReadFirFile);
}

WindowSpec LoadWindowSpec(const std::string& path) {
    return LoadSpec(path, &ReadWfirFile);
}

std::variant<RemezSpec, WindowSpec> LoadSpecFile(const std::string& path) {
    const std::string extension = LowerCaseExtension(path);
    if (extension == ".fir") {
        return LoadRemezSpec(path);
    }
    if (extension == ".wfir") {
        return LoadWindowSpec(path);
    }
    ThrowArgumentError("spec", "expected a .fir or .wfir file, got '" + path + "'");
}

void SaveSpecFile(const std::string& path, const RemezSpec& spec) {
    SaveSpec(path, spec, &WriteFirFile);
}

void SaveSpecFile(const std::string& path, const WindowSpec& spec) {
    SaveSpec(path, spec, &WriteWfirFile);
}
