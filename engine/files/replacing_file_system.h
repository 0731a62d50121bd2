#pragma once

// The system's part of ReplacingFile: the temporary file beside the target.
// replacing_file_posix.cpp serves Linux and other POSIX systems,
// replacing_file_windows.cpp serves Windows; CMakeLists.txt builds the one that fits.

#include <filesystem>

// What giving a file a name no other writer holds gave.
enum class NewName { kMade, kTaken, kFailed };

// Creates `path` as a new, empty file; kTaken when the name exists, so that two
// writers never share a file.
NewName CreateNewFile(const std::filesystem::path& path);

// Puts the complete file `temporary` in the place of `target` in one step, so that
// a reader sees the old file or the new one. False when it cannot.
bool ReplaceWithTemporary(const std::filesystem::path& temporary,
                          const std::filesystem::path& target);

// Opens a file without a name in `folder` for writing and returns its
// descriptor. The file vanishes with its last descriptor, so a writer killed
// before it names the file leaves nothing behind. -1 where no such file can be
// made.
int OpenUnnamedFile(const std::filesystem::path& folder);

// The name under which the unnamed file open as `descriptor` opens again, by
// name, while it has no name of its own.
std::filesystem::path UnnamedFilePath(int descriptor);

// Gives the unnamed file open as `descriptor` the name `path`; kTaken when the
// name exists.
NewName NameUnnamedFile(int descriptor, const std::filesystem::path& path);

void CloseUnnamedFile(int descriptor);
