#pragma once

#include <filesystem>
#include <string>

// What the HDL simulation tests share: running the tools, and signed values as
// the simulators' binary text.

// The output (standard output and error) of `command` run by the shell, and its
// exit status in `status`.
std::string RunCommand(const std::string& command, int* status);

// The output of a command that must succeed (a test failure otherwise).
std::string Succeeding(const std::string& command);

bool HaveTool(const std::string& tool);

// True where CI=true says that every tool was installed, so that a missing one
// is a fault rather than a test to skip.
bool InContinuousIntegration();

// `value` in two's complement, `bits` binary digits, and back.
std::string Bits(__int128 value, int bits);
__int128 FromBits(const std::string& text);

// `value` in decimal.
std::string Text(__int128 value);

std::string ReadFile(const std::filesystem::path& path);
