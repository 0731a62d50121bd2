#include "program_start.h"

#include <unistd.h>

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
    return {argv, argv + argc};
}

// POSIX streams have no text mode.
void UseBinaryStandardStreams() {}

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}
