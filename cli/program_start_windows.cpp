/*
 * Supplies the command line and the standard streams on Windows, taking the arguments from the
 * system's own UTF-16 command line instead of main()'s parameters.
 */
#include <windows.h>  // before shellapi.h, which needs its types

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program_start.h"

namespace {

std::string Utf8FromWide(const wchar_t* wide) {
    // With -1 as the length, the count takes in the terminating zero: "a.fir" gives 6 for 5 bytes.
    // So 1 means an empty string and 0 a failure, and both return an empty string.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero the count included
    return utf8;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char*[]) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // A null list, on failure, skips the loop and gives no arguments, not even the program's name.
    for (int i = 0; wide != nullptr && i < count; ++i) {
        arguments.push_back(Utf8FromWide(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
