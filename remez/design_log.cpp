/*
 * Formats text and passes it to the stream byte for byte, whatever its length.
 */
#include "remez/design_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

void DesignLog::Printf(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // vsnprintf uses up its argument list, so the second pass needs a copy.
    va_copy(again, args);
    const int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    // The length excludes the terminator: 511 characters fit, 512 need the vector.
    if (static_cast<size_t>(length) < sizeof line) {
        out_.write(line, length);
    } else {
        std::vector<char> longLine(static_cast<size_t>(length) + 1);
        std::vsnprintf(longLine.data(), longLine.size(), format, again);
        out_.write(longLine.data(), length);
    }
    va_end(again);
}

void DesignLog::Write(const char* text) { out_.write(text, static_cast<std::streamsize>(std::strlen(text))); }
