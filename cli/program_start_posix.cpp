#include "program_start.h"

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
    return {argv, argv + argc};
}

// POSIX streams have no text mode.
void UseBinaryStandardStreams() {}
