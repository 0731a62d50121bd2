#pragma once

#include <filesystem>
#include <string>

// File names travel through the engine as UTF-8 strings, as the command line and
// the dialogs give them. std::filesystem reads a plain char string in the system's
// narrow encoding, which on Windows is the ANSI code page and cannot hold every
// name, so names cross into and out of std::filesystem through these two. On
// Linux both keep the bytes as they are, whatever they hold.
std::filesystem::path PathFromUtf8(const std::string& name);
std::string Utf8FromPath(const std::filesystem::path& path);
