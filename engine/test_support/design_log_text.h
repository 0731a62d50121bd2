#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Reading design logs and fixtures in the engine's tests.

// The file's bytes as stored (CR LF kept); empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// How often `piece` occurs in `text`, overlapping occurrences included.
int CountOccurrences(std::string_view text, std::string_view piece);

// The coefficient lines of a design log, without their line ends: every line after
// the separator of 47 '#' and the ';' line below it. Empty when the log has no separator.
std::vector<std::string> CoefficientLines(const std::string& log);
