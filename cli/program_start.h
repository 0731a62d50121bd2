#pragma once

// What the program takes from the system when it starts, in the same form on
// every system: program_start_posix.cpp serves Linux and other POSIX systems,
// program_start_windows.cpp serves Windows; CMakeLists.txt builds the one that fits.

#include <string>
#include <vector>

// The command line as UTF-8 strings, the program's name first. On Windows it is
// read in UTF-16, since the char arguments main() gets there are in the ANSI code
// page, which cannot hold every file name; elsewhere it is `argv` as it is.
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

// Utf8Arguments in the form main() takes them.
class CommandLine {
public:
    CommandLine(int argc, char* argv[]) : arguments_(Utf8Arguments(argc, argv)) {
        for (const std::string& argument : arguments_) {
            pointers_.push_back(argument.c_str());
        }
    }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int Count() const { return static_cast<int>(pointers_.size()); }
    const char* const* Values() const { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<const char*> pointers_;  // into arguments_
};

// Makes standard output and error pass bytes unchanged: the design log writes its
// own "\r\n", which a text-mode stream on Windows would make "\r\r\n".
void UseBinaryStandardStreams();

// Whether standard error is a terminal (a user watching it), not a file or a pipe.
bool StandardErrorIsTerminal();
