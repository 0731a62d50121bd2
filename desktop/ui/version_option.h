#pragma once

#include <cstdio>
#include <string_view>

// Answers "--version" anywhere on the command line with "<program> <version>"
// on standard output. Called before the QApplication exists, so that it needs
// no display. True when it answered: main then ends with status 0.
inline bool AnswerVersionRequest(const char* program, int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("%s %s\n", program, TAPFORGE_VERSION);
            return true;
        }
    }
    return false;
}
