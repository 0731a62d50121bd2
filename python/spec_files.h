#pragma once

#include <string>
#include <variant>

#include "spec/remez_spec.h"
#include "spec/window_spec.h"

// Specification files read and written as the program does, for RemezSpec.load
// and save, WindowSpec.load and save and design(path).

// The .fir (RemezSpec) or .wfir (WindowSpec) file at `path` (UTF-8), read on
// top of the program-start specification as tapforge-cli reads it. Throws
// OSError "Could not open File: PATH" when it cannot be read, DesignFailure
// "FIELD: Please enter a number." for a number that is not finite.
RemezSpec LoadRemezSpec(const std::string& path);
WindowSpec LoadWindowSpec(const std::string& path);

// By the extension of `path` (".fir" or ".wfir", any case); ValueError
// "spec: ..." for another.
std::variant<RemezSpec, WindowSpec> LoadSpecFile(const std::string& path);

// Writes `spec` to `path` as the program saves it, replacing the file only
// once complete; OSError "Could not write the specification to PATH" when
// it cannot be written.
void SaveSpecFile(const std::string& path, const RemezSpec& spec);
void SaveSpecFile(const std::string& path, const WindowSpec& spec);
